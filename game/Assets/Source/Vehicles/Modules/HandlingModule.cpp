/*
 * Steers the car by shifting it along world x and setting a yaw in proportion to the same input.
 * Steering runs first because it stores the steer value that the yaw step reads back from the car.
 */
#include "game/Assets/Source/Vehicles/Modules/HandlingModule.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Modules/ModuleConfig.h"
#include "game/KestrowUtility/UtilityMethods.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Assets::Source::Vehicles::Modules {

void HandlingModule::initializeModule() {
    const auto& config = gameConfig();
    _master->CurrentHandlingVal(_master->carSpecs.handling);
    _handlingMinTargetVal = config.minHandlingMappedApplyVal;
    _handlingMaxTargetVal = config.maxHandlingMappedApplyVal;
    // The rating is stored on the car just above and read back here, then mapped from the 0 to 100
    // scale onto the configured range.
    _handlingUpgradeContrVal = KestrowUtility::UtilityMethods::getMappedValue(
        static_cast<float>(_master->CurrentHandlingVal()), _minUpgradeVal, _maxUpgradeVal,
        _handlingMinTargetVal, _handlingMaxTargetVal);
    _handlingTweakVal = config.translateSpeed;
    _turnAngle = config.steerBodyTurnAngle;
}

void HandlingModule::updateModule(InputControl::Base::Controls controls) {
    steer(controls);
    turnBodyOnSteer();
}

void HandlingModule::steer(const InputControl::Base::Controls& controls) {
    _master->SteerValue(controls.steerInput);
    // Input 0.5, upgrade factor 2, tweak 10 and a frame of 0.02 s move the car by 0.2.
    const float dx =
        _master->SteerValue() * _handlingUpgradeContrVal * _handlingTweakVal * engine::Time::deltaTime();
    _steerVector.x = dx;
    // World space keeps the shift purely sideways even though the car's node is yawed.
    _master->transform()->translate(_steerVector, engine::Space::WORLD);
}

void HandlingModule::turnBodyOnSteer() {
    _turnDegreesApplied = _master->SteerValue() * _turnAngle;
    const float yaw = _master->WasBumperHit() ? 0.0f : _turnDegreesApplied;
    // The whole rotation is replaced, so pitch or roll set earlier on this node does not survive.
    _turnEulers = {0.0f, yaw, 0.0f};
    _turnRotation = engine::math::euler(_turnEulers);
    _master->transform()->setRotation(_turnRotation);
}

} // namespace Assets::Source::Vehicles::Modules

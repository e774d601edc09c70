/*
 * Integrates the car's raw speed from the drive input, frame by frame. The car object holds the
 * speed and the gas and brake flags, and the three update steps pass their results to one another
 * through it. Their order matters: input first, then the clamp, then the coasting loss, which
 * relies on the gas flag set by the first step.
 */
#include "game/Assets/Source/Vehicles/Modules/SpeedModule.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Modules/ModuleConfig.h"
#include "game/KestrowUtility/UtilityMethods.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Assets::Source::Vehicles::Modules {

using KestrowUtility::UtilityMethods;

void SpeedModule::initializeModule() {
    const auto& config = gameConfig();
    _minRawSpeed = config.minimalRawSpeed;
    // The top speed is the car's speed limit, not its current speed rating.
    _master->MaximalRawCarSpeed(_master->carSpecs.speedLimitVal);
    _speedMinTargetVal = config.minSpeedMappedApplyVal;
    _speedMaxTargetVal = config.maxSpeedMappedApplyVal;
    // The mapping input is the speed limit stored on the car just above, so that write must stay
    // ahead of this one.
    _speedUpgradeContrVal =
        UtilityMethods::getMappedValue(static_cast<float>(_master->MaximalRawCarSpeed()), _minUpgradeVal,
                                       _maxUpgradeVal, _speedMinTargetVal, _speedMaxTargetVal);
    _dropSpeedIntensity = config.dropSpeedIntensity;
    _master->RawDrivingSpeed(_minRawSpeed); // every race starts at the minimum speed
    _master->CurrentBrakingVal(_master->carSpecs.braking);
    _brakingMinTargetVal = config.minBrakingMappedApplyVal;
    _brakingMaxTargetVal = config.maxBrakingMappedApplyVal;
    _brakingUpgradeContrVal =
        UtilityMethods::getMappedValue(static_cast<float>(_master->CurrentBrakingVal()), _minUpgradeVal,
                                       _maxUpgradeVal, _brakingMinTargetVal, _brakingMaxTargetVal);
    _brakingTweakVal = config.brakingAmplifierValue;
}

void SpeedModule::updateModule(InputControl::Base::Controls controls) {
    updateAccelBrake(controls);
    restrictCurrentSpeed();
    updateDropSpeed();
}

float SpeedModule::getRealDrivingSpeed() const {
    return _master->RawDrivingSpeed() * gameConfig().rawToRealSpeedMultiplier;
}

void SpeedModule::updateAccelBrake(const InputControl::Base::Controls& controls) {
    const float d = controls.driveInput;
    _master->IsBraking(d < 0.0f);
    _master->IsGivingGas(d > 0.0f);
    const auto& ratios = _master->GearRatios();
    const std::size_t gear = _master->CurrentRawGear();
    // A gear beyond the ratio list yields 0, so the throttle then adds nothing; braking does not
    // use the ratio.
    const float ratio = gear < ratios.size() ? ratios[gear] : 0.0f;
    // During a gear change the car neither accelerates nor brakes.
    if (_master->IsChangingGear()) return;
    // The flags are already updated at this point, so coasting still follows the current input
    // during a gear change: the speed holds with throttle and falls without it.
    const float dt = engine::Time::deltaTime();
    float raw = _master->RawDrivingSpeed();
    // Input -0.5, upgrade factor 4, amplifier 5 and a frame of 0.02 s take off 0.2. Zero input
    // goes to the other branch and adds 0.
    if (_master->IsBraking())
        raw -= std::fabs(d) * _brakingUpgradeContrVal * _brakingTweakVal * dt;
    else
        raw += ratio * d * _speedUpgradeContrVal * dt;
    _master->RawDrivingSpeed(raw);
}

void SpeedModule::restrictCurrentSpeed() {
    float raw = _master->RawDrivingSpeed();
    // The lower bound is applied first, so the top speed wins should the minimum ever exceed it.
    if (raw < _minRawSpeed) raw = _minRawSpeed;
    const float top = static_cast<float>(_master->MaximalRawCarSpeed());
    if (raw > top) raw = top;
    _master->RawDrivingSpeed(raw);
}

void SpeedModule::updateDropSpeed() {
    // Braking does not skip this loss; it comes on top of the brake's own.
    if (_master->IsGivingGas()) return;
    // From a minimum of 10 with intensity 2 and a frame of 0.02 s the speed ends at 9.96, and the
    // next frame's clamp lifts it to 10 again.
    _master->RawDrivingSpeed(_master->RawDrivingSpeed() - engine::Time::deltaTime() * _dropSpeedIntensity);
}

} // namespace Assets::Source::Vehicles::Modules

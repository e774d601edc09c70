/*
 * Spins a wheel by a small step each call and steers its anchor by an absolute angle, so spin
 * accumulates while steering does not.
 */
#include "game/Assets/Source/Vehicles/Components/WheelObject.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

#include "engine/core/Time.h"

namespace Assets::Source::Vehicles::Components {

using DataControl::GameData::GameDataContainer;

void WheelObject::spinWheel(float rotationSpeed) {
    // Without a configuration the multiplier is 0 and the wheel stands still.
    _multiplier = GameDataContainer::instance ? GameDataContainer::instance->wheelRotationMultiplier : 0.0f;
    _time = engine::Time::deltaTime();
    _finalRotationValue = _time * rotationSpeed * _multiplier;
    wheelRotation.x = inverseSpinDirection ? _finalRotationValue : -_finalRotationValue;
    transform()->rotate(wheelRotation, engine::Space::SELF);
}

void WheelObject::turnWheel(float turnAmount) {
    _time = engine::Time::deltaTime();
    engine::Transform* anchor = rootTransform.get();
    if (!anchor) return; // reported when the wheel started
    wheelTurn.y = turnAmount;
    // The roll is read back before the write because setEulerAngles replaces all three angles.
    wheelTurn.z = anchor->eulerAngles().z;
    anchor->setEulerAngles(wheelTurn);
}

} // namespace Assets::Source::Vehicles::Components

/*
 * Scales the device's sideways tilt by the settings' sensitivity and smooths it into the steering
 * input, then leaves horn and drive to the shared button code.
 */
#include "game/Assets/Source/InputControl/InputTypes/InputAccelerometer.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Time.h"

namespace Assets::Source::InputControl::InputTypes {

using DataControl::SettingsData::SettingsDataContainer;

void InputAccelerometer::updateInput() {
    const float dt = engine::Time::deltaTime();
    // Read again every frame, so changed settings apply at once; without the container the delay
    // is 0.05 s and the sensitivity 1.
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    // The smoothing time is in seconds, not a multiple of the frame time.
    catchUpDelay = settings ? settings->tiltDelay : 0.05f;
    const float tilt = _source ? _source->acceleration().x : 0.0f;
    inputSteer = tilt * (settings ? settings->buttonsSensitivity : 1.0f);
    // Continues from last frame's value and velocity, so both must survive between calls.
    smoothedSteer = KestrowUtility::smoothDamp(smoothedSteer, inputSteer, smoothSteerVel, catchUpDelay, dt);
    steerInput = smoothedSteer;
    updateHornAndDrive(dt);
}

} // namespace Assets::Source::InputControl::InputTypes

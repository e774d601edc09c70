#include "game/Assets/Source/InputControl/InputTypes/InputAccelerometer.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Time.h"

namespace Assets::Source::InputControl::InputTypes {

using DataControl::SettingsData::SettingsDataContainer;

void InputAccelerometer::updateInput() {
    const float dt = engine::Time::deltaTime();
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    // The smoothing time is in seconds, not a multiple of the frame time.
    catchUpDelay = settings ? settings->tiltDelay : 0.05f;
    // Measured from the level the player last took (recentre), at the player's tilt sensitivity.
    const float tilt =
        (_source ? _source->acceleration().x : 0.0f) - (settings ? settings->tiltCentre : 0.0f);
    inputSteer = tilt * (settings ? settings->buttonsSensitivity * settings->tiltSensitivity : 1.0f);
    smoothedSteer = KestrowUtility::smoothDamp(smoothedSteer, inputSteer, smoothSteerVel, catchUpDelay, dt);
    steerInput = smoothedSteer;
    updateHornAndDrive(dt);
}

} // namespace Assets::Source::InputControl::InputTypes

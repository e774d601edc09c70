#pragma once
// Tilt steering: steering from the device's sideways acceleration, measured from the level the
// player took last (the settings' tiltCentre), smoothed, times the settings' sensitivity and the
// player's tilt sensitivity (not clamped); gas and brake from on-screen buttons, ramped as in
// button steering.
#include "game/Assets/Source/InputControl/Base/IAccelerometerSource.h"
#include "game/Assets/Source/InputControl/InputTypes/ButtonDriveInput.h"

namespace Assets::Source::InputControl::InputTypes {

class InputAccelerometer : public ButtonDriveInput {
  public:
    // Without a source the device reads as lying still (no steering).
    InputAccelerometer(ButtonSet buttons, const Base::IAccelerometerSource* source)
        : ButtonDriveInput(buttons), _source(source) {}
    void updateInput() override;

    float inputSteer = 0.0f;
    float smoothedSteer = 0.0f;
    float smoothSteerVel = 0.0f;
    float catchUpDelay = 0.0f;

  private:
    const Base::IAccelerometerSource* _source;
};

} // namespace Assets::Source::InputControl::InputTypes

#pragma once
// Button steering: steering, gas and brake each from a pair of on-screen buttons, ramped.
#include "game/Assets/Source/InputControl/InputTypes/ButtonDriveInput.h"

namespace Assets::Source::InputControl::InputTypes {

class InputAllButtons : public ButtonDriveInput {
  public:
    explicit InputAllButtons(ButtonSet buttons) : ButtonDriveInput(buttons) {}
    void updateInput() override;

    float inputRightSteer = 0.0f;
    float inputLeftSteer = 0.0f;
    float posSensSteer = 0.0f;
    float negSensSteer = 0.0f;
    bool isPositiveSteer = false;
    bool isNegativeSteer = false;
};

} // namespace Assets::Source::InputControl::InputTypes

#pragma once
// Button steering: steering, gas and brake each from a pair of on-screen buttons, ramped.
#include "game/Assets/Source/InputControl/Base/BaseInput.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"

#include "engine/core/Object.h"

namespace Assets::Source::InputControl::InputTypes {

struct ButtonSet {
    engine::Handle<InputSystem::Components::UIButton> steerLeft;
    engine::Handle<InputSystem::Components::UIButton> steerRight;
    engine::Handle<InputSystem::Components::UIButton> gas;
    engine::Handle<InputSystem::Components::UIButton> brake;
    engine::Handle<InputSystem::Components::UIButton> horn;
};

class InputAllButtons : public Base::BaseInput {
  public:
    explicit InputAllButtons(ButtonSet buttons) : _buttons(buttons) {}
    void updateInput() override;

    float inputRightSteer = 0.0f;
    float inputLeftSteer = 0.0f;
    float posSensSteer = 0.0f;
    float negSensSteer = 0.0f;
    bool isPositiveSteer = false;
    bool isNegativeSteer = false;
    float inputRightDrive = 0.0f;
    float inputLeftDrive = 0.0f;
    float posSensDrive = 0.0f;
    float negSensDrive = 0.0f;
    bool isPositiveDrive = false;
    bool isNegativeDrive = false;

  private:
    ButtonSet _buttons;
};

// A missing button reads as released, with no sensitivity.
inline bool pressed(const engine::Handle<InputSystem::Components::UIButton>& b) {
    return b && b->buttonPressed;
}
inline float sensitivity(const engine::Handle<InputSystem::Components::UIButton>& b) {
    return b ? b->inputSensitivity : 0.0f;
}
inline bool clicked(const engine::Handle<InputSystem::Components::UIButton>& b) {
    return b && b->buttonClicked;
}

} // namespace Assets::Source::InputControl::InputTypes

#pragma once
// What both of the player's readers share: the on-screen buttons, the horn, and gas and brake
// ramped into the drive input (two channels, see ChannelRamp).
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

class ButtonDriveInput : public Base::BaseInput {
  public:
    float inputRightDrive = 0.0f;
    float inputLeftDrive = 0.0f;
    float posSensDrive = 0.0f;
    float negSensDrive = 0.0f;
    bool isPositiveDrive = false;
    bool isNegativeDrive = false;

  protected:
    explicit ButtonDriveInput(ButtonSet buttons) : _buttons(buttons) {}
    // The horn from its button's click, the drive input from gas and brake.
    void updateHornAndDrive(float dt);

    ButtonSet _buttons;
};

} // namespace Assets::Source::InputControl::InputTypes

/*
 * Turns pointer events and an optional key or pad binding into pressed, clicked and toggled flags
 * plus a ramped value. The pointer handlers set flags at once; update recomputes the pressed state
 * from both sources every frame and moves the ramp, so either source alone keeps the button down.
 */
#include "game/Assets/Source/InputSystem/Components/UIButton.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Assets::Source::InputSystem::Components {

using DataControl::SettingsData::SettingsDataContainer;

void UIButton::onPointerDown() {
    _pointerDown = true;
    buttonPressed = true;
}

void UIButton::onPointerUp() {
    _pointerDown = false;
    // Lifting the pointer leaves the button pressed while the binding is still held.
    buttonPressed = heldByBinding();
}

void UIButton::onPointerClick() {
    buttonClicked = true;
    buttonToggled = !buttonToggled;
    startRoutine(clearClick());
}

engine::Routine UIButton::clearClick() {
    co_await engine::seconds(CLICK_TIME);
    buttonClicked = false;
}

void UIButton::start() {
    if (SettingsDataContainer::instance)
        inputSensitivity = SettingsDataContainer::instance->buttonsSensitivity;
}

void UIButton::update() {
    buttonPressed = _pointerDown || heldByBinding();
    const float step = inputSensitivity * engine::Time::deltaTime();
    // At a sensitivity of 1.5 and a 0.02 s frame the step is 0.03, so a full ramp takes about 0.67
    // s; the clamp holds it at the ends.
    _inputValue = std::clamp(_inputValue + (buttonPressed ? step : -step), 0.0f, 1.0f);
}

void UIButton::release() {
    // buttonToggled is not reset here, so the toggle survives disabling and enabling.
    _pointerDown = false;
    buttonPressed = false;
    buttonClicked = false;
    _inputValue = 0.0f;
}

} // namespace Assets::Source::InputSystem::Components

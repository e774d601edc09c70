/*
 * Sends left clicks and submits through one interactable check to the click listeners; a submit
 * flashes the button first.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(const PointerEventData& data) {
    if (data.button != MouseButton::LEFT) return;
    press();
}

void Button::onSubmit() {
    if (!isInteractable()) return;
    flashPressed();
    press();
}

} // namespace engine::ui

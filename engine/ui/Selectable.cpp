/*
 * Pointer and selection events only change counters and flags here; currentState() derives the
 * state from them, and updateTint() turns that state into a fading tint on the graphic. The event
 * system holds the actual selection, and _selected mirrors it for this control. Enabling resets
 * the transient state and registers with the interface service, and disabling undoes both.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"

#include <algorithm>

namespace engine::ui {

namespace {
constexpr float kSubmitFlash = 0.1f; // seconds the pressed colour shows after Enter or A
} // namespace

void Selectable::setInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // The flag is already changed here, so anything that runs while the selection is dropped sees
    // the control as not interactable.
    if (!interactable && _selected && Runtime::exists())
        if (Interface* ui = Runtime::current().findService<Interface>())
            ui->events().setSelectedGameObject(nullptr);
}

// The order of the tests is the priority: a button that takes the focus as it is pressed still
// shows PRESSED, and goes to SELECTED on release.
Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::DISABLED;
    if (_pointersDown > 0 || _flash > 0.0f) return State::PRESSED;
    if (_selected) return State::SELECTED;
    if (_pointersInside > 0) return State::HIGHLIGHTED;
    return State::NORMAL;
}

glm::vec4 Selectable::stateColor(State s) const {
    glm::vec4 c = colors.normalColor;
    switch (s) {
    case State::NORMAL:
        c = colors.normalColor;
        break;
    case State::HIGHLIGHTED:
        c = colors.highlightedColor;
        break;
    case State::PRESSED:
        c = colors.pressedColor;
        break;
    case State::SELECTED:
        c = colors.selectedColor;
        break;
    case State::DISABLED:
        c = colors.disabledColor;
        break;
    }
    // The multiplier scales alpha too: at 2, the default disabled colour's 0.78 and 0.5 become
    // 1.56 and 1.0, and the clamp brings the first back to 1.
    return glm::clamp(c * colors.colorMultiplier, 0.0f, 1.0f);
}

Graphic* Selectable::graphic() {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

void Selectable::select() {
    if (Interface* ui = Runtime::exists() ? Runtime::current().findService<Interface>() : nullptr)
        ui->events().setSelectedGameObject(gameObject());
}

void Selectable::flashPressed() {
    // The flash lasts at least as long as the fade, so a slow fade has time to reach the pressed
    // colour: a fade of 0.3 gives 0.3 seconds, one of 0.05 gives 0.1.
    _flash = std::max(kSubmitFlash, colors.fadeDuration);
}

void Selectable::updateTint(float unscaledSeconds) {
    // Counted down before the state is read, so a flash that runs out in this frame already starts
    // the fade away from the pressed colour.
    _flash = std::max(_flash - unscaledSeconds, 0.0f);
    Graphic* g = graphic();
    if (!g) return;
    const glm::vec4 target = stateColor(currentState());
    if (!_tintKnown) {
        // The first frame shows the state's colour at once.
        _tintKnown = true;
        _fadeFrom = _fadeTo = target;
        _fadeTime = colors.fadeDuration;
    } else if (target != _fadeTo) {
        // The state changed during the frame just gone: the fade has run that long.
        _fadeFrom = g->tint();
        // Since the fade starts from the tint now showing, one interrupted halfway turns to its
        // new target without a jump.
        _fadeTo = target;
        _fadeTime = unscaledSeconds;
    } else {
        _fadeTime += unscaledSeconds;
    }
    // With a fade of 0.1 seconds, 0.025 seconds in gives t = 0.25; a zero duration goes straight
    // to the target and avoids dividing by zero.
    const float t =
        colors.fadeDuration > 0.0f ? std::clamp(_fadeTime / colors.fadeDuration, 0.0f, 1.0f) : 1.0f;
    g->setTint(glm::mix(_fadeFrom, _fadeTo, t));
}

void Selectable::onPointerDown(const PointerEventData& data) {
    if (data.button != MouseButton::LEFT || !isInteractable()) return;
    ++_pointersDown;
    if (navigation != NavigationMode::NONE) select();
}

void Selectable::onPointerUp(const PointerEventData& data) {
    // Unlike the press, the release is not tested for interactability, so a control switched off
    // while held still gets its count back down.
    if (data.button != MouseButton::LEFT) return;
    // A release can arrive without a counted press, when the press was refused or clearState() ran
    // in between; the floor keeps the count from going negative and swallowing the next press.
    _pointersDown = std::max(_pointersDown - 1, 0);
}

void Selectable::onPointerEnter(const PointerEventData&) {
    ++_pointersInside;
}

void Selectable::onPointerExit(const PointerEventData&) {
    _pointersInside = std::max(_pointersInside - 1, 0);
}

void Selectable::onSelect() {
    _selected = true;
}

void Selectable::onDeselect() {
    _selected = false;
}

void Selectable::clearState() {
    _pointersInside = 0;
    _pointersDown = 0;
    _flash = 0.0f;
    // Makes the next updateTint() show its colour at once instead of fading from an outdated one.
    _tintKnown = false;
}

void Selectable::onEnable() {
    clearState();
    Interface& ui = Interface::current();
    // While it was off, the selection may have moved on without telling it.
    _selected = ui.events().currentSelectedGameObject() == gameObject();
    ui.add(*this);
}

void Selectable::onDisable() {
    // Only a control that still holds the selection gives it up; a stale flag must not clear
    // another control's selection.
    EventSystem& events = Interface::current().events();
    if (_selected && events.currentSelectedGameObject() == gameObject())
        events.setSelectedGameObject(nullptr);
    _selected = false;
    clearState();
    // White multiplies by one, so the graphic is left with its own colour and no trace of the last
    // state.
    if (Graphic* g = graphic()) g->setTint(glm::vec4(1.0f));
    Interface::current().remove(*this);
}

} // namespace engine::ui

/*
 * Keeps the held state of keys, mouse, fingers, pads and accelerometer, and splits its changes
 * into frames. Feeding methods update that state and report changes to the observer immediately;
 * scrolling and injected or emulated acceleration are not reported. beginFrame() then publishes
 * the edges, touches, scroll and half-axis states gathered since its last call, so it must run
 * once a frame, after the events and before the game reads them. The left mouse button and the
 * first finger share the primary pointer, and the observer sees both as the left button.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A half axis counts as held (for actions and edges) once it is pushed past half way.
constexpr float axisHoldThreshold = 0.5f;
} // namespace

// Slot 0 stays in use for good: padDisconnected() refuses its id, so framesToFree never starts
// counting there.
InputState::InputState() {
    _pads[0].used = true;
    _pads[0].id = injectedPadId;
}

void InputState::beginFrame() {
    _keys.beginFrame();
    _mouse.beginFrame();
    _primary.beginFrame();
    _scroll = _pendingScroll;
    _pendingScroll = 0;
    for (Pad& p : _pads) {
        if (!p.used) continue;
        // A disconnected pad starts at 2: the first call makes it 1 and still publishes its
        // releases, the second makes it 0 and frees the slot.
        if (p.framesToFree > 0 && --p.framesToFree == 0)
            p.used = false;
        else
            p.buttons.beginFrame();
    }

    // This frame's touches; then ended ones leave and the rest stand still until they move.
    _frameTouches = _touches;
    _frameTouchCount = _touchCount;
    // Live touches are packed to the front in place; kept never passes i, so no unread entry is
    // overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touchCount; ++i) {
        if (_touches[i].phase == TouchPhase::ENDED) continue;
        _touches[kept] = _touches[i];
        _touches[kept].phase = TouchPhase::STATIONARY;
        ++kept;
    }
    _touchCount = kept;

    // Needs the pad loop above to be done, so that a freed slot no longer counts in padAxis().
    // Sampling once a frame means an axis pushed and returned between two calls gives no edge.
    _axisHeldBefore = _axisHeldNow;
    for (int a = 0; a < padAxisCount; ++a) {
        float v = padAxis(static_cast<PadAxis>(a));
        _axisHeldNow[a] = {v <= -axisHoldThreshold, v >= axisHoldThreshold};
    }
}

// --- keyboard and mouse ---

void InputState::pressKey(Key key) {
    if (key != Key::NONE && _keys.press(index(key))) notify(Control::key(key), 1);
}

void InputState::releaseKey(Key key) {
    if (key != Key::NONE && _keys.release(index(key))) notify(Control::key(key), 0);
}

void InputState::pressMouse(MouseButton button) {
    if (!_mouse.press(index(button))) return;
    notify(Control::mouse(button), 1);
    if (button == MouseButton::LEFT) _primary.press(0);
}

void InputState::releaseMouse(MouseButton button) {
    if (!_mouse.release(index(button))) return;
    notify(Control::mouse(button), 0);
    // While a finger drives the pointer, letting go of the mouse must not release it under the
    // finger.
    if (button == MouseButton::LEFT && !_primaryFinger) _primary.release(0);
}

void InputState::movePointer(glm::vec2 position) {
    if (position == _pointer) return;
    _pointer = position;
    if (_observer) _observer->pointerMoved(position);
}

void InputState::scroll(float amount) {
    _pendingScroll += amount;
}

// --- touch ---

Touch* InputState::findTouch(std::int64_t fingerId) {
    // Ended entries are passed over, so a finger id used again before the next frame gets an entry
    // of its own.
    for (std::size_t i = 0; i < _touchCount; ++i)
        if (_touches[i].fingerId == fingerId && _touches[i].phase != TouchPhase::ENDED) return &_touches[i];
    return nullptr;
}

void InputState::touchBegan(std::int64_t fingerId, glm::vec2 position) {
    if (findTouch(fingerId)) return touchMoved(fingerId, position);
    if (_touchCount < _touches.size()) _touches[_touchCount++] = Touch{fingerId, position, TouchPhase::BEGAN};
    if (_primaryFinger || _mouse.held(index(MouseButton::LEFT))) return;
    // The first finger down drives the pointer, like the left mouse button.
    _primaryFinger = fingerId;
    // The pointer moves before the press is reported, so an observer that notes positions has the
    // press in the right place.
    movePointer(position);
    if (_primary.press(0)) notify(Control::mouse(MouseButton::LEFT), 1);
}

void InputState::touchMoved(std::int64_t fingerId, glm::vec2 position) {
    if (Touch* t = findTouch(fingerId)) {
        t->position = position;
        // BEGAN outlasts a move in the same frame, or the game would miss the start of the touch.
        if (t->phase != TouchPhase::BEGAN) t->phase = TouchPhase::MOVED;
    }
    if (_primaryFinger == fingerId) movePointer(position);
}

void InputState::touchEnded(std::int64_t fingerId, glm::vec2 position) {
    if (Touch* t = findTouch(fingerId)) {
        t->position = position;
        t->phase = TouchPhase::ENDED;
    }
    if (_primaryFinger != fingerId) return;
    movePointer(position);
    _primaryFinger.reset();
    if (_primary.release(0)) notify(Control::mouse(MouseButton::LEFT), 0);
}

// --- gamepads ---

InputState::Pad* InputState::pad(std::int32_t id, bool create) {
    for (Pad& p : _pads)
        if (p.used && p.id == id) return &p;
    if (!create) return nullptr;
    for (Pad& p : _pads)
        if (!p.used) {
            p = Pad{};
            p.used = true;
            p.id = id;
            return &p;
        }
    return nullptr; // more pads than slots: the extra one is ignored
}

void InputState::padConnected(std::int32_t padId) {
    pad(padId, true);
}

void InputState::padDisconnected(std::int32_t padId) {
    Pad* p = pad(padId, false);
    if (!p || padId == injectedPadId) return;
    // Held controls are released as if the player had let go, so the observer and the game's edges
    // see them end.
    for (int b = 0; b < padButtonCount; ++b)
        if (p->buttons.release(b)) notify(Control::padButton(PadButton(b)), 0);
    for (int a = 0; a < padAxisCount; ++a)
        if (p->axes[a] != 0.0f) notify(Control::padAxis(PadAxis(a)), 0.0f);
    p->axes.fill(0.0f);
    p->hasAcceleration = false;
    // The slot stays for one more frame so the releases above are still reported; its id no longer
    // matches any device.
    p->id = -2 - static_cast<std::int32_t>(p - _pads.data());
    p->framesToFree = 2;
}

void InputState::pressPad(PadButton button, std::int32_t padId) {
    // create is true, so an id not seen before takes a free slot; with no slot left p is null and
    // the press is dropped.
    if (Pad* p = pad(padId, true); p && p->buttons.press(index(button)))
        notify(Control::padButton(button), 1);
}

void InputState::releasePad(PadButton button, std::int32_t padId) {
    if (Pad* p = pad(padId, true); p && p->buttons.release(index(button)))
        notify(Control::padButton(button), 0);
}

void InputState::setPadAxis(PadAxis axis, float raw, std::int32_t padId) {
    Pad* p = pad(padId, true);
    if (!p || index(axis) >= p->axes.size()) return;
    raw = std::clamp(raw, isTrigger(axis) ? 0.0f : -1.0f, 1.0f);
    if (p->axes[index(axis)] == raw) return;
    p->axes[index(axis)] = raw;
    // The observer gets the raw value, before the dead zone that padAxis() applies on reading, so
    // a recorded value does not have it applied twice.
    notify(Control::padAxis(axis), raw);
}

void InputState::setPadAcceleration(glm::vec3 acceleration, std::int32_t padId) {
    Pad* p = pad(padId, true);
    if (!p) return;
    p->acceleration = acceleration;
    p->hasAcceleration = true;
    p->accelerationStamp = ++_stamp;
    if (_observer) _observer->sensorChanged(acceleration);
}

bool InputState::padHeld(PadButton b) const {
    return std::any_of(_pads.begin(), _pads.end(),
                       [&](const Pad& p) { return p.used && p.buttons.held(index(b)); });
}

bool InputState::padPressed(PadButton b) const {
    return std::any_of(_pads.begin(), _pads.end(),
                       [&](const Pad& p) { return p.used && p.buttons.pressed(index(b)); });
}

bool InputState::padReleased(PadButton b) const {
    return std::any_of(_pads.begin(), _pads.end(),
                       [&](const Pad& p) { return p.used && p.buttons.released(index(b)); });
}

// The dead zone is applied to each pad before comparing, and the sign survives: with -0.8 on one
// pad and 0.5 on another after it, the result is -0.8. At equal depth the lower slot wins.
float InputState::padAxis(PadAxis axis) const {
    float zone = isTrigger(axis) ? _deadZones.trigger : _deadZones.stick;
    float best = 0.0f;
    for (const Pad& p : _pads) {
        if (!p.used) continue;
        float v = applyDeadZone(p.axes[index(axis)], zone);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Counts ids from 0 up, which leaves out the injected pad (-1) and unplugged pads whose slot is
// not free yet.
int InputState::padCount() const {
    return static_cast<int>(
        std::count_if(_pads.begin(), _pads.end(), [](const Pad& p) { return p.used && p.id >= 0; }));
}

// --- controls by kind ---

void InputState::setControl(Control control, float value) {
    switch (control.kind) {
    case Control::Kind::NONE:
        break;
    case Control::Kind::KEY:
        value > 0 ? pressKey(control.asKey()) : releaseKey(control.asKey());
        break;
    case Control::Kind::PAD_BUTTON:
        value > 0 ? pressPad(control.asPadButton()) : releasePad(control.asPadButton());
        break;
    case Control::Kind::MOUSE_BUTTON:
        value > 0 ? pressMouse(control.asMouseButton()) : releaseMouse(control.asMouseButton());
        break;
    case Control::Kind::PAD_AXIS:
        // A half axis takes its depth as a positive number: 0.7 on the negative half becomes -0.7
        // raw.
        setPadAxis(control.asPadAxis(), control.direction < 0 ? -std::fabs(value) : value);
        break;
    }
}

float InputState::controlValue(Control control) const {
    switch (control.kind) {
    case Control::Kind::NONE:
        return 0.0f;
    case Control::Kind::KEY:
        return keyHeld(control.asKey()) ? 1.0f : 0.0f;
    case Control::Kind::PAD_BUTTON:
        return padHeld(control.asPadButton()) ? 1.0f : 0.0f;
    case Control::Kind::MOUSE_BUTTON:
        return mouseHeld(control.asMouseButton()) ? 1.0f : 0.0f;
    case Control::Kind::PAD_AXIS: {
        float v = padAxis(control.asPadAxis());
        // At v = -0.6 the whole axis and its negative half give 0.6, and the positive half gives
        // 0.
        if (control.direction == 0) return std::fabs(v);
        return std::max(0.0f, control.direction > 0 ? v : -v);
    }
    }
    return 0.0f;
}

bool InputState::controlEdge(Control control, bool down) const {
    switch (control.kind) {
    case Control::Kind::KEY:
        return down ? keyPressed(control.asKey()) : keyReleased(control.asKey());
    case Control::Kind::PAD_BUTTON:
        return down ? padPressed(control.asPadButton()) : padReleased(control.asPadButton());
    case Control::Kind::MOUSE_BUTTON:
        return down ? mousePressed(control.asMouseButton()) : mouseReleased(control.asMouseButton());
    case Control::Kind::PAD_AXIS: {
        // A half crosses half way; a whole axis counts either half.
        const auto& now = _axisHeldNow[index(control.asPadAxis())];
        const auto& before = _axisHeldBefore[index(control.asPadAxis())];
        // direction > 0 picks index 1, the positive half, and otherwise 0, as beginFrame() stores
        // them. A whole axis that swings from -1 to 1 between two frames is held in both, so it
        // gives no edge.
        bool heldNow = control.direction == 0 ? now[0] || now[1] : now[control.direction > 0];
        bool heldBefore = control.direction == 0 ? before[0] || before[1] : before[control.direction > 0];
        return down ? heldNow && !heldBefore : !heldNow && heldBefore;
    }
    case Control::Kind::NONE:
        break;
    }
    return false;
}

// --- accelerometer ---

void InputState::injectAcceleration(glm::vec3 acceleration) {
    _injected = acceleration;
}

void InputState::clearInjectedAcceleration() {
    _injected.reset();
}

void InputState::setSensorAcceleration(glm::vec3 acceleration) {
    _sensor = acceleration;
    if (_observer) _observer->sensorChanged(acceleration);
}

// Must test the sources in the same order as acceleration(), or it would name one that is not
// being read.
AccelerationSource InputState::accelerationSource() const {
    if (_injected) return AccelerationSource::INJECTED;
    if (_sensor) return AccelerationSource::SENSOR;
    for (const Pad& p : _pads)
        if (p.used && p.hasAcceleration) return AccelerationSource::GAMEPAD;
    return AccelerationSource::EMULATED;
}

glm::vec3 InputState::acceleration() const {
    if (_injected) return *_injected;
    if (_sensor) return *_sensor;
    // The pad that reported last: the one the player is holding.
    const Pad* latest = nullptr;
    for (const Pad& p : _pads)
        if (p.used && p.hasAcceleration && (!latest || p.accelerationStamp > latest->accelerationStamp))
            latest = &p;
    return latest ? latest->acceleration : _emulated;
}

// --- everything else ---

void InputState::releaseAll() {
    for (int k = 1; k < keyCount; ++k)
        releaseKey(static_cast<Key>(k));
    for (int b = 0; b < mouseButtonCount; ++b)
        releaseMouse(static_cast<MouseButton>(b));
    // touchEnded() only marks the entry and beginFrame() removes it later, so _touchCount does not
    // change during this loop.
    for (std::size_t i = 0; i < _touchCount; ++i)
        if (_touches[i].phase != TouchPhase::ENDED) touchEnded(_touches[i].fingerId, _touches[i].position);
    for (Pad& p : _pads) {
        if (!p.used) continue;
        for (int b = 0; b < padButtonCount; ++b)
            if (p.buttons.release(b)) notify(Control::padButton(PadButton(b)), 0);
        for (int a = 0; a < padAxisCount; ++a)
            if (p.axes[a] != 0.0f) {
                p.axes[a] = 0.0f;
                notify(Control::padAxis(PadAxis(a)), 0.0f);
            }
    }
}

void InputState::setScreenSize(glm::vec2 points, float pixelRatio) {
    // A size or ratio of zero or less is ignored and the last accepted one stays, so pointer
    // conversion keeps a usable scale.
    if (points.x > 0 && points.y > 0) _screenPoints = points;
    if (pixelRatio > 0) _pixelRatio = pixelRatio;
}

// Window y runs down and pointer y runs up. With a height of 720 points and a ratio of 2, (10,
// 100) becomes (20, 1240).
glm::vec2 InputState::fromWindow(float x, float y) const {
    return glm::vec2(x, _screenPoints.y - y) * _pixelRatio;
}

} // namespace engine

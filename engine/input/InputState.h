#pragma once
// The input devices' state machine: keyboard, mouse and touch (one primary pointer), gamepads and
// the accelerometer. SDL events (handleEvent) and the injection API (tests, input scripts) feed the
// same state; beginFrame() turns the edges gathered since the last frame into this frame's.
//
// Pointer positions are in pixels from the bottom-left corner of the window, y up, as on the game's
// original platform. Accelerations are in g with the original platform's axes: x grows when the
// device tilts to the right, a device lying flat reads about (0, 0, -1).
#include "engine/input/ButtonSet.h"
#include "engine/input/Control.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

union SDL_Event;

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

struct Touch {
    std::int64_t fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::BEGAN;
};

// Where acceleration() reads from, in order of preference.
enum class AccelerationSource { INJECTED, SENSOR, GAMEPAD, EMULATED };

// Told of every change that passes through the state machine (the input recorder listens).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    // Keys and buttons: 1 pressed, 0 released. Axes (whole axis): the raw reading.
    virtual void controlChanged(Control control, float value) = 0;
    virtual void pointerMoved(glm::vec2 position) = 0;
    // A reading from a real sensor (the device's or a gamepad's).
    virtual void sensorChanged(glm::vec3 acceleration) = 0;
    // A script command that acts outside the devices (click, screenshot), as its script line.
    virtual void commandRun(std::string_view line) { (void)line; }
};

class InputState {
  public:
    static constexpr int maxTouches = 10;
    // Slot 0 is the injected pad that scripts and tests drive; the others follow SDL devices.
    static constexpr int maxPads = 5;
    static constexpr std::int32_t injectedPadId = -1;

    InputState();

    // --- feeding ---
    void handleEvent(const SDL_Event& event);
    void beginFrame();

    void pressKey(Key key);
    void releaseKey(Key key);
    void pressMouse(MouseButton button);
    void releaseMouse(MouseButton button);
    void movePointer(glm::vec2 position);
    void scroll(float amount);
    void touchBegan(std::int64_t fingerId, glm::vec2 position);
    void touchMoved(std::int64_t fingerId, glm::vec2 position);
    void touchEnded(std::int64_t fingerId, glm::vec2 position);
    // Pad controls of the injected pad (or of an SDL device by its instance id).
    void pressPad(PadButton button, std::int32_t padId = injectedPadId);
    void releasePad(PadButton button, std::int32_t padId = injectedPadId);
    void setPadAxis(PadAxis axis, float raw, std::int32_t padId = injectedPadId);
    void setPadAcceleration(glm::vec3 acceleration, std::int32_t padId);
    void padConnected(std::int32_t padId);
    void padDisconnected(std::int32_t padId);
    // Any control by kind: keys/buttons hold when value > 0; a whole axis takes the raw value, a
    // half axis the value in its direction.
    void setControl(Control control, float value);
    // A reading that overrides every device until cleared (tests, scripts).
    void injectAcceleration(glm::vec3 acceleration);
    void clearInjectedAcceleration();
    void setSensorAcceleration(glm::vec3 acceleration);
    void setSensorId(std::int32_t sensorId) { _sensorId = sensorId; }
    void setEmulatedAcceleration(glm::vec3 acceleration) { _emulated = acceleration; }
    // Releases everything held (focus lost): the game must not keep driving on a key it lost.
    void releaseAll();

    void setScreenSize(glm::vec2 points, float pixelRatio = 1.0f);
    glm::vec2 screenSize() const { return _screenPoints * _pixelRatio; }
    void setDeadZones(DeadZones zones) { _deadZones = zones; }
    const DeadZones& deadZones() const { return _deadZones; }
    void setObserver(InputObserver* observer) { _observer = observer; }
    InputObserver* observer() const { return _observer; }

    // --- reading ---
    bool keyHeld(Key key) const { return _keys.held(index(key)); }
    bool keyPressed(Key key) const { return _keys.pressed(index(key)); }
    bool keyReleased(Key key) const { return _keys.released(index(key)); }
    bool anyKeyHeld() const { return _keys.anyHeld(); }
    bool anyKeyPressed() const { return _keys.anyPressed(); }

    bool mouseHeld(MouseButton b) const { return _mouse.held(index(b)); }
    bool mousePressed(MouseButton b) const { return _mouse.pressed(index(b)); }
    bool mouseReleased(MouseButton b) const { return _mouse.released(index(b)); }
    float scrollDelta() const { return _scroll; }

    // The primary pointer: the left mouse button or the first finger down.
    glm::vec2 pointerPosition() const { return _pointer; }
    bool pointerHeld() const { return _primary.held(0); }
    bool pointerPressed() const { return _primary.pressed(0); }
    bool pointerReleased() const { return _primary.released(0); }
    // Touches of this frame (ended ones stay one frame with phase ENDED).
    std::span<const Touch> touches() const { return {_frameTouches.data(), _frameTouchCount}; }

    // Pads combine: a button is held if any pad holds it; an axis reads the pad deflected most.
    bool padHeld(PadButton b) const;
    bool padPressed(PadButton b) const;
    bool padReleased(PadButton b) const;
    float padAxis(PadAxis axis) const; // past the dead zone
    int padCount() const;              // SDL devices connected

    // 0..1 for any control (a half axis reads its deflection in its direction).
    float controlValue(Control control) const;
    bool controlPressed(Control control) const { return controlEdge(control, true); }
    bool controlReleased(Control control) const { return controlEdge(control, false); }

    glm::vec3 acceleration() const;
    AccelerationSource accelerationSource() const;

  private:
    struct Pad {
        bool used = false;
        std::int32_t id = 0;
        ButtonSet<padButtonCount> buttons;
        std::array<float, padAxisCount> axes{};
        glm::vec3 acceleration{0.0f};
        bool hasAcceleration = false;
        std::uint64_t accelerationStamp = 0;
        int framesToFree = 0;
    };
    template <class E> static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    Pad* pad(std::int32_t id, bool create);
    void notify(Control control, float value) {
        if (_observer) _observer->controlChanged(control, value);
    }
    glm::vec2 fromWindow(float x, float y) const;
    Touch* findTouch(std::int64_t fingerId);
    bool controlEdge(Control control, bool down) const;

    ButtonSet<keyCount> _keys;
    ButtonSet<mouseButtonCount> _mouse;
    ButtonSet<1> _primary;
    glm::vec2 _pointer{0.0f};
    float _pendingScroll = 0, _scroll = 0;
    std::array<Touch, maxTouches> _touches{}, _frameTouches{};
    std::size_t _touchCount = 0, _frameTouchCount = 0;
    std::optional<std::int64_t> _primaryFinger;

    std::array<Pad, maxPads> _pads{};
    // Half-axis "held" (deflected past half way) at the last two frame starts, for their edges.
    std::array<std::array<bool, 2>, padAxisCount> _axisHeldNow{}, _axisHeldBefore{};
    DeadZones _deadZones;

    std::optional<glm::vec3> _injected;
    std::optional<glm::vec3> _sensor;
    std::int32_t _sensorId = -1;
    glm::vec3 _emulated{0.0f, 0.0f, -1.0f};
    std::uint64_t _stamp = 0;

    glm::vec2 _screenPoints{1280.0f, 720.0f};
    float _pixelRatio = 1.0f;
    InputObserver* _observer = nullptr;
};

} // namespace engine

#pragma once
// The input service. At step 1 of every frame (pollInput) it drains SDL's event queue when SDL is
// running (window events go to the window's owner), runs the input script, turns the edges
// gathered since the last frame into this frame's, advances the keyboard tilt emulation and
// records the frame's input when asked. Headless runs have no SDL events; scripts and injection
// work the same there.
//
//     auto& input = engine::Input::current();           // the current runtime's service
//     if (engine::Input::getKeyDown(engine::Key::RETURN)) ...
//     float steer = input.actionAxis(Action::STEER_LEFT, Action::STEER_RIGHT);
#include "engine/core/Result.h"
#include "engine/core/Service.h"
#include "engine/input/ActionState.h"
#include "engine/input/Bindings.h"
#include "engine/input/GamepadDevices.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/TiltEmulator.h"
#include "engine/input/WindowEvent.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class Input : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::POLL_INPUT, Phase::SHUTDOWN}, 100};

    Input();
    ~Input() override;

    static Input& current();

    void pollInput() override;
    void shutdown() override;
    // One SDL event into the devices, the input state and the window owner.
    void handleEvent(const SDL_Event& event);
    // Starts SDL's game controllers and sensors and opens the devices there (pollInput does this by
    // itself once SDL video runs).
    Status openDevices();

    InputState& state() { return _state; }
    const InputState& state() const { return _state; }
    Bindings& bindings() { return _bindings; }
    const Bindings& bindings() const { return _bindings; }
    TiltEmulator& tiltEmulator() { return _tilt; }

    // Actions through the bindings. Held reads the controls now; pressed and released are this
    // frame's edges.
    bool actionHeld(Action action) const { return ActionState::held(_state, _bindings, action); }
    bool actionPressed(Action action) const { return _actions.pressed(action); }
    bool actionReleased(Action action) const { return _actions.released(action); }
    // 0..1 (a trigger's pull), and -1..1 from a pair (a stick's two halves).
    float actionAxis(Action action) const { return ActionState::value(_state, _bindings, action); }
    float actionAxis(Action negative, Action positive) const;

    // Input scripts: from the next frame on, the script drives the run.
    Status playScript(const std::filesystem::path& file);
    void playScript(InputScript script);
    const ScriptPlayer& scriptPlayer() const { return _player; }
    // Click, screenshot and quit, set by the game; quit also sets quitRequested().
    ScriptHooks& scriptHooks() { return _hooks; }
    bool quitRequested() const { return _quitRequested; }

    // Records the player's input from the next frame on; finishRecording() (or shutdown) writes the
    // last wait and "quit".
    Status recordTo(const std::filesystem::path& file);
    Status finishRecording();
    bool recording() const { return _recorder.isOpen(); }

    // Off: the machine's keyboard, mouse, pads and sensors are ignored (SDL's queue is still drained
    // and window events still reach the window's owner), so a headless run stays deterministic
    // with a gamepad on the desk. Scripts and injection still work. On by default.
    void setDeviceInput(bool enabled) { _deviceInput = enabled; }
    bool deviceInput() const { return _deviceInput; }

    // Window events for the window's owner (resize, focus, close). closeRequested() stays true once
    // the window or the system asked to close.
    void setWindowEventHandler(std::function<void(const WindowEvent&)> handler) {
        _windowHandler = std::move(handler);
    }
    bool closeRequested() const { return _closeRequested; }
    // Every SDL event drained, before the input state sees it (the renderer's window follows its
    // size changes and F11 here).
    void setRawEventObserver(std::function<void(const SDL_Event&)> observer) {
        _rawObserver = std::move(observer);
    }

    // The game time the input clock has reached (the unscaled time at the start of this frame).
    double clock() const { return _clock; }

    // Static reads of the current runtime's input.
    static bool getKey(Key key) { return current()._state.keyHeld(key); }
    static bool getKeyDown(Key key) { return current()._state.keyPressed(key); }
    static bool getKeyUp(Key key) { return current()._state.keyReleased(key); }
    static bool getMouseButton(MouseButton b) { return current()._state.mouseHeld(b); }
    static bool getMouseButtonDown(MouseButton b) { return current()._state.mousePressed(b); }
    static bool getMouseButtonUp(MouseButton b) { return current()._state.mouseReleased(b); }
    static glm::vec2 mousePosition() { return current()._state.pointerPosition(); }
    static std::span<const Touch> touches() { return current()._state.touches(); }
    static glm::vec3 acceleration() { return current()._state.acceleration(); }
    static bool getAction(Action a) { return current().actionHeld(a); }
    static bool getActionDown(Action a) { return current().actionPressed(a); }
    static bool getActionUp(Action a) { return current().actionReleased(a); }

  private:
    void drainEvents();

    InputState _state;
    Bindings _bindings = Bindings::defaults();
    ActionState _actions;
    TiltEmulator _tilt;
    GamepadDevices _devices;
    ScriptPlayer _player;
    ScriptHooks _hooks;
    InputRecorder _recorder;
    std::function<void(const WindowEvent&)> _windowHandler;
    std::function<void(const SDL_Event&)> _rawObserver;
    double _clock = 0;
    std::int64_t _frame = 0;
    bool _started = false;
    bool _quitRequested = false;
    bool _closeRequested = false;
    bool _deviceInput = true;
};

} // namespace engine

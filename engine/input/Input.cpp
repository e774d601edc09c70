/*
 * Drives input once per frame and passes it between the parts that hold it. SDL events and script
 * commands both change the shared input state first; then the state's edges are turned over, and
 * tilt and action edges are worked out from the result. The input clock and frame number kept here
 * are what scripts and recordings are timed by.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <fmt/format.h>

namespace engine {

Input::Input() = default;

Input::~Input() {
    shutdown();
}

Input& Input::current() {
    return Runtime::current().service<Input>();
}

void Input::shutdown() {
    if (_recorder.isOpen())
        if (Status s = _recorder.finish(_clock); !s) Log::error(s.error());
    _devices.close();
}

Status Input::openDevices() {
    return _devices.open(_state);
}

void Input::pollInput() {
    // The clock is the unscaled game time at the start of this frame: with a fixed frame time it
    // is the same in every run, and a pause (time scale 0) does not hold scripts or tilt.
    const float lastDelta = _started ? Time::unscaledDeltaTime() : 0.0f;
    // The first poll adds 0, so with a fixed frame time of 0.02 the clock reads 0, 0.02, 0.04.
    _clock += lastDelta;
    ++_frame;
    _started = true;

    if (_recorder.isOpen()) _recorder.beginFrame(_clock);
    drainEvents();
    // Events and script run before the state's beginFrame, so that their presses count as edges in
    // this frame and not the next.
    _player.advance(_clock, _frame, _state, _hooks);
    if (_player.quitReached()) _quitRequested = true;

    _state.beginFrame();
    _tilt.update(actionAxis(Action::TILT_LEFT, Action::TILT_RIGHT), lastDelta);
    _state.setEmulatedAcceleration(_tilt.reading());
    // Comes after the state's beginFrame, because the action edges are drawn from the state of the
    // new frame.
    _actions.beginFrame(_state, _bindings);
}

void Input::drainEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    // The devices wait until SDL video runs. A failed open leaves them closed, so the next frame
    // tries again.
    if (_deviceInput && !_devices.isOpen() && SDL_WasInit(SDL_INIT_VIDEO))
        if (Status s = _devices.open(_state); !s) Log::warning(s.error());
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void Input::handleEvent(const SDL_Event& event) {
    if (_rawObserver) _rawObserver(event);
    if (_deviceInput) {
        _devices.handleEvent(event, _state);
        _state.handleEvent(event);
    }
    WindowEvent window;
    if (toWindowEvent(event, window)) {
        if (window.kind == WindowEvent::Kind::CLOSE) _closeRequested = true;
        if (_windowHandler) _windowHandler(window);
    }
}

float Input::actionAxis(Action negative, Action positive) const {
    // Opposite controls cancel: 1 on the positive side and 0.25 on the negative give 0.75, both at
    // full give 0.
    return std::clamp(actionAxis(positive) - actionAxis(negative), -1.0f, 1.0f);
}

Status Input::playScript(const std::filesystem::path& file) {
    auto script = loadInputScript(file);
    if (!script) return Status::failure(script.error());
    playScript(std::move(*script));
    return Status::success();
}

void Input::playScript(InputScript script) {
    Log::info(fmt::format("Input script {}: {} commands", script.source, script.commands.size()));
    // pollInput raises _frame before it advances the player, so _frame + 1 is the number the next
    // poll will pass.
    _player.start(std::move(script), _clock, _frame + 1);
}

Status Input::recordTo(const std::filesystem::path& file) {
    if (Status s = _recorder.open(file, _state.pointerPosition()); !s) return s;
    // Attached only once the file is open, so a failed open leaves the observer as it was.
    _state.setObserver(&_recorder);
    return Status::success();
}

Status Input::finishRecording() {
    _state.setObserver(nullptr);
    return _recorder.finish(_clock);
}

} // namespace engine

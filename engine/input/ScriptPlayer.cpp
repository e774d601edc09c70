/*
 * Plays a script one frame at a time: start resets the position and deadlines, then each advance
 * lifts the previous frame's taps and runs commands until a wait is still pending. The deadline is
 * _dueFrame when that is zero or more, and _due otherwise. run applies one command to the input
 * state or calls a game hook, and the loop ends early if that stops the player.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {
namespace {
// Frame times are at least a millisecond; a wait that ends within this of a frame start ends there,
// whatever rounding the sum of frame times picked up.
constexpr double clockTolerance = 1e-4;
} // namespace

void ScriptPlayer::start(InputScript script, double clock, std::int64_t frame) {
    _script = std::move(script);
    _next = 0;
    _running = true;
    _quit = false;
    _due = clock;
    // With _dueFrame set, the first advance at or after this frame passes the wait check and
    // rebases _due on its own clock.
    _dueFrame = frame;
    _taps.clear();
    _taps.reserve(16);
}

void ScriptPlayer::stop() {
    _running = false;
    _taps.clear();
}

void ScriptPlayer::advance(double clock, std::int64_t frame, InputState& state, const ScriptHooks& hooks) {
    if (!_running) return;
    // Taps are lifted before new commands run, so a repeated tap of the same control gets a
    // release in between.
    for (Control c : _taps)
        state.setControl(c, 0.0f);
    _taps.clear();

    using Kind = ScriptCommand::Kind;
    while (_next < _script.commands.size()) {
        // With _due 0.5 and clock 0.49995 the sum is 0.50005, so the wait is over in this frame
        // and not one later.
        if (_dueFrame >= 0 ? frame < _dueFrame : clock + clockTolerance < _due) return;
        if (_dueFrame >= 0) {
            // A wait in frames ends now; time-based waits count from here.
            _due = clock;
            _dueFrame = -1;
        }
        const ScriptCommand& c = _script.commands[_next++];
        if (c.kind == Kind::WAIT) {
            _due += c.seconds;
        } else if (c.kind == Kind::WAIT_FRAMES) {
            // Two frames asked for in frame 10 end in frame 12; zero or less adds no wait.
            if (c.frames > 0) _dueFrame = frame + c.frames;
        } else {
            run(c, state, hooks);
            if (!_running) return; // quit, or a hook stopped the player
        }
    }
}

void ScriptPlayer::run(const ScriptCommand& c, InputState& state, const ScriptHooks& hooks) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::HOLD:
        state.setControl(c.control, c.value);
        break;
    case Kind::RELEASE:
        state.setControl(c.control, 0.0f);
        break;
    case Kind::TAP:
        state.setControl(c.control, 1.0f);
        _taps.push_back(c.control);
        break;
    case Kind::TILT:
        state.injectAcceleration(c.tilt);
        break;
    case Kind::TILT_OFF:
        state.clearInjectedAcceleration();
        break;
    case Kind::POINTER:
        state.movePointer(c.point);
        break;
    case Kind::CLICK:
        // The observer hears of the click before it is tried, so it is told of failed clicks too.
        if (InputObserver* o = state.observer()) o->commandRun("click " + c.text);
        if (!hooks.click)
            logProblem(c,
                       fmt::format("cannot click '{}': no interface handles clicks by object name", c.text));
        else if (!hooks.click(c.text))
            logProblem(c, fmt::format("cannot click '{}': no active widget has that object name", c.text));
        break;
    case Kind::SCREENSHOT:
        if (InputObserver* o = state.observer()) o->commandRun("screenshot " + c.text);
        if (hooks.screenshot)
            hooks.screenshot(c.text);
        else
            logProblem(
                c, fmt::format("cannot take screenshot '{}': nothing takes screenshots in this run", c.text));
        break;
    case Kind::QUIT:
        Log::info(fmt::format("Input script {}:{}: quit", _script.source, c.line));
        // Both flags are set before the hook runs, so a hook that asks the player already sees the
        // quit.
        _quit = true;
        _running = false;
        if (hooks.quit) hooks.quit();
        break;
    case Kind::WAIT:
    case Kind::WAIT_FRAMES:
        break;
    }
}

void ScriptPlayer::logProblem(const ScriptCommand& c, std::string_view problem) const {
    Log::error(fmt::format("Input script {}:{}: {}", _script.source, c.line, problem));
}

} // namespace engine

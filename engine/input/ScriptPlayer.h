#pragma once
// Plays an input script into the input state as time passes. Commands run in order until a wait
// that is not over yet; waits add up from the script's start (not from the frame that ended the
// previous wait), so rounding never drifts and the same script with the same fixed frame time
// always acts in the same frames.
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"

#include <functional>
#include <string_view>

namespace engine {

// What the game hooks into a script: clicking a widget by object name (returns whether a widget
// took the click), taking a screenshot and ending the run. A missing hook is logged as an error.
struct ScriptHooks {
    std::function<bool(std::string_view objectName)> click;
    std::function<void(std::string_view file)> screenshot;
    std::function<void()> quit;
};

class ScriptPlayer {
  public:
    // Starts `script` at game time `clock` in frame `frame`.
    void start(InputScript script, double clock, std::int64_t frame);
    void stop();
    // Runs what is due at this frame's start. `clock` only grows.
    void advance(double clock, std::int64_t frame, InputState& state, const ScriptHooks& hooks);
    bool running() const { return _running; }
    // Every command ran (or "quit" did).
    bool finished() const { return _quit || (_next >= _script.commands.size() && _taps.empty()); }
    // The script said "quit": it stops there and the run should end after this frame.
    bool quitReached() const { return _quit; }
    const InputScript& script() const { return _script; }

  private:
    void run(const ScriptCommand& c, InputState& state, const ScriptHooks& hooks);
    void logProblem(const ScriptCommand& c, std::string_view problem) const;

    InputScript _script;
    std::size_t _next = 0;
    bool _running = false;
    bool _quit = false;
    double _due = 0;             // when the current wait ends
    std::int64_t _dueFrame = -1; // or the frame it ends in
    std::vector<Control> _taps;  // released in the frame after their press
};

} // namespace engine

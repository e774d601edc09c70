#pragma once
// Starts helper programs of the desktop (xdg-open for web addresses) and watches them, so that what
// they print lands in the game's log instead of on the player's terminal and the game learns how
// they ended.
//
// A program is started without a shell (its arguments reach it exactly as given), in a session of
// its own (a Ctrl+C meant for the game does not reach it), with standard input from /dev/null and
// standard output and error into a pipe. One watcher thread reads every pipe: each line becomes an
// information line "<program>: <line>" (control characters escaped, at most kMaxLinesPerLaunch per
// launch) and when the program exits, `done` hears its exit status. Both reach the main thread
// through the runtime's main-thread queue (step 1 of the frame), lines before the outcome.
//
// Programs may leave children behind (a browser xdg-open started): the watcher goes on reading the
// pipe they inherited until it closes, so a chatty browser neither blocks on a full pipe nor is
// killed for writing into a closed one, and its lines are logged too. At the runtime's shutdown the
// watcher stops; programs still running are left to run.
#include "engine/core/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

struct LaunchOutcome {
    bool started = false; // the program ran (exec worked)
    int exitStatus = -1;  // its exit status once it ended normally, else -1
    int signal = 0;       // the signal that ended it, if one did
    std::string reason;   // empty when it ran and exited with 0; else what went wrong, in words
    bool succeeded() const { return started && exitStatus == 0; }
};

class ProgramLauncher final : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::SHUTDOWN}, 850};
    static constexpr int kMaxLinesPerLaunch = 40;

    ProgramLauncher();
    ~ProgramLauncher() override;

    using Done = std::function<void(const LaunchOutcome&)>;
    // Starts argv[0] (looked up on PATH) with `argv`. False when it could not be started: the reason
    // is logged as a warning and `done` hears it at once. Otherwise `done` hears the outcome later,
    // on the main thread, once the program has exited.
    bool launch(const std::vector<std::string>& argv, Done done);

    void shutdown() override;

  private:
    class Watcher;
    Runtime* _runtime;
    std::unique_ptr<Watcher> _watcher;
};

// The current runtime's launcher.
ProgramLauncher& launcher();

} // namespace engine

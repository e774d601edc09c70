#pragma once
// The exit codes of the laneweaver executable. Scripts and the tests read a run's outcome from them,
// so every place the app returns one takes it from this table.
//
//   code     meaning
//   0        OK: the run did what was asked (its frames, the player quit, help or version printed)
//   1        FAILED: the run could not start or end well (data folder, game data, window, a save
//            file that was not written, a screenshot or recording that was not written)
//   2        BAD_COMMAND_LINE: an option or its value was refused; nothing was touched
//   128 + N  ended by signal N (SIGINT, SIGTERM) after the run saved, as a process killed by it
namespace laneweaver {

enum class ExitCode : int {
    OK = 0,
    FAILED = 1,
    BAD_COMMAND_LINE = 2,
};

constexpr int SIGNAL_EXIT_BASE = 128;

constexpr int exitCodeOf(ExitCode code) {
    return static_cast<int>(code);
}
constexpr int exitCodeForSignal(int signal) {
    return SIGNAL_EXIT_BASE + signal;
}

} // namespace laneweaver

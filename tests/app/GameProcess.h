#pragma once
// Runs the real executable as a player or a script would: arguments as given (no shell), its
// standard output and error captured in files, and it can be waited on with a time limit or sent
// a signal while it runs.
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace app_test {

class GameProcess {
  public:
    // Starts LANEWEAVER_EXE with `args`; its output goes to files in `scratch`.
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch);
    ~GameProcess(); // kills it if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; false when it still runs after `limit` (it is then killed).
    bool wait(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits until its standard output holds `text`; false after `limit` or when it ended first.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(20));
    void signal(int signal) const;

    pid_t pid() const { return _pid; }
    int exitCode() const { return _exitCode; } // -1 until it exited by itself; 128 + N for signal N
    std::string out() const;
    std::string err() const;

  private:
    bool poll();
    pid_t _pid = -1;
    int _exitCode = -1;
    bool _running = false;
    std::filesystem::path _out, _err;
};

// Runs to the end and returns the process for its results.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};
Outcome runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                std::chrono::milliseconds limit = std::chrono::seconds(20));

} // namespace app_test

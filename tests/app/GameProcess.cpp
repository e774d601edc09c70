/*
 * Starts the game with posix_spawn and follows it through its process id and two capture files.
 * poll() reaps the child and records its exit code; wait() and waitForOutput() call it every 5 ms
 * until their condition or time limit is met. The running flag guards the process id: after
 * reaping, the system may give that id to another process, so it is no longer signalled or waited
 * on.
 */
#include "GameProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace app_test {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Numbers the capture files, so that several games started in one scratch folder do not overwrite
// each other's output.
int spawnCounter = 0;

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    const std::string id = std::to_string(++spawnCounter);
    _out = scratch / ("stdout-" + id + ".txt");
    _err = scratch / ("stderr-" + id + ".txt");
    std::vector<std::string> argvStrings{LANEWEAVER_EXE};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStrings)
        argv.push_back(a.data());
    // posix_spawn needs a null-terminated array. Its pointers borrow from argvStrings, which must
    // stay alive and unchanged until the call returns.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int rc = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        _pid = -1;
        return;
    }
    _running = true;
}

GameProcess::~GameProcess() {
    if (_running) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
}

bool GameProcess::poll() {
    if (!_running) return true;
    int status = 0;
    if (::waitpid(_pid, &status, WNOHANG) != _pid) return false;
    _running = false;
    // Exit 1 gives 1; death by SIGTERM (15) gives 143, as a shell reports it.
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return true;
}

bool GameProcess::wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!poll()) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            // The exit code stays -1 here, since the kill came from the time limit.
            _running = false;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool GameProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (out().find(text) == std::string::npos) {
        // Reads the file once more after poll(), because the text may have arrived between the
        // last read and the exit.
        if (poll() || std::chrono::steady_clock::now() > end) return out().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void GameProcess::signal(int signal) const {
    if (_running) ::kill(_pid, signal);
}

std::string GameProcess::out() const {
    return readFile(_out);
}
std::string GameProcess::err() const {
    return readFile(_err);
}

Outcome runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                std::chrono::milliseconds limit) {
    GameProcess game(args, scratch);
    const bool ended = game.wait(limit);
    EXPECT_TRUE(ended) << "the game still ran after " << limit.count() << " ms";
    return Outcome{ended ? game.exitCode() : -1, game.out(), game.err()};
}

} // namespace app_test

/*
 * Runs two child processes in turn from the constructor: one writes a key and certificate into the
 * temporary folder and is waited for, the next serves with them and stays running. The port is
 * picked by the system, so it is parsed from the server's output, which arrives through a pipe. A
 * step that fails fills `_error` and leaves `_port` at 0. The destructor ends the server.
 */
#include "support/LocalTlsServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

// Starts `argv` with standard input from /dev/null, standard output into `outFd` (or /dev/null
// when it is -1) and standard error to /dev/null. The pid, or -1 with `error` set.
pid_t spawn(const std::vector<std::string>& argv, int outFd, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // These pointers borrow the strings of `argv`, which outlive the call; the array must end with
    // a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so the message is built from `rc` and not from
    // errno.
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

// posix_spawnp reports a program missing from PATH only as exit status 127 of the child.
bool ranToSuccess(pid_t pid, const std::string& what, std::string& error) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = what + " failed (is the openssl program installed?)";
    return false;
}

} // namespace

LocalTlsServer::LocalTlsServer() {
    const std::string key = (_dir / "key.pem").string();
    const std::string cert = (_dir / "cert.pem").string();
    pid_t made = spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                        "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert, "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "1"},
                       -1, _error);
    // A failed spawn must not reach the wait: waitpid with -1 would wait for any child.
    if (made < 0 || !ranToSuccess(made, "making a certificate with openssl", _error)) return;

    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the server, except for the copy that dup2 makes as
    // its standard output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        _error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    _pid = spawn({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-www"},
                 pipeFds[1], _error);
    // With this copy left open, read would never report the end of the output if the server exits
    // early.
    close(pipeFds[1]);
    _output = pipeFds[0];
    if (_pid < 0) return;
    // It prints "ACCEPT 127.0.0.1:<port>" once it listens.
    std::string printed;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{_output, POLLIN, 0};
        // Short waits let the loop check its deadline while the server is silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t got = read(_output, buffer, sizeof buffer);
        if (got <= 0) break;
        printed.append(buffer, static_cast<std::size_t>(got));
        const auto at = printed.find("ACCEPT 127.0.0.1:");
        if (at == std::string::npos) continue;
        const auto digits = at + std::strlen("ACCEPT 127.0.0.1:");
        const auto stop = printed.find('\n', digits);
        if (stop == std::string::npos) continue;
        _port = std::atoi(printed.substr(digits, stop - digits).c_str());
        return;
    }
    _error = "openssl s_server did not say where it listens (it printed '" + printed + "')";
}

LocalTlsServer::~LocalTlsServer() {
    if (_pid > 0) {
        // The wait reaps the child, and `_dir` is destroyed only after this body, so the files
        // outlast the server.
        kill(_pid, SIGTERM);
        int status = 0;
        while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (_output >= 0) close(_output);
}

std::string LocalTlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

} // namespace testing_support

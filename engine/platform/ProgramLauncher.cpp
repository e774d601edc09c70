/*
 * Starts programs with fork and exec on the calling thread, then hands the child's pid and the
 * read end of its output pipe to a single background thread. That thread loops over poll and
 * non-blocking waits, cuts output into lines and posts lines and outcomes back through the
 * runtime's queue. The two threads share just the incoming list and the stop flag, both under one
 * mutex, and a wake pipe interrupts the poll when either changes. The thread is created by the
 * first launch that succeeds, and shutdown joins it.
 */
#include "engine/platform/ProgramLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// Resetting to -1 makes a second call harmless, and in a watched entry -1 also means that its pipe
// is finished.
void closeFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Turns a wait status into an outcome. Exit status 3 gives exitStatus 3 and a reason, status 0
// leaves the reason empty, and an end by signal leaves exitStatus at -1.
LaunchOutcome outcomeOf(const std::string& program, int status) {
    LaunchOutcome o;
    o.started = true;
    if (WIFEXITED(status)) {
        o.exitStatus = WEXITSTATUS(status);
        if (o.exitStatus != 0) o.reason = program + " exited with status " + std::to_string(o.exitStatus);
    } else if (WIFSIGNALED(status)) {
        o.signal = WTERMSIG(status);
        o.reason = program + " was ended by signal " + std::to_string(o.signal);
    } else {
        o.reason = program + " ended in an unknown way";
    }
    return o;
}

} // namespace

// The thread that reads the programs' output and reaps them.
class ProgramLauncher::Watcher {
  public:
    explicit Watcher(Runtime* runtime) : _runtime(runtime) {
        // Non-blocking at both ends: the drain loop in run() must stop once the pipe is empty, and
        // wake() must not stall its caller when it is full.
        if (pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0) _wake[0] = _wake[1] = -1;
        _thread = std::thread([this] { run(); });
    }
    // The flag is set before the wake so that the thread finds it on its next pass. The wake pipe
    // is closed after the join because the thread polls it until it ends.
    ~Watcher() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        wake();
        _thread.join();
        closeFd(_wake[0]);
        closeFd(_wake[1]);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Takes over the descriptor and the duty to reap the pid. The entry is queued before the wake;
    // the other way round the thread could look, find nothing and sleep on.
    void watch(pid_t pid, int fd, std::string program, Done done) {
        {
            std::lock_guard lock(_mutex);
            Entry& e = _incoming.emplace_back();
            e.pid = pid;
            e.fd = fd;
            e.program = std::move(program);
            e.done = std::move(done);
        }
        wake();
    }

  private:
    struct Entry {
        pid_t pid = -1;
        int fd = -1;
        // Text after the last newline, kept until the rest of its line arrives.
        std::string program;
        Done done;
        std::string partial;
        int lines = 0;
        bool exited = false;
    };

    void wake() {
        if (_wake[1] < 0) return;
        const char c = 1;
        // A write that fails because the pipe is full loses nothing: the bytes already in it wake
        // the poll.
        ssize_t ignored = write(_wake[1], &c, 1);
        (void)ignored;
    }

    void post(std::function<void()> work) { _runtime->postToMainThread(std::move(work)); }

    // With a limit of 40, calls 1 to 40 post their line, call 41 posts the notice and raises the
    // count to 41, and later calls return at once. The pipe is still drained after that.
    void postLine(Entry& e, std::string_view line) {
        if (e.lines > kMaxLinesPerLaunch) return;
        std::string message = e.lines == kMaxLinesPerLaunch ? e.program + ": (further output is not logged)"
                                                            : e.program + ": " + printable(line, true);
        ++e.lines;
        post([message = std::move(message)] { Log::info(message); });
    }

    // Reads what the pipe holds now; false once it is closed (the program and every child that
    // inherited it are done with it).
    bool readAvailable(Entry& e) {
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(e.fd, buffer, sizeof buffer);
            if (got > 0) {
                e.partial.append(buffer, static_cast<std::size_t>(got));
                std::size_t start = 0;
                // Reading "ab\ncd" posts "ab" and keeps "cd" for the next read.
                for (std::size_t nl; (nl = e.partial.find('\n', start)) != std::string::npos; start = nl + 1)
                    postLine(e, std::string_view(e.partial).substr(start, nl - start));
                e.partial.erase(0, start);
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            // The last line may lack a newline, so what remains is posted at end of file.
            if (!e.partial.empty()) postLine(e, e.partial);
            e.partial.clear();
            closeFd(e.fd);
            return false;
        }
    }

    // Checks for the exit without blocking; a result of 0 means still running. The entry may
    // outlive this call, since its pipe can be held open by the program's children.
    void reap(Entry& e) {
        int status = 0;
        pid_t r;
        while ((r = waitpid(e.pid, &status, WNOHANG)) < 0 && errno == EINTR) {
        }
        if (r == 0) return;
        e.exited = true;
        // Its last words come before the news of its end.
        if (e.fd >= 0) readAvailable(e);
        LaunchOutcome outcome = r == e.pid
                                    ? outcomeOf(e.program, status)
                                    : LaunchOutcome{true, -1, 0, e.program + " could not be waited for"};
        if (Done done = std::move(e.done))
            post([done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
    }

    void run() {
        std::vector<Entry> entries;
        std::vector<pollfd> fds;
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_stop) break;
                for (Entry& e : _incoming)
                    entries.push_back(std::move(e));
                _incoming.clear();
            }
            bool running = false;
            for (Entry& e : entries)
                if (!e.exited) {
                    reap(e);
                    running = running || !e.exited;
                }
            // An entry goes only when both ends are reached: program reaped and pipe closed.
            // Either can come first.
            std::erase_if(entries, [](const Entry& e) { return e.exited && e.fd < 0; });

            fds.clear();
            fds.push_back({_wake[0], POLLIN, 0});
            for (const Entry& e : entries)
                if (e.fd >= 0) fds.push_back({e.fd, POLLIN, 0});
            // A program that has not exited yet is looked at again soon; exits raise no event here.
            const int timeoutMs = running ? 50 : -1;
            if (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) break;
            if (fds[0].revents) {
                char drain[64];
                while (read(_wake[0], drain, sizeof drain) > 0) {
                }
            }
            // Slot 0 is the wake pipe; the rest follow the entries with an open pipe, in order.
            // This walk must skip the same entries as the loop that filled the list.
            std::size_t next = 1;
            for (Entry& e : entries) {
                if (e.fd < 0) continue;
                if (fds[next++].revents) readAvailable(e);
            }
        }
        // Stopping: the programs go on without us; the ones already done are reaped.
        for (Entry& e : entries) {
            closeFd(e.fd);
            if (!e.exited) waitpid(e.pid, nullptr, WNOHANG);
        }
        // Launches queued after the last pickup are still in the incoming list and need the same
        // treatment.
        std::lock_guard lock(_mutex);
        for (Entry& e : _incoming) {
            closeFd(e.fd);
            waitpid(e.pid, nullptr, WNOHANG);
        }
    }

    Runtime* _runtime;
    std::mutex _mutex;
    std::vector<Entry> _incoming;
    bool _stop = false;
    int _wake[2] = {-1, -1};
    std::thread _thread;
};

ProgramLauncher::ProgramLauncher() : _runtime(&Runtime::current()) {}

ProgramLauncher::~ProgramLauncher() {
    shutdown();
}

// Joins the thread. Callbacks of programs it has not yet seen exit are dropped uncalled.
void ProgramLauncher::shutdown() {
    _watcher.reset();
}

bool ProgramLauncher::launch(const std::vector<std::string>& argv, Done done) {
    const auto refuse = [&](const std::string& reason) {
        Log::warning(reason);
        if (done) done(LaunchOutcome{false, -1, 0, reason});
        return false;
    };
    if (argv.empty()) return refuse("could not start a program: none was named");
    const std::string& program = argv[0];

    // Everything the child needs is prepared before fork: after it only exec-safe calls.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Close-on-exec keeps these descriptors out of the new program; the copies dup2 makes do not
    // inherit the flag, so the standard streams stay open.
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int out[2] = {-1, -1};
    int exec[2] = {-1, -1};
    if (devNull < 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(exec, O_CLOEXEC) != 0) {
        const int err = errno;
        int fd = devNull;
        closeFd(fd);
        closeFd(out[0]);
        closeFd(out[1]);
        return refuse("could not start " + program + ": " + std::strerror(err));
    }
    const pid_t child = fork();
    if (child == 0) {
        setsid(); // its own session: a Ctrl+C meant for the game does not reach it
        dup2(devNull, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        signal(SIGPIPE, SIG_DFL);
        execvp(args[0], args.data());
        const int err = errno;
        ssize_t ignored = write(exec[1], &err, sizeof err);
        (void)ignored;
        // Leaves without running the exit handlers or flushing the stdio buffers copied from the
        // parent.
        _exit(127);
    }
    // Saved now because the close calls below may change errno.
    const int forkError = errno;
    int fd = devNull;
    closeFd(fd);
    // The parent must drop its write ends: otherwise the read below would never see end of file
    // after a successful exec, nor the watcher when the program is done.
    closeFd(out[1]);
    closeFd(exec[1]);
    if (child < 0) {
        closeFd(out[0]);
        closeFd(exec[0]);
        return refuse("could not start " + program + ": fork failed: " + std::strerror(forkError));
    }
    // End of file once the program has been exec'd (the pipe closes with it); an int if it failed.
    int launchError = 0;
    ssize_t got;
    do {
        got = read(exec[0], &launchError, sizeof launchError);
    } while (got < 0 && errno == EINTR);
    closeFd(exec[0]);
    if (got == static_cast<ssize_t>(sizeof launchError)) {
        closeFd(out[0]);
        // The child exits right after reporting, so this wait is short, and it leaves no zombie
        // behind.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return refuse("could not start " + program + ": " + std::strerror(launchError));
    }
    // The watcher reads until the pipe is empty and would otherwise block there. Only the read end
    // changes; the program's own output stays blocking.
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    if (!_watcher) _watcher = std::make_unique<Watcher>(_runtime);
    _watcher->watch(child, out[0], program, std::move(done));
    return true;
}

ProgramLauncher& launcher() {
    return Runtime::current().service<ProgramLauncher>();
}

} // namespace engine

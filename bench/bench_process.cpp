// The game as a player or a script starts it: the executable run as a child process, timed from
// the moment it is started to its exit, with its peak memory (the kernel's maximum resident set).
//
// BM_StartToFirstRaceFrame: `--scene race --frames 1`, headless (arg 0) and in a window (arg 1,
// skipped without a display): the time from the start to the game's log line that its first frame
// is done ("exit_ms": to the exit). BM_HeadlessRacePeakMemory: a headless race of 3000 frames; "peak_MB".
// BM_WindowedRacePeakMemory: 600 frames (8 s) in a window; "peak_MB". BM_ScreenshotRun: the
// headless race of 3000 frames with `--screenshot` (arg 1) and without (arg 0); "vs_plain" is the
// time of the screenshot run over the one without, both measured in that iteration.
// LANEWEAVER_BENCH_APP names another executable to measure (an older build, for a before/after).
// A child started from this process counts this process's own peak as its own until it has
// executed the game, so a peak is reported only when it is above this process's: after the
// in-process benchmarks have grown it, the label says to run these benchmarks on their own
// (--benchmark_filter='BM_StartTo|PeakMemory|BM_ScreenshotRun').
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Outcome {
    bool ok = false;
    double seconds = 0.0;    // to the exit
    double firstFrame = 0.0; // to the line the game logs when its first frame is done
    double peakMegabytes = 0.0;
};

constexpr std::string_view firstFrameLine = "The first frame is done";

const char* app() {
    const char* other = std::getenv("LANEWEAVER_BENCH_APP");
    return other && *other ? other : LANEWEAVER_APP;
}

// Runs the game with `args` (and a data folder of its own), its output thrown away.
Outcome runGame(std::vector<std::string> args) {
    std::string folder = (std::filesystem::temp_directory_path() / "laneweaver-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {};
    args.insert(args.begin(), app());
    args.insert(args.end(), {"--data-dir", folder});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its standard output comes through a pipe, read for the first-frame line.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, app(), &actions, nullptr, argv.data(), environ) == 0;
    close(pipeEnds[1]);
    std::string seen;
    char block[4096];
    for (ssize_t got; (got = read(pipeEnds[0], block, sizeof block)) > 0;) {
        if (outcome.firstFrame == 0.0) {
            seen.append(block, std::size_t(got));
            if (seen.find(firstFrameLine) != std::string::npos)
                outcome.firstFrame =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            else if (seen.size() > 65536)
                seen.erase(0, seen.size() - 256);
        }
    }
    close(pipeEnds[0]);
    if (spawned) {
        int status = 0;
        struct rusage usage {};
        if (wait4(child, &status, 0, &usage) == child) {
            outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            outcome.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
            outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return outcome;
}

const std::vector<std::string> race = {"--scene",    "race",   "--game-type", "two-way", "--autopilot",
                                       "--fixed-dt", "0.0133", "--seed",      "7"};

std::vector<std::string> raceWith(std::vector<std::string> more) {
    std::vector<std::string> args = race;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

bool hasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Runs `args` once per iteration, timed by hand to its exit (or to its first frame); reports the
// peak memory of the last run.
// Reports `peakMegabytes` as "peak_MB" when it is the game's own (see above), or says why not.
void reportPeak(benchmark::State& state, double peakMegabytes, const std::string& label = {}) {
    struct rusage self {};
    getrusage(RUSAGE_SELF, &self);
    const double ownMegabytes = double(self.ru_maxrss) / 1024.0;
    if (peakMegabytes > ownMegabytes) {
        state.counters["peak_MB"] = peakMegabytes;
        if (!label.empty()) state.SetLabel(label);
        return;
    }
    state.SetLabel((label.empty() ? "" : label + "; ") + "peak memory hidden by the benchmark's own " +
                   std::to_string(int(ownMegabytes)) + " MB: run the process benchmarks on their own");
}

void timeRuns(benchmark::State& state, const std::vector<std::string>& args, bool toFirstFrame = false,
              const std::string& label = {}) {
    Outcome last;
    double exits = 0.0;
    for (auto _ : state) {
        last = runGame(args);
        if (!last.ok || (toFirstFrame && last.firstFrame == 0.0)) {
            state.SkipWithError("the game did not run to its end (exit code not 0, or no first frame)");
            return;
        }
        state.SetIterationTime(toFirstFrame ? last.firstFrame : last.seconds);
        exits += last.seconds;
    }
    reportPeak(state, last.peakMegabytes, label);
    if (toFirstFrame) state.counters["exit_ms"] = 1e3 * exits / double(state.iterations());
}

void BM_StartToFirstRaceFrame(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    if (windowed && !hasDisplay()) {
        state.SkipWithError("no display for a window");
        return;
    }
    timeRuns(state,
             raceWith(windowed ? std::vector<std::string>{"--frames", "1"}
                               : std::vector<std::string>{"--headless", "--frames", "1"}),
             true, windowed ? "windowed" : "headless");
}
BENCHMARK(BM_StartToFirstRaceFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessRacePeakMemory(benchmark::State& state) {
    timeRuns(state, raceWith({"--headless", "--frames", "3000"}));
}
BENCHMARK(BM_HeadlessRacePeakMemory)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowedRacePeakMemory(benchmark::State& state) {
    if (!hasDisplay()) {
        state.SkipWithError("no display for a window");
        return;
    }
    timeRuns(state, raceWith({"--frames", "600"}));
}
BENCHMARK(BM_WindowedRacePeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ScreenshotRun(benchmark::State& state) {
    const std::string picture =
        (std::filesystem::temp_directory_path() / "laneweaver-bench-shot.png").string();
    Outcome plain, shot;
    double ratio = 0.0;
    for (auto _ : state) {
        plain = runGame(raceWith({"--headless", "--frames", "3000"}));
        shot = runGame(raceWith({"--headless", "--frames", "3000", "--screenshot", picture}));
        if (!plain.ok || !shot.ok) {
            state.SkipWithError("the game did not run to its end (exit code not 0)");
            return;
        }
        state.SetIterationTime(shot.seconds);
        ratio = plain.seconds > 0 ? shot.seconds / plain.seconds : 0.0;
    }
    std::error_code ec;
    std::filesystem::remove(picture, ec);
    state.counters["plain_ms"] = plain.seconds * 1e3;
    state.counters["vs_plain"] = ratio;
    reportPeak(state, shot.peakMegabytes);
}
BENCHMARK(BM_ScreenshotRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

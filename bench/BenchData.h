#pragma once
// What the benchmarks share: a data folder and preference store of their own for a run of the
// game's scenes, with the console log off (both removed when it goes; they belong to a runtime of
// their own, inside which the benchmark makes the runtime it measures, which shares them as runtimes
// made inside another do); a runtime set up as the game sets up a headless run; and the count of
// heap allocations every benchmark reports.
#include "support/AllocationCounter.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Rendering.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

class BenchData {
  public:
    BenchData() {
        _folder = (std::filesystem::temp_directory_path() / "laneweaver-bench-XXXXXX").string();
        ok = mkdtemp(_folder.data()) && engine::Application::setDataDir(_folder).ok();
        if (ok) (void)engine::Prefs::open(_folder);
    }
    ~BenchData() {
        engine::Prefs::close();
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;
    bool ok = false;

  private:
    // Before the runtime, so that nothing it logs reaches the console.
    struct QuietLog {
        QuietLog() { engine::Log::setConsoleEnabled(false); }
    } _quiet;
    engine::Runtime _services;
    std::string _folder;
};

// The runtime as `laneweaver --headless` without --screenshot or --audio-out runs it: no sound
// device (nothing is mixed or made) and nothing drawn. Call before the scene starts.
inline void runHeadless(engine::Runtime& runtime) {
    runtime.installService(std::make_unique<engine::Audio>(engine::Audio::OUTPUT::NONE));
    runtime.service<engine::render::Rendering>().setDrawing(engine::render::Rendering::DRAWING::NEVER);
}

// Counts the heap allocations (every thread) from its making to report(): "allocs" is the total of
// the timed iterations, "allocs_per_iter" the same per iteration.
class Allocations {
  public:
    Allocations() : _start(testing_support::allocationCount()) {}
    void report(benchmark::State& state) const {
        const double n = double(testing_support::allocationCount() - _start);
        state.counters["allocs"] = n;
        state.counters["allocs_per_iter"] = state.iterations() ? n / double(state.iterations()) : 0.0;
    }

  private:
    std::size_t _start;
};

} // namespace bench

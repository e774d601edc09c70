// One frame of the race scene, headless as `laneweaver --headless` runs it (no sound device, nothing
// drawn), at 75 frames per second: the autopilot drives the player's car at top speed down the
// endless one-way road, which has no traffic. Measured once the race is warm (start-up, the first
// gear changes and the first tile passes behind it); "allocs" must be 0 (the race scene's tests
// check it too).
#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include "BenchData.h"
#include "game/Laneweaver/RaceReport.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_RaceFrame(benchmark::State& state) {
    bench::BenchData data;
    if (!data.ok) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    {
        engine::Runtime runtime{engine::Runtime::Options{1.0 / 75}};
        bench::runHeadless(runtime);
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
        if (!content::loadContainerAssets(content::contentDataDir()).ok() || !runtime.startScene("race")) {
            state.SkipWithError("the race scene cannot start");
            return;
        }
        runtime.run(900);                       // warm, and at top speed
        engine::ClipLibrary::finishPreparing(); // the clips still being made are not the frame's work
        runtime.step();                         // nor their arrival on the sound device
        // A long run may end in a crash (the autopilot met a car after an hour or more of racing):
        // the frames from the accident on show the game-over screen and are counted apart, so that
        // "allocs" is only the race frames'.
        std::size_t raceAllocations = 0, afterCrash = 0;
        for (auto _ : state) {
            const std::size_t before = testing_support::allocationCount();
            const bool crashed = Laneweaver::lastRaceReport().crashed;
            runtime.step();
            (crashed ? afterCrash : raceAllocations) += testing_support::allocationCount() - before;
        }
        state.counters["allocs"] = double(raceAllocations);
        state.counters["allocs_per_iter"] = double(raceAllocations) / double(state.iterations());
        state.counters["crashed"] = Laneweaver::lastRaceReport().crashed ? 1 : 0;
        state.counters["allocs_after_crash"] = double(afterCrash);
        runtime.shutdown();
    }
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

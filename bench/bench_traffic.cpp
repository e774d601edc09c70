// One frame of the race with its traffic, headless (no sound device, nothing drawn, as
// `laneweaver --headless` runs it), at 75 frames per second on a two-way road with the autopilot
// driving: the pool of 50 traffic cars, spawning, the cars' rays and
// sideways moves, contacts, the trackers and the score pop-up.
//
// BM_TrafficRaceFrame is the race as it plays (a handful of cars on the road at once).
// BM_TrafficRaceFrameFullPool puts all 50 cars of the pool on the road at once, two columns on the
// right-hand lanes ahead of the player's car, and puts them back there every four seconds (the
// cars pass the player's car and go back to the pool meanwhile); the autopilot keeps to the lanes on
// the left.
//
// Both are measured once the race is warm (four seconds: the pool is made in the first frame, the
// first cars come onto the road about two seconds in) and count the heap allocations of the timed
// frames (allocs, expected 0).
#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"
#include "support/AllocationCounter.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Laneweaver/RaceReport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include "BenchData.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Game::Race::TrafficMaster;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

constexpr double FRAME = 1.0 / 75;
constexpr int WARM_FRAMES = 300;
constexpr int REFILL_FRAMES = 300;

using bench::BenchData;

bool startRace(engine::Runtime& runtime) {
    content::registerScenes();
    content::raceSceneOptions().autopilot = true;
    if (!content::loadContainerAssets(content::contentDataDir()).ok()) return false;
    content::dataContainers().gameData.GameType(Assets::Source::DataControl::GameData::GAME_TYPE::TWO_WAYS);
    engine::Random::setSeed(7);
    if (!runtime.startScene("race")) return false;
    runtime.run(WARM_FRAMES);
    return TrafficMaster::instance && TrafficMaster::instance->trafficCarsPool.size() == 50;
}

int carsOnTheRoad() {
    int n = 0;
    for (const auto& car : TrafficMaster::instance->trafficCarsPool)
        n += car->activeSelf() ? 1 : 0;
    return n;
}

// Every car of the pool on the road: two columns, 15 m apart, on the right-hand lanes ahead.
void fillTheRoad() {
    TrafficMaster& master = *TrafficMaster::instance;
    std::vector<engine::Transform*> forward;
    for (const auto& point : master.spawnPoints)
        if (point->position().x > 0.0f) forward.push_back(point.get());
    int i = 0;
    for (const auto& handle : master.trafficCarsPool) {
        engine::GameObject* car = handle.get();
        const bool outer = i % 2 == 1;
        car->getComponent<TrafficCar>()->setSpawnReference(forward[outer ? 1 : 0]);
        car->setActive(true);
        car->transform()->setPosition({outer ? 5.25f : 1.75f, 0.0f, 60.0f + 15.0f * float(i / 2)});
        ++i;
    }
}

// Steps the race once per iteration (filling the road again every REFILL_FRAMES when asked, outside
// the timing) and reports the allocations of the timed frames and the cars on the road.
void measureFrames(benchmark::State& state, bool fullPool) {
    BenchData data;
    engine::Runtime runtime{engine::Runtime::Options{FRAME}};
    bench::runHeadless(runtime);
    if (!data.ok || !startRace(runtime)) {
        state.SkipWithError("the race scene cannot start");
        return;
    }
    if (fullPool) fillTheRoad();
    std::size_t allocations = 0;
    double cars = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (fullPool && frames % REFILL_FRAMES == REFILL_FRAMES - 1) {
            state.PauseTiming();
            fillTheRoad();
            state.ResumeTiming();
        }
        const std::size_t before = testing_support::allocationCount();
        runtime.step();
        allocations += testing_support::allocationCount() - before;
        cars += carsOnTheRoad();
        ++frames;
    }
    state.counters["allocs"] = double(allocations);
    state.counters["cars"] = cars / double(frames);
    state.counters["crashed"] = Laneweaver::lastRaceReport().crashed ? 1 : 0;
    runtime.shutdown();
}

void BM_TrafficRaceFrame(benchmark::State& state) {
    measureFrames(state, false);
}
BENCHMARK(BM_TrafficRaceFrame)->Unit(benchmark::kMicrosecond);

void BM_TrafficRaceFrameFullPool(benchmark::State& state) {
    measureFrames(state, true);
}
BENCHMARK(BM_TrafficRaceFrameFullPool)->Unit(benchmark::kMicrosecond);

} // namespace

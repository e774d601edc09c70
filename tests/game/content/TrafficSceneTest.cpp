// The race scene with its traffic and scoring, as the game builds it, run headless: what it holds,
// the autopilot's run on a two-way road (scores, the same run twice, no allocation once warm), and
// the opposite-lane state, which only the player switches and which holds across the tiles.
#include "engine/audio/ClipLibrary.h"
#include "game/content/RaceTest.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/RoadLayout.h"
#include "content/Scenes.h"
#include "content/TrafficScene.h"

#include "game/Assets/Source/Game/Components/Base/BaseSpawnPoint.h"
#include "game/Assets/Source/Game/Components/DisableTrigger.h"
#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Components/ScorePopUp.h"
#include "game/Assets/Source/Game/Components/SpawnZone.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Game/Race/TrafficMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Global/InputMaster.h"
#include "game/Laneweaver/RaceReport.h"
#include "support/AllocationCounter.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Components::OppositeDirectionTrigger;
using Assets::Source::Game::Components::OvertakeTrigger;
using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Game::Race::TrafficMaster;
using Assets::Source::Vehicles::Base::BasePlayerCar;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

// A driver that holds the throttle and keeps the car at one x, whatever comes.
class HoldLine : public Assets::Source::InputControl::Base::BaseInput {
  public:
    explicit HoldLine(float x) : _x(x) {}
    void updateInput() override {
        driveInput = 1.0f;
        const RaceMaster* race = RaceMaster::instance.get();
        const BasePlayerCar* car = race ? race->playerCarReference.get() : nullptr;
        steerInput = car ? std::clamp(_x - car->transform()->position().x, -1.0f, 1.0f) : 0.0f;
    }

  private:
    float _x;
};

class TrafficSceneTest : public RaceTest {
  protected:
    // Starts a race on a `road` in `race`, seeded; `driver` replaces the autopilot when given.
    void startRace(engine::Runtime& race, GAME_TYPE road, std::uint64_t seed,
                   std::unique_ptr<Assets::Source::InputControl::Base::BaseInput> driver = nullptr) {
        RaceTest::startRace(race, [&] {
            containers().gameData.GameType(road);
            engine::Random::setSeed(seed);
        });
        if (driver) InputMaster::instance->installInput(std::move(driver));
    }
    static TrafficMaster& traffic() { return *TrafficMaster::instance; }
    static int carsOnTheRoad() {
        int n = 0;
        for (const auto& car : traffic().trafficCarsPool)
            n += car->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(TrafficSceneTest, TheSceneHoldsThePoolItsPlacesTheGatesAndThePopUp) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, GAME_TYPE::TWO_WAYS, 7);
    race.step();
    TrafficMaster& master = traffic();
    ASSERT_EQ(master.trafficCarsPool.size(), 50u);
    for (const auto& car : master.trafficCarsPool) {
        EXPECT_FALSE(car->activeSelf());
        EXPECT_EQ(car->transform()->parent()->gameObject()->name(), "Traffic");
    }
    // One spawn point in the middle of each lane, far ahead: forward ones right of the centre line,
    // a back one left of it.
    ASSERT_EQ(master.spawnPoints.size(), 3u);
    const float lanes[] = {-3.5f, 0.0f, 3.5f};
    for (std::size_t i = 0; i < master.spawnPoints.size(); ++i) {
        const glm::vec3 p = master.spawnPoints[i]->position();
        EXPECT_EQ(p.z, content::SPAWN_Z);
        EXPECT_FLOAT_EQ(p.x, lanes[i]);
        EXPECT_EQ(master.spawnPoints[i]
                          ->getComponent<Assets::Source::Game::Components::Base::BaseSpawnPoint>()
                          ->direction ==
                      Assets::Source::Game::Components::Base::BaseSpawnPoint::DIRECTION::BACK,
                  p.x < content::road::CENTRE_LINE_X);
    }
    ASSERT_TRUE(master.spawnZone);
    EXPECT_EQ(master.spawnZone->transform()->position().z, content::SPAWN_Z);
    EXPECT_NE(engine::findObject("DisableTrigger_Behind"), nullptr);
    EXPECT_NE(engine::findObject("DisableTrigger_Ahead"), nullptr);
    auto* popUp = Assets::Source::Game::Components::ScorePopUp::instance.get();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->transform()->parent()->gameObject()->name(), "RaceCanvas");
    EXPECT_TRUE(popUp->transform()->isRect());
    EXPECT_FALSE(popUp->scoreTextElement->gameObject()->activeSelf());

    // Close-pass zones meet only the player; traffic never meets the opposite lanes.
    const auto& world = race.service<engine::PhysicsWorld>();
    EXPECT_EQ(world.collisionMask(OvertakeTrigger::OVERTAKE_LAYER),
              engine::LayerMask::of(BasePlayerCar::PLAYER_LAYER));
    EXPECT_TRUE(world.getIgnoreLayerCollision(TrafficCar::TRAFFIC_LAYER,
                                              OppositeDirectionTrigger::OPPOSITE_LANE_LAYER));
    EXPECT_FALSE(world.getIgnoreLayerCollision(TrafficCar::TRAFFIC_LAYER, BasePlayerCar::PLAYER_LAYER));
    EXPECT_FALSE(world.getIgnoreLayerCollision(BasePlayerCar::PLAYER_LAYER,
                                               OppositeDirectionTrigger::OPPOSITE_LANE_LAYER));
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

// What the race report holds after `frames` of the autopilot on a two-way road.
Laneweaver::RaceReport autopilotRun(const std::function<void(engine::Runtime&)>& start, int frames) {
    engine::Runtime race{engine::Runtime::Options{0.0133}};
    start(race);
    race.run(frames);
    const Laneweaver::RaceReport report = Laneweaver::lastRaceReport();
    race.shutdown();
    return report;
}

TEST_F(TrafficSceneTest, TheAutopilotScoresClosePassesAndTheOppositeLaneAndTheSameRunComesTwice) {
    auto start = [this](engine::Runtime& race) { startRace(race, GAME_TYPE::TWO_WAYS, 7); };
    const Laneweaver::RaceReport first = autopilotRun(start, 3000);
    EXPECT_FALSE(first.crashed);
    EXPECT_GT(first.closeOvertakes, 0);
    EXPECT_EQ(first.overtakesScore % 200, 0);
    EXPECT_GT(first.oppositeDirTime, 10.0f);
    EXPECT_GT(first.highSpeedTime, 10.0f);
    EXPECT_GT(first.distanceTraveled, 1500);
    EXPECT_EQ(first.totalScore,
              first.distanceScore + first.overtakesScore + first.highSpeedScore + first.oppositeDirScore);

    const Laneweaver::RaceReport second = autopilotRun(start, 3000);
    EXPECT_EQ(second.totalScore, first.totalScore);
    EXPECT_EQ(second.distanceTraveled, first.distanceTraveled);
    EXPECT_EQ(second.closeOvertakes, first.closeOvertakes);
    EXPECT_EQ(second.overtakesScore, first.overtakesScore);
    EXPECT_EQ(second.highSpeedTime, first.highSpeedTime);
    EXPECT_EQ(second.oppositeDirTime, first.oppositeDirTime);
    EXPECT_EQ(second.realSpeed, first.realSpeed);
    EXPECT_EQ(second.crashed, first.crashed);
}

TEST_F(TrafficSceneTest, OnAOneWayRoadTheOppositeLanesScoreNothing) {
    auto start = [this](engine::Runtime& race) { startRace(race, GAME_TYPE::ONE_WAY, 3); };
    const Laneweaver::RaceReport report = autopilotRun(start, 3000);
    EXPECT_EQ(report.oppositeDirScore, 0);
    EXPECT_EQ(report.oppositeDirTime, 0.0f);
    EXPECT_GT(report.closeOvertakes, 0);
}

TEST_F(TrafficSceneTest, OncomingTrafficNeverSwitchesTheOppositeLaneState) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, GAME_TYPE::TWO_WAYS, 5, std::make_unique<HoldLine>(content::road::laneCentre(2)));
    int oncoming = 0;
    for (int frame = 0; frame < 3000 && RaceMaster::instance->IsGameOn(); ++frame) {
        race.step();
        for (const auto& car : traffic().trafficCarsPool)
            if (car->activeSelf() && car->getComponent<TrafficCar>()->IsDrivingBack()) ++oncoming;
    }
    EXPECT_GT(oncoming, 100); // frames × oncoming cars on the road
    EXPECT_EQ(RaceMaster::instance->OppositeDirTime(), 0.0f);
    race.shutdown();
}

TEST_F(TrafficSceneTest, TheOppositeLaneStateHoldsFromTileToTile) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
    ASSERT_TRUE(loaded.ok());
    containers().gameData.trafficPoolSize = 0; // nothing in the way
    containers().gameData.GameType(GAME_TYPE::TWO_WAYS);
    ASSERT_TRUE(race.startScene("race"));
    InputMaster::instance->installInput(std::make_unique<HoldLine>(content::road::laneCentre(0)));
    race.run(600); // in the lane and at speed
    RaceMaster& master = *RaceMaster::instance;
    ASSERT_GE(master.playerCarReference->RealDrivingSpeed(), 60.0f);
    const float before = master.OppositeDirTime();
    const int32_t distanceBefore = master.DistanceTraveled();
    race.run(1500); // 20 s, some twenty tiles
    ASSERT_GT(master.DistanceTraveled() - distanceBefore, 1000);
    // Only the few frames between one tile's trigger and the next are lost.
    EXPECT_GT(master.OppositeDirTime() - before, 0.96f * 1500 * float(raceFrame));
    race.shutdown();
}

TEST_F(TrafficSceneTest, OnceWarmARaceWithTrafficAllocatesNothing) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, GAME_TYPE::TWO_WAYS, 7);
    // Four seconds: the pool is made and parked in the first frame; the first cars come onto the road
    // about two seconds in (the engine's lists for bringing objects back grow once then).
    race.run(300);
    // The counter sees every thread: the clips still being made on their worker are not the race's,
    // nor is their arrival on the sound device at the end of the next frame.
    engine::ClipLibrary::finishPreparing();
    race.step();
    const int32_t passesBefore = RaceMaster::instance->CloseOvertakes();
    int activations = 0, returns = 0;
    std::vector<bool> wasActive(traffic().trafficCarsPool.size());
    testing_support::AllocationScope scope;
    // 53 s: a car comes onto the road every four seconds.
    for (int frame = 0; frame < 4000; ++frame) {
        race.step();
        for (std::size_t i = 0; i < wasActive.size(); ++i) {
            const bool active = traffic().trafficCarsPool[i]->activeSelf();
            activations += active && !wasActive[i];
            returns += !active && wasActive[i];
            wasActive[i] = active;
        }
    }
    EXPECT_EQ(scope.allocations(), 0u);
    // The frames did the work: cars came and went, and passes were scored and shown.
    EXPECT_GT(activations, 10);
    EXPECT_GT(returns, 10);
    EXPECT_GT(RaceMaster::instance->CloseOvertakes(), passesBefore + 3);
    EXPECT_FALSE(Laneweaver::lastRaceReport().crashed);
    race.shutdown();
}

} // namespace
} // namespace data_test

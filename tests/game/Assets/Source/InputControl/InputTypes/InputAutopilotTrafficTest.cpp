// The built-in driver among traffic: it leaves a lane that is about to meet a car, never moves into
// a car alongside, brakes when every lane meets traffic soon, likes the inner opposite lane of a
// two-way road and edges toward a car it passes.
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"

#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <utility>

namespace race_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::InputControl::InputTypes::InputAutopilot;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

class InputAutopilotTrafficTest : public RaceTest {
  protected:
    void SetUp() override {
        RaceTest::SetUp();
        gameData.translateSpeed = 4.0f; // the content's sideways speed
        gameData.tilesMoveSpeed = 50.0f;
        gameData.trafficPoolSize = 0;
    }
    // The player at x (lane 2 is x = 1.75), the traffic master and cars at the given places, all
    // started.
    void buildRoad(float playerX, std::initializer_list<glm::vec3> cars) {
        buildPlayer(playerX);
        TrafficMasterPtr master = buildTrafficMaster({});
        for (const glm::vec3& at : cars) {
            TrafficCar* car = buildTraffic(at).car;
            master->trafficCarsPool.emplace_back(car->gameObject());
        }
        step();
    }
    // One look at the road.
    void drive() { pilot.updateInput(); }

    using TrafficMasterPtr = Assets::Source::Game::Race::TrafficMaster*;
    InputAutopilot pilot;
};

TEST_F(InputAutopilotTrafficTest, ALaneAboutToMeetACarIsLeftForAFreeOne) {
    buildRoad(1.75f, {{1.75f, 0, 60}});
    drive();
    EXPECT_LT(pilot.laneTime(2), 2.0f); // 45 m at 22.7 m/s
    EXPECT_EQ(pilot.laneTime(3), INFINITY);
    EXPECT_NE(pilot.targetLane(), 2);
    EXPECT_EQ(pilot.getInput().driveInput, 1.0f);
    EXPECT_NE(pilot.getInput().steerInput, 0.0f);
    EXPECT_EQ(pilot.getInput().steerInput > 0.0f, pilot.targetLane() > 2);
}

TEST_F(InputAutopilotTrafficTest, ACarAlongsideKeepsTheDriverOutOfItsLane) {
    // Lane 3 has a car right beside the player at its speed; a slow car ahead in lane 2 is about to be
    // met; lane 1 is free.
    buildPlayer(1.75f);
    auto* master = buildTrafficMaster({});
    for (const auto& [at, speed] :
         {std::pair{glm::vec3(5.25f, 0, 10), 50.0f * 2.2f}, std::pair{glm::vec3(1.75f, 0, 100), 10.0f}})
        master->trafficCarsPool.emplace_back(buildTraffic(at, speed).car->gameObject());
    step();
    drive();
    EXPECT_LT(pilot.laneTime(2), 2.0f);
    EXPECT_LT(pilot.laneTime(3), 0.5f); // as soon as the car would be over there
    EXPECT_EQ(pilot.laneTime(1), INFINITY);
    EXPECT_EQ(pilot.targetLane(), 1); // the nearest free lane
    EXPECT_LT(pilot.getInput().steerInput, 0.0f);
}

TEST_F(InputAutopilotTrafficTest, WithEveryLaneAboutToMeetTrafficItBrakesDownToTheSpeedAhead) {
    buildRoad(1.75f, {{-5.25f, 0, 35}, {-1.75f, 0, 35}, {1.75f, 0, 35}, {5.25f, 0, 35}});
    drive();
    EXPECT_LT(pilot.laneTime(pilot.targetLane()), pilot.settings().brakeSeconds);
    EXPECT_EQ(pilot.getInput().driveInput, -1.0f);
    // Right behind them, closing in at less than a metre a second, it only lifts off.
    gameData.tilesMoveSpeed = 60.0f / 2.2f + 0.5f;
    for (const auto& car :
         TrafficMasterPtr(Assets::Source::Game::Race::TrafficMaster::instance.get())->trafficCarsPool)
        car->transform()->setPosition({car->transform()->position().x, 0, 15.2f});
    drive();
    EXPECT_LT(pilot.laneTime(pilot.targetLane()), pilot.settings().brakeSeconds);
    EXPECT_EQ(pilot.getInput().driveInput, 0.0f);
}

TEST_F(InputAutopilotTrafficTest, OnATwoWayRoadItSettlesInTheInnerOppositeLane) {
    gameData.GameType(GAME_TYPE::TWO_WAYS);
    buildRoad(1.75f, {});
    drive();
    EXPECT_EQ(pilot.targetLane(), 1); // x = -1.75
    EXPECT_LT(pilot.getInput().steerInput, 0.0f);
    // On a one-way road every free lane is as good: it stays.
    gameData.GameType(GAME_TYPE::ONE_WAY);
    InputAutopilot oneWay;
    oneWay.updateInput();
    EXPECT_EQ(oneWay.targetLane(), 2);
    EXPECT_EQ(oneWay.getInput().steerInput, 0.0f);
}

// Three lanes, the left one oncoming: oncoming cars show only a couple of seconds before they
// arrive, so the driver keeps to the opposite lane only while the middle lane (the way back) is free
// or holds a car it could still slot in behind.
TEST_F(InputAutopilotTrafficTest, OnAThreeLaneTwoWayRoadTheOppositeLaneIsKeptOnlyWithAWayBack) {
    gameData.GameType(GAME_TYPE::TWO_WAYS);
    gameData.brakingAmplifierValue = 16.0f; // the content's braking
    struct Case {
        const char* name;
        float carZ; // a car at 60 display units in the middle lane, this far up the road
        bool keepsTheOppositeLane;
    };
    for (const Case& c :
         {Case{"nothing in the way back", 2000.0f, true}, Case{"a car far up the way back", 200.0f, true},
          Case{"a car met in two seconds in the way back", 60.2f, false}}) {
        SCOPED_TRACE(c.name);
        buildRoad(-3.5f, {{0.0f, 0, c.carZ}});
        InputAutopilot driver({.laneWidth = 3.5f, .laneCount = 3, .oncomingBelowX = -1.75f});
        driver.updateInput();
        EXPECT_EQ(driver.targetLane() == 0, c.keepsTheOppositeLane) << driver.targetLane();
        EXPECT_EQ(driver.getInput().steerInput > 0.0f, !c.keepsTheOppositeLane);
        engine::destroyImmediate(race->gameObject());
        engine::destroyImmediate(player->gameObject());
        engine::destroyImmediate(Assets::Source::Game::Race::TrafficMaster::instance->gameObject());
        step();
    }
}

TEST_F(InputAutopilotTrafficTest, PassingACarInTheNextLaneItEdgesTowardItButStaysClear) {
    // A car in lane 3 twelve metres ahead: met in about half a second. Traffic cars draw their lane
    // changes at random every frame: the car's move is set by the case, not left to the draws.
    struct Case {
        const char* name;
        bool carMovesInward; // it has started a move toward the player's lane
    };
    for (const Case& c :
         {Case{"the car keeps its lane", false}, Case{"the car moves toward the player", true}}) {
        SCOPED_TRACE(c.name);
        engine::Random::setSeed(7);
        buildRoad(1.75f, {{5.25f, 0, 22}});
        auto* master = TrafficMasterPtr(Assets::Source::Game::Race::TrafficMaster::instance.get());
        TrafficCar* car = master->trafficCarsPool.front()->getComponent<TrafficCar>();
        // The seed is one whose first frame starts no move.
        ASSERT_FALSE(car->IsChangingLane());
        if (c.carMovesInward) car->ChangeLane();
        InputAutopilot driver; // fresh for each case
        driver.updateInput();
        EXPECT_EQ(driver.targetLane(), 2);
        if (c.carMovesInward) {
            // No edging toward a car on its way over: the driver keeps to its lane's centre.
            EXPECT_FLOAT_EQ(driver.targetX(), 1.75f);
            EXPECT_LE(driver.getInput().steerInput, 0.0f);
        } else {
            const float gap = (5.25f - 0.9f) - (driver.targetX() + 0.9f); // side to side
            EXPECT_GT(driver.targetX(), 1.75f);
            EXPECT_NEAR(gap, driver.settings().closePassGap, 1e-3f);
            EXPECT_GT(driver.getInput().steerInput, 0.0f);
            // Close enough for the car's close-pass zone (1.5 m beyond its side).
            EXPECT_LT(gap, 1.5f);
        }
        engine::destroyImmediate(race->gameObject());
        engine::destroyImmediate(player->gameObject());
        engine::destroyImmediate(master->gameObject());
        step();
    }
}

} // namespace
} // namespace race_test

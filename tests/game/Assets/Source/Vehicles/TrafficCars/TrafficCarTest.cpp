// The traffic car: its speed units and motion, sideways moves, speed control behind obstacles, and
// what a contact does (a hit, a crash, a crash between traffic cars), up to its way back to the pool.
#include "game/Assets/Source/Game/RaceTestSupport/EventLog.h"
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace race_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;
using engine::LogLevel;

class TrafficCarTest : public RaceTest {
  protected:
    static float x(const TrafficCar* car) { return car->transform()->position().x; }
    static float z(const TrafficCar* car) { return car->transform()->position().z; }
    // A static body on the traffic layer, for the obstacle rays.
    engine::GameObject* blocker(glm::vec3 at) {
        engine::GameObject* g = engine::GameObject::create("Blocker");
        g->setLayer(TrafficCar::TRAFFIC_LAYER);
        g->transform()->setPosition(at);
        g->addComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.0f};
        return g;
    }
    // A car driving head-on: placed on a back spawn point of a two-way road once it has started.
    void driveHeadOn(TrafficCar* car) {
        gameData.GameType(GAME_TYPE::TWO_WAYS);
        engine::Transform* point = buildSpawnPoint({-1.75f, 0, 185}, true);
        step(); // the spawn point takes its direction
        car->setSpawnReference(point);
    }
};

TEST_F(TrafficCarTest, ACarSetAt60DrivesAt27RawAndDriftsBackAtTheRoadSpeedLess) {
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer();
    TrafficCar* car = buildTraffic({5.25f, 0, 100}).car;
    step();
    EXPECT_NEAR(car->InitialRealDrivingSpeed(), 27.2727f, 1e-3f);
    EXPECT_NEAR(car->MovingPosValue(), 2.7273f, 1e-3f);
    EXPECT_NEAR(car->drivingSpeed, 27.2727f * 2.5f, 1e-3f);
    // The first step of speed-up ends a little above the cruising speed, and there it stays.
    const float start = z(car);
    seconds(2.0);
    EXPECT_NEAR((start - z(car)) / 2.0f, 2.73f, 0.1f);
    EXPECT_GT(car->CurrentRawDrivingSpeed(), car->InitialRealDrivingSpeed());
    EXPECT_LT(car->CurrentRawDrivingSpeed(),
              car->InitialRealDrivingSpeed() + 5.0f * float(frameTime) + 1e-4f);
    EXPECT_EQ(car->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TrafficCarTest, RandomSpeedsStayWithinTenPercent) {
    buildPlayer();
    engine::Random::setSeed(5);
    float lowest = INFINITY, highest = 0.0f;
    std::set<float> speeds;
    for (int i = 0; i < 20; ++i) {
        TrafficCar* car = buildTraffic({5.25f, 0, 100.0f + 10.0f * float(i)}).car;
        car->isDrivingSpeedRandom = true;
        step();
        const float v = car->InitialRealDrivingSpeed();
        EXPECT_GE(v, 0.9f * 27.2727f - 1e-3f);
        EXPECT_LE(v, 1.1f * 27.2727f + 1e-3f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        speeds.insert(v);
    }
    // Spread over the range, each car its own speed.
    EXPECT_LT(lowest, 0.95f * 27.2727f);
    EXPECT_GT(highest, 1.05f * 27.2727f);
    EXPECT_GE(speeds.size(), 18u);
    // Without the variation every car cruises at exactly its configured speed.
    TrafficCar* plain = buildTraffic({5.25f, 0, 400}).car;
    step();
    EXPECT_FLOAT_EQ(plain->InitialRealDrivingSpeed(), 60.0f / 2.2f);
}

TEST_F(TrafficCarTest, SideMovesGoInwardAtTheRoadsSides) {
    buildPlayer(-20.0f); // far from every car, so no ray sees it
    const struct {
        float x;
        float target;
    } cases[] = {{5.2f, 4.45f}, {5.0f, 4.25f}, {-5.0f, -4.25f}, {-5.2f, -4.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        gameData.tilesMoveSpeed = 60.0f / 2.2f; // the car keeps its place along the road
        TrafficCar* car = buildTraffic({c.x, 0, 100}).car;
        step();
        for (int draw = 0; draw < 10; ++draw) { // never a matter of chance
            engine::Random::setSeed(std::uint64_t(draw));
            car->ChangeLane();
            EXPECT_FLOAT_EQ(car->NewPositionX(), c.target);
        }
        seconds(1.0);
        EXPECT_NEAR(std::fabs(x(car) - c.x), 0.3f, 0.01f); // 0.3 m per second
        int frames = 0;
        while (car->IsLaneChangingInProgress() && frames++ < 300)
            step();
        EXPECT_NEAR(x(car), c.target, 0.3f * float(frameTime) + 1e-4f);
        engine::destroyImmediate(car->gameObject());
    }
}

TEST_F(TrafficCarTest, AMoveBeyondTheOuterLaneIsCancelledWithoutMoving) {
    buildPlayer(-20.0f);
    gameData.tilesMoveSpeed = 60.0f / 2.2f;
    TrafficCar* car = buildTraffic({4.6f, 0, 100}).car;
    step();
    // A draw toward +x: 4.6 + 0.75 lies beyond 5.25.
    std::uint64_t seed = 0;
    for (;; ++seed) {
        engine::Random::setSeed(seed);
        if (engine::Random::range(0, 2) == 1) break;
    }
    engine::Random::setSeed(seed);
    car->ChangeLane();
    EXPECT_FLOAT_EQ(car->NewPositionX(), 5.35f);
    ASSERT_TRUE(car->IsChangingLane());
    step();
    EXPECT_FALSE(car->IsLaneChangingInProgress());
    EXPECT_FLOAT_EQ(x(car), 4.6f);
}

TEST_F(TrafficCarTest, AHeadOnCarFacesThePlayerClosesInFastAndNeverMovesSideways) {
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer(5.0f);
    TrafficCar* car = buildTraffic({-1.75f, 0, 150}).car;
    driveHeadOn(car);
    ASSERT_TRUE(car->IsDrivingBack());
    step();
    // Road speed plus half the car's own.
    EXPECT_NEAR(car->MovingPosValue(), 30.0f + 0.5f * car->CurrentRawDrivingSpeed(), 0.05f);
    EXPECT_NEAR(glm::length(car->transform()->forward() - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    car->ChangeLane();
    seconds(1.0);
    EXPECT_FLOAT_EQ(x(car), -1.75f);
    car->useSameSpeedForBackDrive = true;
    step();
    EXPECT_NEAR(car->MovingPosValue(), 30.0f + car->CurrentRawDrivingSpeed(), 1e-3f);
}

// The player's raw speed is 30 (75 on the contact scale); the car's cruising speed is given raw.
TEST_F(TrafficCarTest, AContactIsAHitWithinTheAllowedSpeedDifferenceAndACrashBeyondItOrHeadOn) {
    const struct {
        const char* name;
        float carRaw;
        bool headOn;
        bool crash;
    } cases[] = {
        {"difference 7.5", 27.0f, false, false},
        {"difference 12.5", 25.0f, false, true},
        {"head-on, same speed", 30.0f, true, true},
        {"head-on, difference 7.5", 27.0f, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameData.tilesMoveSpeed = 30.0f;
        buildPlayer();
        TrafficParts parts = buildTraffic({-1.75f, 0, 60}, c.carRaw * 2.2f);
        TrafficCar* car = parts.car;
        if (c.headOn) driveHeadOn(car);
        step();
        EventLog heard;
        car->transform()->setPosition({0, 0, 12}); // onto the player's car
        step();
        EXPECT_EQ(heard.accidents, c.crash ? 1 : 0);
        EXPECT_EQ(heard.hits, c.crash ? 0 : 1);
        // A crash stops the player's car (its slide back); the traffic car drives on unharmed.
        EXPECT_EQ(player->IsControllable(), !c.crash);
        EXPECT_EQ(car->isCarAlive, c.crash);
        if (!c.crash) {
            EXPECT_FALSE(parts.zone->activeSelf());
            EXPECT_FALSE(parts.brakeLights->activeSelf());
        }
        for (auto* g : {race->gameObject(), player->gameObject(), car->gameObject()})
            engine::destroyImmediate(g);
    }
}

// Through the real event: two cars crashing into the player in the same frame (one from behind its
// speed difference, one head-on) each raise onAccident; the race master stops the trackers at once
// and the race two seconds after the first, the car slides back at the speed the last one gave.
TEST_F(TrafficCarTest, TwoCrashesInOneFrameEndTheRaceOnceTwoSecondsLater) {
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer();
    TrafficCar* slow = buildTraffic({-1.75f, 0, 60}, 20.0f * 2.2f).car; // 75 against 50
    TrafficCar* oncoming = buildTraffic({-1.75f, 0, 90}, 27.0f * 2.2f).car;
    driveHeadOn(oncoming);
    step();
    ASSERT_TRUE(race->IsGameOn());
    EventLog heard;
    slow->transform()->setPosition({0, 0, 12});
    oncoming->transform()->setPosition({0, 0, 8});
    step();
    EXPECT_EQ(heard.accidents, 2);
    EXPECT_EQ(heard.hits, 0);
    EXPECT_FALSE(race->AreTrackersOn());
    EXPECT_FALSE(player->IsControllable());
    EXPECT_EQ(log.count(LogLevel::INFO, "<b><color=red>Game over!</color></b>"), 2u);
    // Sliding back at 3 + the world speed of the car handled last (as it was in the crash frame:
    // the cars' speeds have moved on a little since).
    const float z = player->transform()->position().z;
    step();
    const float slide = (z - player->transform()->position().z) / float(frameTime);
    EXPECT_TRUE(std::fabs(slide - (3.0f + slow->MovingPosValue())) < 0.5f ||
                std::fabs(slide - (3.0f + oncoming->MovingPosValue())) < 0.5f)
        << slide << " " << slow->MovingPosValue() << " " << oncoming->MovingPosValue();
    step(int(2.0 / frameTime) - 3);
    EXPECT_TRUE(race->IsGameOn());
    step(2);
    EXPECT_FALSE(race->IsGameOn());
}

TEST_F(TrafficCarTest, AKnockedOutCarIsHitAgainOnlyWhenTheContactIsFatal) {
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer();
    TrafficCar* car = buildTraffic({-1.75f, 0, 60}, 27.0f * 2.2f).car;
    step();
    EventLog heard;
    car->transform()->setPosition({0, 0, 12});
    step();
    ASSERT_EQ(heard.hits, 1);
    ASSERT_FALSE(car->isCarAlive);
    // Out and in again: a knocked-out car's contact within the speed difference does nothing.
    car->transform()->setPosition({-1.75f, 0, 60});
    step();
    car->transform()->setPosition({0, 0, 12});
    step();
    EXPECT_EQ(heard.hits, 1);
    EXPECT_EQ(heard.accidents, 0);
    EXPECT_TRUE(player->IsControllable());
    // Faster now: the same contact ends the race.
    car->transform()->setPosition({-1.75f, 0, 60});
    gameData.tilesMoveSpeed = 40.0f;
    step();
    car->transform()->setPosition({0, 0, 12});
    step();
    EXPECT_EQ(heard.accidents, 1);
    EXPECT_FALSE(player->IsControllable());
}

TEST_F(TrafficCarTest, AKnockedOutCarBlinksBrakesToAStandAndReturnsToThePoolAFreshCarThreeSecondsLater) {
    gameData.tilesMoveSpeed = 30.0f;
    gameData.trafficPoolSize = 0;
    buildPlayer();
    engine::Transform* point = buildSpawnPoint({5.25f, 0, 185}, false);
    buildTrafficMaster({point});
    TrafficParts parts = buildTraffic({-1.75f, 0, 60}, 27.0f * 2.2f);
    TrafficCar* car = parts.car;
    step();
    const float cruising = car->InitialRealDrivingSpeed();
    car->transform()->setPosition({0, 0, 12});
    step();
    ASSERT_FALSE(car->isCarAlive);
    // The systems (the turn lights with them) go off, then blink every quarter second and end on
    // after two seconds; the turn lights' own blinking switches them every half second.
    EXPECT_FALSE(parts.zone->activeSelf());
    EXPECT_FALSE(parts.leftTurn->activeSelf());
    seconds(0.26);
    EXPECT_TRUE(parts.zone->activeSelf());
    EXPECT_TRUE(parts.leftTurn->activeSelf());
    EXPECT_TRUE(parts.rightTurn->activeSelf());
    seconds(0.25);
    EXPECT_FALSE(parts.zone->activeSelf());
    EXPECT_FALSE(parts.leftTurn->activeSelf());
    seconds(1.0);
    // Braking at 30 per second: standing by now, a hair below zero at most, and it stays there.
    EXPECT_LE(car->CurrentRawDrivingSpeed(), 0.0f);
    EXPECT_GT(car->CurrentRawDrivingSpeed(), -30.0f * float(frameTime));
    const float standing = car->CurrentRawDrivingSpeed();
    seconds(0.6);
    EXPECT_EQ(car->CurrentRawDrivingSpeed(), standing);
    EXPECT_TRUE(parts.zone->activeSelf()); // the blinking ended on
    EXPECT_TRUE(car->gameObject()->activeSelf());

    seconds(0.9); // 3.0 s after the hit, give or take a frame
    step(2);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_EQ(car->transform()->position(), point->position());
    // A fresh car: alive, at its cruising speed, no braking, no sideways move, systems as at its
    // first start (turn lights off), no routine left.
    EXPECT_TRUE(car->isCarAlive);
    EXPECT_EQ(car->CurrentRawDrivingSpeed(), cruising);
    EXPECT_FALSE(car->IsBraking());
    EXPECT_FALSE(car->IsChangingLane());
    EXPECT_FALSE(car->IsLaneChangingInProgress());
    EXPECT_TRUE(parts.zone->activeSelf());
    EXPECT_TRUE(parts.brakeLights->activeSelf());
    EXPECT_FALSE(parts.leftTurn->activeSelf());
    EXPECT_FALSE(parts.rightTurn->activeSelf());
    EXPECT_EQ(runtime.routines().runningFor(*car), 0u);
    // Back on the road it drives like any fresh car.
    car->gameObject()->setActive(true);
    seconds(0.5);
    EXPECT_TRUE(car->isCarAlive);
    EXPECT_GT(car->CurrentRawDrivingSpeed(), 0.99f * cruising);
    EXPECT_FALSE(parts.brakeLights->activeSelf());
}

TEST_F(TrafficCarTest, TwoTrafficCarsThatTouchBothCrashAndRaiseNothing) {
    buildPlayer(-20.0f);
    TrafficCar* a = buildTraffic({1.75f, 0, 100}).car;
    TrafficCar* b = buildTraffic({1.75f, 0, 130}).car;
    step();
    EventLog heard;
    b->transform()->setPosition({1.75f, 0, 102});
    step();
    EXPECT_FALSE(a->isCarAlive);
    EXPECT_FALSE(b->isCarAlive);
    EXPECT_EQ(heard.hits + heard.accidents, 0);
}

TEST_F(TrafficCarTest, ACarBrakesBehindAnObstacleUnlessOneIsBehindItAtCruisingSpeed) {
    gameData.tilesMoveSpeed = 60.0f / 2.2f; // the car keeps its place along the road while cruising
    buildPlayer(-20.0f);
    TrafficParts parts = buildTraffic({1.75f, 0, 100});
    TrafficCar* car = parts.car;
    engine::GameObject* ahead = blocker({1.75f, 0, 110});
    step(3); // rays every second frame
    EXPECT_TRUE(car->IsObstacleInFront());
    EXPECT_TRUE(car->IsBraking());
    EXPECT_TRUE(parts.brakeLights->activeSelf());
    const float before = car->CurrentRawDrivingSpeed();
    step(6);
    EXPECT_NEAR(before - car->CurrentRawDrivingSpeed(), 30.0f * 6.0f * float(frameTime), 1e-3f);

    // An obstacle behind a car at or below its cruising speed ends the braking, front or not.
    blocker({1.75f, 0, car->transform()->position().z - 8.0f});
    ahead->transform()->setPosition({1.75f, 0, car->transform()->position().z + 8.0f});
    step(3);
    EXPECT_TRUE(car->IsObstacleInFront());
    EXPECT_TRUE(car->IsObstacleBehind());
    EXPECT_FALSE(car->IsBraking());
    EXPECT_FALSE(parts.brakeLights->activeSelf());
}

TEST_F(TrafficCarTest, ThePlayerInTheOvertakeZoneOnlyScoresAndNeverTouchesTheCar) {
    buildPlayer(2.6f); // clear of the body (to 0.9), inside the zone (to 2.4)
    gameData.tilesMoveSpeed = 30.0f;
    TrafficCar* car = buildTraffic({0, 0, 60}).car;
    step();
    EventLog heard;
    car->transform()->setPosition({0, 0, 11});
    step();
    EXPECT_TRUE(heard.overtakes.empty()); // beside the car: the pass is under way
    car->transform()->setPosition({0, 0, 0});
    step();
    car->transform()->setPosition({0, 0, -10});
    step(); // past it
    EXPECT_EQ(heard.overtakes, std::vector<int32_t>{200});
    EXPECT_EQ(heard.hits + heard.accidents, 0);
    EXPECT_TRUE(car->isCarAlive);
}

TEST_F(TrafficCarTest, MissingLightsAreReportedAndTheCarStillDrives) {
    buildPlayer(-20.0f);
    gameData.tilesMoveSpeed = 30.0f;
    TrafficParts parts = buildTraffic({1.75f, 0, 100});
    parts.car->carBrakeLights = nullptr;
    parts.car->carLeftTurnLight = nullptr;
    step(10);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Car lights array is null"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Car turn lights are null"), 1u);
    EXPECT_LT(z(parts.car), 100.0f);
}

TEST_F(TrafficCarTest, NothingMovesOnceTheRaceIsOver) {
    buildPlayer(-20.0f);
    gameData.tilesMoveSpeed = 30.0f;
    TrafficCar* car = buildTraffic({1.75f, 0, 100}).car;
    step();
    race->SetGameOver();
    const glm::vec3 at = car->transform()->position();
    seconds(1.0);
    EXPECT_EQ(car->transform()->position(), at);
}

} // namespace
} // namespace race_test

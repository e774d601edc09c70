// The traffic pool: made once in the first frame, spawning gated by the player's speed, the timer
// and the spawn zone, and cars put back by the disable triggers and after their accidents.
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"

#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/Game/Components/DisableTrigger.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>
#include <set>

namespace race_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Race::TrafficMaster;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;
using engine::LogLevel;

// Each test sets the road speed and the spawn delay it needs, calls buildRace and then steps
// frames, watching the master through its pool and its timer. The spawn points stay in a member so
// that a test can compare where a parked car stands with where the points are.
class TrafficMasterTest : public RaceTest {
  protected:
    // The seed is fixed because the tests lean on random picks, such as both templates turning up
    // among ten cars, and must give the same picks on each run. The two templates are in place
    // before a traffic master exists, since the pool is made from them in its first frame.
    void SetUp() override {
        RaceTest::SetUp();
        engine::Random::setSeed(11);
        gameData.GameType(GAME_TYPE::TWO_WAYS);
        traffic.trafficCars = {buildTraffic({}, 60.0f, true, "Traffic_A").car->gameObject(),
                               buildTraffic({}, 60.0f, true, "Traffic_B").car->gameObject()};
    }
    // The player, two forward and two back spawn points 100 m ahead, a disable trigger behind and
    // the traffic master.
    TrafficMaster* buildRace(int poolSize, bool withZone = true) {
        // The pool size must be set before the first step, which makes the pool; the master itself
        // is built last, once its points exist.
        gameData.trafficPoolSize = poolSize;
        buildPlayer(-20.0f); // beside the road: no car ever meets it
        // Positive x holds the forward points and negative x the back ones, so a test can read a
        // point's direction from the sign of its x.
        for (float x : {1.75f, 5.25f})
            points.push_back(buildSpawnPoint({x, 0, 100}, false));
        for (float x : {-1.75f, -5.25f})
            points.push_back(buildSpawnPoint({x, 0, 100}, true));
        engine::GameObject* gate = engine::GameObject::create("DisableTrigger");
        gate->transform()->setPosition({0, 1, -25});
        gate->addComponent<engine::BoxCollider>()->size = {30, 4, 2};
        gate->addComponent<Assets::Source::Game::Components::DisableTrigger>();
        return buildTrafficMaster(points, withZone);
    }
    static int activeCount(const TrafficMaster& master) {
        int n = 0;
        for (const auto& car : master.trafficCarsPool)
            n += car->activeSelf() ? 1 : 0;
        return n;
    }
    // The frames, from now, in which the spawn timer starts over (an attempt was made).
    std::vector<int> attemptFrames(const TrafficMaster& master, int frames) {
        // An attempt shows as a rise of the timer from one frame to the next; a timer that runs
        // down or holds adds nothing. The frames are counted from the call, so a restart in the
        // first step is frame 0.
        std::vector<int> out;
        float last = master.SpawnDelayTimer();
        for (int f = 0; f < frames; ++f) {
            step();
            if (master.SpawnDelayTimer() > last) out.push_back(f);
            last = master.SpawnDelayTimer();
        }
        return out;
    }
    std::vector<engine::Transform*> points;
};

TEST_F(TrafficMasterTest, ThePoolIsMadeInTheFirstFrameParkedOnTheSpawnPoints) {
    Assets::Source::Containers::ContainerMaster* containers = nullptr;
    {
        engine::Runtime::Batch batch(runtime); // wired before it wakes, as a scene builder does
        engine::GameObject* groups = engine::GameObject::create("Containers");
        containers = groups->addComponent<Assets::Source::Containers::ContainerMaster>();
        // Loops over the addresses of the container slots, so that each one is given a group
        // object of its own.
        for (auto* slot : {&containers->triggersContainer, &containers->spawnPointsContainer,
                           &containers->trafficContainer, &containers->tilesContainer}) {
            engine::GameObject* g = engine::GameObject::create("Group");
            g->transform()->setParent(groups->transform(), false);
            *slot = g->transform();
        }
    }
    gameData.tilesMoveSpeed = 10.0f; // below the spawning speed
    TrafficMaster* master = buildRace(10);
    step();
    ASSERT_TRUE(master->IsPoolCreated());
    ASSERT_EQ(master->trafficCarsPool.size(), 10u);
    std::set<std::string> templatesUsed;
    for (std::size_t i = 0; i < 10; ++i) {
        engine::GameObject* car = master->trafficCarsPool[i].get();
        SCOPED_TRACE(car->name());
        const std::string suffix = "(Clone) " + std::to_string(i);
        // Keeps the subtractions below from wrapping round on a name shorter than the suffix. For
        // car 3 the suffix is "(Clone) 3", so "Traffic_A(Clone) 3" leaves "Traffic_A".
        ASSERT_GT(car->name().size(), suffix.size());
        EXPECT_EQ(car->name().substr(car->name().size() - suffix.size()), suffix);
        templatesUsed.insert(car->name().substr(0, car->name().size() - suffix.size()));
        EXPECT_FALSE(car->activeSelf());
        EXPECT_EQ(car->transform()->parent(), containers->trafficContainer.get());
        // A parked car has no rotation whichever way it will drive; its direction is read from
        // IsDrivingBack further down.
        EXPECT_EQ(car->transform()->rotation(), glm::quat(1, 0, 0, 0));
        // On a spawn point, facing the way that point sends it.
        auto point = std::find_if(points.begin(), points.end(), [&](engine::Transform* p) {
            // Exact comparison works here because a parked car has not moved since it was put on
            // its point.
            return p->position() == car->transform()->position();
        });
        ASSERT_NE(point, points.end());
        EXPECT_EQ(car->getComponent<TrafficCar>()->IsDrivingBack(), (*point)->position().x < 0);
    }
    EXPECT_EQ(templatesUsed, (std::set<std::string>{"Traffic_A", "Traffic_B"}));
    step(100);
    EXPECT_EQ(activeCount(*master), 0);
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

TEST_F(TrafficMasterTest, SpawningWaitsForTheStartSpeedThenTriesEveryThreeSecondsTheFirstAtOnce) {
    // The dashboard shows 2.2 times this speed: 22 gives 48.4 and 23 gives 50.6, so the two values
    // stand on either side of the starting speed.
    gameData.tilesMoveSpeed = 22.0f; // dashboard 48
    TrafficMaster* master = buildRace(5);
    step(300);
    EXPECT_FALSE(master->GlobalSpawnPermission());
    EXPECT_EQ(activeCount(*master), 0);
    EXPECT_TRUE(attemptFrames(*master, 120).empty());

    gameData.tilesMoveSpeed = 23.0f; // dashboard 50
    // At 60 frames a second three seconds are 180 frames, so attempts fall near frames 0, 180, 360
    // and 540; the next, near 720, lies outside the 600. One frame of slack allows for the
    // rounding of the summed frame times.
    const std::vector<int> attempts = attemptFrames(*master, 600);
    ASSERT_EQ(attempts.size(), 4u);
    EXPECT_EQ(attempts[0], 0);
    for (std::size_t i = 1; i < attempts.size(); ++i)
        EXPECT_NEAR(attempts[i] - attempts[i - 1], 180, 1);
    EXPECT_GE(activeCount(*master), 1);

    // Slower again: the timer holds.
    gameData.tilesMoveSpeed = 22.0f;
    // 400 frames are longer than two full delays, so a timer still running would have started over
    // within them.
    EXPECT_TRUE(attemptFrames(*master, 400).empty());
    // And nothing at all once the race is over.
    gameData.tilesMoveSpeed = 23.0f;
    // The speed is back above the start value first, which leaves the end of the race as the only
    // thing holding the spawning.
    race->SetGameOver();
    const int before = activeCount(*master);
    EXPECT_TRUE(attemptFrames(*master, 400).empty());
    EXPECT_EQ(activeCount(*master), before);
}

TEST_F(TrafficMasterTest, ABusySpawnZoneHoldsEveryCarBack) {
    gameData.tilesMoveSpeed = 30.0f;
    // A delay of 0.1 s is six frames, so the three seconds below have room for about thirty
    // attempts, and the half second after the zone clears for about five.
    gameData.spawnDelayTimer = 0.1f;
    TrafficMaster* master = buildRace(5);
    // A traffic body standing 4 m from the zone.
    engine::GameObject* parked = engine::GameObject::create("Parked");
    // The layer and a collider are enough to make the zone busy; this object has no TrafficCar
    // component.
    parked->setLayer(TrafficCar::TRAFFIC_LAYER);
    parked->transform()->setPosition({0, 0.5f, 181});
    parked->addComponent<engine::BoxCollider>()->size = {1, 1, 1};
    seconds(3.0);
    EXPECT_EQ(activeCount(*master), 0);
    // Removed at once, so the zone can find itself empty during the steps that follow.
    engine::destroyImmediate(parked);
    seconds(0.5);
    EXPECT_GE(activeCount(*master), 1);
}

TEST_F(TrafficMasterTest, AnAttemptThatPicksACarOnTheRoadDoesNothing) {
    gameData.tilesMoveSpeed = 30.0f;
    gameData.spawnDelayTimer = 0.05f;
    // Built without a spawn zone, so an attempt that sends nothing out can only be due to the car
    // it picked.
    TrafficMaster* master = buildRace(50, false);
    step();
    // 49 cars far down the road, one idle.
    for (std::size_t i = 1; i < 50; ++i) {
        // They stand 10 m apart, from z 5010 to 5490, which leaves 5.6 m between cars 4.4 m long.
        // Car 0 is left as the one that can still be sent out.
        master->trafficCarsPool[i]->setActive(true);
        master->trafficCarsPool[i]->transform()->setPosition({1.75f, 0, 5000.0f + 10.0f * float(i)});
    }
    int attempts = 0;
    // Steps one frame at a time so that the loop ends in the very frame car 0 goes out. The limit
    // of 2000 attempts ends it as a failure if the car is not picked.
    while (!master->trafficCarsPool[0]->activeSelf() && attempts < 2000) {
        attempts += static_cast<int>(attemptFrames(*master, 1).size());
        // Checked after each frame: a pick that lands on a car already out must neither add a car
        // nor take one away, so the count is 49 until car 0 leaves and 50 then.
        ASSERT_EQ(activeCount(*master), master->trafficCarsPool[0]->activeSelf() ? 50 : 49);
    }
    EXPECT_TRUE(master->trafficCarsPool[0]->activeSelf());
    EXPECT_GT(attempts, 1); // one in fifty picks the idle car
}

TEST_F(TrafficMasterTest, CarsGoBackThroughTheDisableTriggerAndComeAgainWithTheSameFiftyObjects) {
    gameData.tilesMoveSpeed = 50.0f;
    TrafficMaster* master = buildRace(50);
    step();
    // A copy of the handles, compared with the master's own list at the end; a car replaced, added
    // or dropped on the way would make the two differ.
    const std::vector<engine::Handle<engine::GameObject>> pool = master->trafficCarsPool;
    ASSERT_EQ(pool.size(), 50u);
    // Where a car put back stands: on one of the spawn points, exactly.
    auto onASpawnPoint = [&](glm::vec3 at) {
        for (const engine::Transform* p : points)
            if (glm::length(p->position() - at) < 1e-3f) return true;
        return false;
    };
    // State at the end of the previous frame. Starts and returns are found by comparing it with
    // the current frame, so it is updated only after both checks.
    std::vector<bool> wasActive(pool.size(), false);
    std::vector<bool> wasBack(pool.size(), false);
    int activations = 0, returns = 0, turnedRound = 0;
    for (int f = 0; f < 60 * 90; ++f) {
        step();
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const bool active = pool[i]->activeSelf();
            const bool back = pool[i]->getComponent<TrafficCar>()->IsDrivingBack();
            if (active && !wasActive[i]) ++activations;
            if (!active && wasActive[i]) {
                ++returns;
                const glm::vec3 at = pool[i]->transform()->position();
                EXPECT_TRUE(onASpawnPoint(at)) << at.x << ", " << at.z;
                // A new direction is taken as the car is put back, so the flag of the previous
                // frame still tells which way it drove on the road.
                if (back != wasBack[i]) ++turnedRound;
            }
            wasActive[i] = active;
            wasBack[i] = back;
        }
    }
    EXPECT_EQ(master->trafficCarsPool, pool); // the same objects, never more, never fewer
    // 90 seconds at one attempt every three seconds give about thirty attempts. Picks of cars
    // already out lower the number of starts, and cars still on the road at the end lower the
    // returns further.
    EXPECT_GT(activations, 20);
    EXPECT_GT(returns, 15);
    EXPECT_GT(turnedRound, 0); // a car may come back on a spawn point of the other direction
}

TEST_F(TrafficMasterTest, PuttingBackAnIdleCarDoesNothing) {
    // Too slow for spawning, so the step makes the pool and leaves its cars parked.
    gameData.tilesMoveSpeed = 10.0f;
    TrafficMaster* master = buildRace(3);
    step();
    engine::GameObject* car = master->trafficCarsPool[0].get();
    // Not one of the spawn points, so a reset that moved the idle car would show.
    car->transform()->setPosition({0, 0, 50});
    master->resetCar(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform()->position(), glm::vec3(0, 0, 50));
    // A null car is accepted and ignored.
    master->resetCar(nullptr);
    // An active one goes back onto a spawn point, its collider on.
    car->setActive(true);
    // Switched off by hand, so that finding it on afterwards proves the reset did it.
    car->getComponent<engine::BoxCollider>()->setEnabled(false);
    master->resetCar(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(car->getComponent<engine::BoxCollider>()->enabled());
    // The spawn points all have z 100, so the check holds whichever one is picked.
    EXPECT_EQ(car->transform()->position().z, 100.0f);
}

TEST_F(TrafficMasterTest, WithoutSpawnPointsOrTemplatesThereIsNoTrafficAndTheRaceGoesOn) {
    gameData.trafficPoolSize = 10;
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer();
    TrafficMaster* master = buildTrafficMaster({});
    seconds(5.0);
    // Exactly one message over five seconds: the missing points are reported once and not in each
    // frame.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Forward Spawn points list is null"), 1u);
    EXPECT_TRUE(master->trafficCarsPool.empty());

    // The first master has to go before the next is built, because a second one is destroyed while
    // the first lives.
    engine::destroyImmediate(master->gameObject());
    traffic.trafficCars.clear();
    // A forward point is supplied this time, so the empty template list is what stops the pool.
    master = buildTrafficMaster({buildSpawnPoint({0, 0, 100}, false)});
    seconds(5.0);
    EXPECT_EQ(log.count(LogLevel::ERROR, "No traffic car templates: the race has no traffic"), 1u);
    EXPECT_TRUE(master->trafficCarsPool.empty());
}

TEST_F(TrafficMasterTest, ASecondTrafficMasterIsDestroyedAtOnce) {
    TrafficMaster* first = buildTrafficMaster({});
    engine::GameObject* second = engine::GameObject::create("Second");
    // The handle is taken before the component is added, because the object is gone when
    // addComponent returns and the plain pointer can no longer be used.
    const engine::Handle<engine::GameObject> handle = second;
    second->addComponent<TrafficMaster>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(TrafficMaster::instance.get(), first);
}

} // namespace
} // namespace race_test

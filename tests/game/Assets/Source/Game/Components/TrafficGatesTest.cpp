// The small pieces of the traffic and scoring: spawn points and their directions, the spawn zone,
// the disable and enable triggers, and the lock of a car's close-pass zone.
#include "game/Assets/Source/Game/RaceTestSupport/EventLog.h"
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"

#include "game/Assets/Source/Game/Components/BackSpawnPoint.h"
#include "game/Assets/Source/Game/Components/DisableTrigger.h"
#include "game/Assets/Source/Game/Components/EnableTrigger.h"
#include "game/Assets/Source/Game/Components/ForwardSpawnPoint.h"
#include "game/Assets/Source/Game/Components/SpawnZone.h"
#include "game/Global/GameManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

namespace race_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Components::BackSpawnPoint;
using Assets::Source::Game::Components::DisableTrigger;
using Assets::Source::Game::Components::EnableTrigger;
using Assets::Source::Game::Components::SpawnZone;
using Assets::Source::Game::Components::Base::BaseSpawnPoint;
using engine::LogLevel;
using DIRECTION = BaseSpawnPoint::DIRECTION;

// Builds small road scenes from boxes and moves bodies through them, then reads the outcome from
// components, events or the log. Spawn points give a placed car its direction, the zone reports
// whether traffic is near, and the gates react to bodies by tag. Positions set on a transform
// count for physics at the next step, so the gate and zone tests move first, step and then check.
// The overtake test calls the trigger method itself and needs time to pass only for the lock.
class TrafficGatesTest : public RaceTest {
  protected:
    // A gate across the road at z = 0 that notes the cars it sends back.
    engine::GameObject* gate(bool disable) {
        engine::GameObject* g = engine::GameObject::create(disable ? "DisableTrigger" : "EnableTrigger");
        // Centred on the origin, the box covers z from -1 to 1 and x from -10 to 10, wide enough
        // for bodies placed side by side.
        g->addComponent<engine::BoxCollider>()->size = {20, 4, 2};
        if (disable)
            g->addComponent<DisableTrigger>();
        else
            g->addComponent<EnableTrigger>();
        return g;
    }
    // A moving body tagged `tag`.
    engine::GameObject* body(const char* tag, glm::vec3 at) {
        engine::GameObject* g = engine::GameObject::create(tag);
        g->setTag(tag);
        g->transform()->setPosition(at);
        g->addComponent<engine::BoxCollider>();
        g->addComponent<engine::RigidBody>();
        return g;
    }

  public:
    // Public because the tests pass its address as a template argument: a class derived from the
    // fixture, as each TEST_F is, may not form a pointer to a protected member through the base
    // class name.
    void sentBack(engine::GameObject* car) { sent.push_back(car); }
    std::vector<engine::GameObject*> sent;
};

TEST_F(TrafficGatesTest, SpawnPointsSendTheirCarsTheWayTheRoadKindSays) {
    // Only a back point on a two-way road sends cars backwards; on a one-way road even the back
    // point sends them forward.
    const struct {
        bool back;
        GAME_TYPE road;
        DIRECTION direction;
    } cases[] = {{false, GAME_TYPE::ONE_WAY, DIRECTION::FORWARD},
                 {false, GAME_TYPE::TWO_WAYS, DIRECTION::FORWARD},
                 {true, GAME_TYPE::ONE_WAY, DIRECTION::FORWARD},
                 {true, GAME_TYPE::TWO_WAYS, DIRECTION::BACK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.back << " " << int(c.road));
        gameData.GameType(c.road);
        engine::Transform* point = buildSpawnPoint({0, 0, 100}, c.back);
        step();
        auto* spawn = point->getComponent<BaseSpawnPoint>();
        EXPECT_EQ(spawn->direction, c.direction);
        EXPECT_EQ(spawn->childObject.get(), spawn);
        // A car placed there takes that direction.
        TrafficParts parts = buildTraffic({0, 0, 200});
        parts.car->setSpawnReference(point);
        EXPECT_EQ(parts.car->IsDrivingBack(), c.direction == DIRECTION::BACK);
        // Both objects go at the end of each round, so the next road kind starts without a point
        // or car left from this one.
        engine::destroyImmediate(point->gameObject());
        engine::destroyImmediate(parts.car->gameObject());
    }
}

TEST_F(TrafficGatesTest, ASpawnPointWithoutItsComponentIsReportedAndSendsCarsForward) {
    engine::GameObject* bare = engine::GameObject::create("BarePoint");
    TrafficParts parts = buildTraffic({0, 0, 200});
    // The transform is valid but carries no spawn point component, so the car falls back to
    // driving forward and logs one error naming the object.
    parts.car->setSpawnReference(bare->transform());
    EXPECT_FALSE(parts.car->IsDrivingBack());
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "Spawn point 'BarePoint' carries no spawn point component; the car drives forward"),
              1u);
}

TEST_F(TrafficGatesTest, TheSpawnZoneIsBusyWhileTrafficIsWithinTheSpawnRadius) {
    engine::GameObject* g = engine::GameObject::create("SpawnZone");
    auto* zone = g->addComponent<SpawnZone>();
    auto place = [](engine::GameObject* o, glm::vec3 at) { o->transform()->setPosition(at); };
    // The body's box reaches half a metre from its centre, so its near side is at 4.2 - 0.5 = 3.7
    // m: inside the normal radius but outside the 3.0 m set later.
    engine::GameObject* car = body("TrafficCarTag", {0, 0, 4.2f});
    car->setLayer(13);
    // Much closer than the car but left on its own layer, so a free zone later shows that distance
    // alone does not make a body count.
    engine::GameObject* other = body("Other", {0, 0, 1});
    step();
    EXPECT_EQ(g->layer(), SpawnZone::SPAWN_ZONE_LAYER);
    EXPECT_TRUE(zone->IsBusy()); // its box reaches to 3.7 m
    const float radius = GameManager::Instance().spawnRadius;
    // Nothing moves here; the zone becomes free only because the radius is now below 3.7 m, so it
    // has to read the current value on each check.
    GameManager::Instance().spawnRadius = 3.0f; // the race screen narrows it as the score grows
    step();
    EXPECT_FALSE(zone->IsBusy()); // and a body on another layer never counts
    // Put back before the car is moved away, so that the last check depends on the distance and
    // not on the narrowed radius.
    GameManager::Instance().spawnRadius = radius;
    place(car, {0, 0, 30});
    place(other, {0, 0, 0});
    step();
    EXPECT_FALSE(zone->IsBusy());
}

TEST_F(TrafficGatesTest, ADisableTriggerSendsBackTrafficCarsAndNothingElse) {
    gate(true);
    Assets::Source::Game::Components::DisableTrigger::onTouchDisable.subscribe<&TrafficGatesTest::sentBack>(
        this);
    engine::GameObject* car = body("TrafficCarTag", {0, 0, 5});
    engine::GameObject* playerBody = body("PlayerVehicleTag", {3, 0, 5});
    // Gives physics the starting positions; the sweep needs a place before the gate as well as one
    // behind it.
    step();
    // Fast enough to cross the 2 m gate within one frame: the sweep still sees the pass.
    car->transform()->translate({0, 0, -10});
    // The player's body crosses the same gate at x = 3, well within its width, so its tag is the
    // only reason it is not sent back.
    playerBody->transform()->translate({0, 0, -10});
    step();
    // The event is static and outlives the test, so it must not keep a pointer to this fixture
    // after the test ends.
    Assets::Source::Game::Components::DisableTrigger::onTouchDisable.unsubscribe<&TrafficGatesTest::sentBack>(
        this);
    // Comparing the whole list also proves that the car was reported once and not again on leaving
    // the gate.
    EXPECT_EQ(sent, std::vector<engine::GameObject*>{car});
}

TEST_F(TrafficGatesTest, AnEnableTriggerReportsThatNobodyListens) {
    gate(false);
    engine::GameObject* car = body("TrafficCarTag", {0, 0, 5});
    // Its box reaches right up to the gate's edge at z = 1, and with a tag other than the traffic
    // car's it must cause no report.
    body("Other", {0, 0, 1.5f});
    step();
    EXPECT_EQ(log.count(LogLevel::WARNING, "No listeners found for event 'onTouchEnable'"), 0u);
    // Ends at z = 0, in the middle of the gate. The event is then raised with no subscriber, which
    // is logged as a warning.
    car->transform()->translate({0, 0, -5});
    step();
    EXPECT_EQ(log.count(LogLevel::WARNING, "No listeners found for event 'onTouchEnable'"), 1u);
}

TEST_F(TrafficGatesTest, ACloseOvertakeLocksTheZoneForThreeSecondsAfterEachPass) {
    buildPlayer();
    TrafficParts parts = buildTraffic({0, 0, 200});
    step();
    auto* zone = parts.zone->getComponent<Assets::Source::Game::Components::OvertakeTrigger>();
    auto* playerBox = player->gameObject()->getComponent<engine::BoxCollider>();
    engine::GameObject* stranger = body("Other", {50, 0, 0});
    EventLog heard;
    // Called directly instead of through a collision, so the stranger can stay 50 m away and the
    // collider passed in decides alone.
    zone->onTriggerEnter(stranger->getComponent<engine::BoxCollider>()); // only the player counts
    EXPECT_TRUE(heard.overtakes.empty());
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        zone->onTriggerEnter(playerBox);
        EXPECT_EQ(heard.overtakes.size(), std::size_t(pass + 1));
        EXPECT_TRUE(zone->IsLocked());
        seconds(2.9);
        // This entry is ignored and does not extend the lock: the zone is free 0.2 s later, 3.1 s
        // after the pass that counted.
        zone->onTriggerEnter(playerBox); // still locked
        EXPECT_EQ(heard.overtakes.size(), std::size_t(pass + 1));
        seconds(0.2);
        EXPECT_FALSE(zone->IsLocked());
    }
    // Six entries by the player give three scores of 200, one for each pass made while the zone
    // was unlocked.
    EXPECT_EQ(heard.overtakes, (std::vector<int32_t>{200, 200, 200}));
}

} // namespace
} // namespace race_test

// The endless road: laying the tiles, moving them, noticing a passed tile and recycling it.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"
#include "game/Assets/Source/TileControl/Tiles/GrassTile.h"
#include "game/Assets/Source/Vehicles/PlayerVehicle/Vehicle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Assets::Source;
using engine::LogLevel;
using TileControl::Base::BaseTile;
using TileControl::Components::TilesTrigger;
using TileControl::Master::TilesMaster;

constexpr float L = 4.0f;         // tile length of the test tiles
constexpr float TRIGGER_Z = 3.0f; // the gate, in the tile's own space
// The first gate stands at z = 3 and the player at z = 2, so the road has to move back by more
// than one unit before the first tile counts as passed.
constexpr float PLAYER_Z = 2.0f;  // just short of the first gate

// Counts the passed-tile reports while alive.
struct ReportCounter {
    std::vector<BaseTile*> reports;
    void receive(BaseTile* tile) { reports.push_back(tile); }
    // The event belongs to the class and keeps the address of this counter. The destructor
    // therefore has to unsubscribe before the counter's scope ends, and a counter must stay where
    // it was built: a copy would not be subscribed itself.
    ReportCounter() { TilesTrigger::onTriggerEnter.subscribe<&ReportCounter::receive>(this); }
    ~ReportCounter() { TilesTrigger::onTriggerEnter.unsubscribe<&ReportCounter::receive>(this); }
};

class TileRoadTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        publishContainers();
        gameData.tilesWorldA_Prefabs = {makeTileTemplate("Tile_A"), makeTileTemplate("Tile_B")};
    }

    // Publishes the fixture's containers in the current runtime (SetUp does it in the fixture's).
    void publishContainers() {
        gameData.initializeContainer();
        prefs.initializeContainer();
    }

    // A tile of length L: its connection point, an edge point and a gate with a box.
    engine::GameObject* makeTileTemplate(const char* name, bool connection = true, bool root = true) {
        // With `connection` or `root` off, the matching reference stays null, which is how the
        // test of missing references gets its broken tile. The defaults give a complete tile.
        engine::GameObject* tile = engine::GameObject::createTemplate(name);
        auto* component = tile->addComponent<TileControl::Tiles::GrassTile>();
        auto node = [&](const char* n, glm::vec3 at) {
            engine::GameObject* g = engine::GameObject::createTemplate(n);
            g->transform()->setParent(tile->transform(), false);
            g->transform()->setLocalPosition(at);
            return g;
        };
        if (connection) component->tileConnectionPoint = node("ConnectionPoint", {0, 0, L})->transform();
        component->edgePoint = node("EdgePoint", {3, 0, 0})->transform();
        engine::GameObject* gate = node("Trigger", {0, 0, TRIGGER_Z});
        gate->addComponent<engine::BoxCollider>()->size = {10, 2, 0.5f};
        gate->addComponent<TilesTrigger>()->rootGameObject = root ? tile : nullptr;
        return tile;
    }

    // The race master, the player (a car that stays put: its behaviour is switched off) and the
    // road under a "Tiles" parent.
    TilesMaster* buildRoad(bool withParent = true) {
        // The batch covers the whole set-up, so references assigned after addComponent still
        // arrive in time: a road built with a parent logs no error, while one built without it has
        // logged the error by the time this returns.
        engine::Runtime::Batch batch(runtime);
        race = engine::GameObject::create("RaceMaster")->addComponent<Game::Race::RaceMaster>();
        player = engine::GameObject::create("PlayerVehicle");
        player->setTag("PlayerVehicleTag");
        player->transform()->setPosition({0, 0, PLAYER_Z});
        player->addComponent<engine::RigidBody>();
        player->addComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
        auto* car = player->addComponent<Vehicles::PlayerVehicle::Vehicle>();
        car->setEnabled(false);
        // The race master gets the car even though the car is disabled. Only the car's own
        // behaviour is off; its body, box and position still serve the gates.
        race->playerCarReference = car;
        auto* master = engine::GameObject::create("TilesMaster")->addComponent<TilesMaster>();
        if (withParent) {
            parent = engine::GameObject::create("Tiles")->transform();
            master->tilesParent = parent;
        }
        return master;
    }

    // Sorted by position because a recycled tile jumps to the front of the road, after which the
    // order of the pool and the order along the road can differ.
    static std::vector<float> sortedZ(const TilesMaster& m) {
        std::vector<float> z;
        for (const auto& t : m.tiles)
            z.push_back(t->transform()->position().z);
        std::sort(z.begin(), z.end());
        return z;
    }
    // Every tile one length after the one behind it.
    static void expectGapless(const TilesMaster& m) {
        const std::vector<float> z = sortedZ(m);
        // Starts at 1 to compare each tile with the one behind it, so an empty road or a single
        // tile passes. A failed ASSERT leaves only this helper, so a caller in a loop must check
        // HasFatalFailure() itself.
        for (std::size_t i = 1; i < z.size(); ++i)
            ASSERT_NEAR(z[i] - z[i - 1], L, 1e-3f) << "between tiles " << i - 1 << " and " << i;
    }

    DataControl::GameData::GameDataContainer gameData;
    DataControl::GamePreferences::GamePrefsContainer prefs;
    // These three are null until buildRoad() fills them, and `parent` stays null when the road is
    // built without one.
    Game::Race::RaceMaster* race = nullptr;
    engine::GameObject* player = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(TileRoadTest, TheStartLaysThePoolOneTileLengthApartUnderTheParent) {
    TilesMaster* master = buildRoad();
    step();
    ASSERT_EQ(master->tiles.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::GameObject* tile = master->tiles[i]->gameObject();
        EXPECT_EQ(tile->name(), "Tile_" + std::to_string(i));
        EXPECT_EQ(tile->transform()->parent(), parent);
        // Laid at i × L, then moved by the first frame's road step.
        EXPECT_NEAR(tile->transform()->position().z, float(i) * L - 10.0f / 60.0f, 1e-4f);
    }
    // The spawner comes before the motor. The positions above show both at work in one frame:
    // Tile_2 is laid at 8 and then moved by 10 / 60 to about 7.833.
    EXPECT_EQ(master->modules[0], static_cast<TileControl::Base::ITilesModule*>(master->tilesSpawner()));
    EXPECT_EQ(master->modules[1], static_cast<TileControl::Base::ITilesModule*>(master->tilesMotor()));
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

TEST_F(TileRoadTest, WithoutAParentTheTilesStandAtTheRootAndTheMasterSaysSo) {
    TilesMaster* master = buildRoad(false);
    // Checked before the first step: the complaint comes while the road is being built, not when
    // the tiles are laid. The tiles are laid all the same, without a parent.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Tiles Parent is null"), 1u);
    step();
    ASSERT_EQ(master->tiles.size(), 3u);
    EXPECT_EQ(master->tiles[0]->transform()->parent(), nullptr);
}

TEST_F(TileRoadTest, APoolOfZeroLaysNoRoad) {
    gameData.tilesPoolSize = 0;
    TilesMaster* master = buildRoad();
    // Ten frames with the race on, so the road step has to cope with an empty pool as well as the
    // laying.
    step(10);
    EXPECT_TRUE(master->tiles.empty());
}

TEST_F(TileRoadTest, EachFrameEveryTileMovesByTheRoadSpeedTimesTheFrameTimeWhileTheRaceIsOn) {
    engine::Runtime fine{engine::Runtime::Options{0.02}};
    publishContainers();
    gameData.tilesWorldA_Prefabs = {makeTileTemplate("Tile_A"), makeTileTemplate("Tile_B")};
    TilesMaster* master = buildRoad();
    player->transform()->setPosition({0, 0, -100}); // behind every gate: nothing is recycled
    fine.step();
    const std::vector<float> before = sortedZ(*master);
    fine.step();
    const std::vector<float> after = sortedZ(*master);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i] - before[i], -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(master->tilesMotor()->motionDirection.z, -0.2f);
    race->SetGameOver();
    fine.step(); // nothing moves once the race is over
    EXPECT_EQ(sortedZ(*master), after);
    fine.shutdown();
}

TEST_F(TileRoadTest, APassedTileGoesToTheConnectionPointOfItsPredecessor) {
    // With the road standing still the tiles rest at 0, 4 and 8, so each position below comes from
    // recycling alone.
    gameData.tilesMoveSpeed = 0.0f;
    TilesMaster* master = buildRoad();
    step();
    BaseTile* first = master->tiles[0].get();
    BaseTile* last = master->tiles[2].get();
    // The pool is a ring: Tile_2 stands at 8 and its connection point 4 further on, so the first
    // tile lands at 12, which is 3 x L.
    master->recycleTiles(first); // the first one's predecessor is the last one
    EXPECT_NEAR(first->transform()->position().z, 3 * L, 1e-4f);
    first->gameObject()->setActive(false);
    // The predecessor follows from the place in the pool, not from who is in front: Tile_1 at 4
    // leads to 8, where this tile already stood, although the first tile is now at 12.
    master->recycleTiles(last);
    EXPECT_NEAR(last->transform()->position().z, 2 * L, 1e-4f); // in front of Tile_1
    master->recycleTiles(first);
    EXPECT_TRUE(first->gameObject()->activeSelf()); // a relocated tile is active
    EXPECT_NEAR(first->transform()->position().z, 3 * L, 1e-4f);
    // Only the road's own tiles move.
    engine::GameObject* stray = engine::instantiate(*gameData.tilesWorldA_Prefabs[0]);
    master->recycleTiles(stray->getComponent<BaseTile>());
    EXPECT_EQ(stray->transform()->position().z, 0.0f);
}

// The parameter is the trigger mode: false notices a passed tile by the player's position, true by
// the player's collider entering the gate.
class TileRoadModes : public TileRoadTest, public testing::WithParamInterface<bool> {};

TEST_P(TileRoadModes, TheRingStaysGaplessOverThousandsOfRecyclesAndEachPassReportsOnce) {
    // Set before the road is built, so the tiles start in the mode under test.
    prefs.useCollisionToTriggerTileSpawn = GetParam();
    gameData.tilesMoveSpeed = 30.0f; // half a unit per frame: a recycle every 8 frames
    TilesMaster* master = buildRoad();
    ReportCounter counter;
    double travelled = 0;
    std::size_t checked = 0;
    // 26000 frames of 0.5 units make 13000 units of road, or about 3250 tile lengths. That is long
    // enough for small rounding errors to add up to a visible gap if recycling let them.
    for (int frame = 0; frame < 26000; ++frame) {
        // Remembers how many reports there were, so that the loop after the step looks at the new
        // ones alone.
        const std::size_t before = counter.reports.size();
        step();
        travelled += 30.0 / 60.0;
        for (std::size_t i = before; i < counter.reports.size(); ++i) {
            // Reported once: the report put the tile's gate ahead of the player again.
            const float gate = counter.reports[i]->transform()->position().z + TRIGGER_Z;
            ASSERT_GT(gate, PLAYER_Z + L) << "frame " << frame;
            ++checked;
        }
        // Gates stand 4 units apart and move 0.5 per frame, so two of them cannot go by in one
        // frame. A second report would be the same tile counted twice.
        ASSERT_LE(counter.reports.size() - before, 1u) << "frame " << frame;
        expectGapless(*master);
        // The ASSERT inside expectGapless() ends that helper but not this loop. Without this line
        // one gap would be reported again in thousands of frames.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(counter.reports.size(), 3000u);
    EXPECT_EQ(checked, counter.reports.size());
    // One report per gate that went by: gate j stands at j L + TRIGGER_Z - travelled.
    const double passed = std::ceil((PLAYER_Z + travelled - TRIGGER_Z) / L);
    // One report of tolerance, because the car's box reaches ahead of its centre and collider mode
    // can therefore notice a gate earlier than position mode does.
    EXPECT_NEAR(double(counter.reports.size()), passed, 1.0);
}

INSTANTIATE_TEST_SUITE_P(PositionAndCollider, TileRoadModes, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& mode) {
                             return mode.param ? "Collider" : "Position";
                         });

TEST_F(TileRoadTest, InPositionModeAPlayerJustOnTheMarginHasNotPassedYet) {
    gameData.tilesMoveSpeed = 0.0f;
    gameData.tilesPoolSize = 1;
    TilesMaster* master = buildRoad();
    ReportCounter counter;
    // Lays the tile first. The player at 2 is still short of the gate at 3, so this frame reports
    // nothing.
    step();
    engine::Transform* tile = master->tiles[0]->transform();
    tile->setPosition({0, 0, -TRIGGER_Z}); // the gate at z = 0
    // Beyond the gate by 0.0001 does not count yet and by 0.01 does, so the margin lies between
    // the two and rounding noise at the gate cannot cause a report.
    player->transform()->setPosition({0, 0, 0.0001f});
    step();
    EXPECT_TRUE(counter.reports.empty());
    player->transform()->setPosition({0, 0, 0.01f});
    step();
    EXPECT_EQ(counter.reports.size(), 1u);
}

TEST_F(TileRoadTest, InColliderModeOnlyThePlayersColliderCounts) {
    prefs.useCollisionToTriggerTileSpawn = true;
    gameData.tilesMoveSpeed = 0.0f;
    gameData.tilesPoolSize = 1;
    TilesMaster* master = buildRoad();
    ReportCounter counter;
    // Moves the player far back before the first frame, because the car's long box would otherwise
    // reach the gate at 3 from its place at 2.
    player->transform()->setPosition({0, 0, -50});
    step();
    const glm::vec3 gate = master->tiles[0]->transform()->position() + glm::vec3(0, 0, TRIGGER_Z);
    engine::GameObject* traffic = engine::GameObject::create("Traffic");
    traffic->setTag("TrafficCarTag");
    traffic->addComponent<engine::RigidBody>();
    traffic->addComponent<engine::BoxCollider>();
    // The traffic object has a body and a box right in the gate and differs from the player in its
    // tag, so a report here would mean that any body counts.
    traffic->transform()->setPosition(gate);
    step(2);
    EXPECT_TRUE(counter.reports.empty());
    // Past the gate by position, but not through its box: position mode is off.
    player->transform()->setPosition(gate + glm::vec3(0, 0, 30));
    step(2);
    EXPECT_TRUE(counter.reports.empty());
    player->transform()->setPosition(gate);
    step(2);
    EXPECT_EQ(counter.reports.size(), 1u);
}

TEST_F(TileRoadTest, MissingTileReferencesAreReported) {
    // One broken template and a pool of one tile, so both messages are expected exactly once. The
    // second frame shows that they are not repeated.
    gameData.tilesWorldA_Prefabs = {makeTileTemplate("Broken", false, false)};
    gameData.tilesPoolSize = 1;
    buildRoad();
    step(2);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Tile Connection Point is null"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Root Game Object is null"), 1u);
}

TEST_F(TileRoadTest, WithoutTheRoadListeningAReportedTileStaysWhereItIs) {
    TilesMaster* master = buildRoad();
    step();
    master->setEnabled(false); // the master listens only while enabled
    // Drops the messages of the set-up, so the warning counted below comes from the frame after
    // the master was switched off.
    log.clear();
    BaseTile* first = master->tiles[0].get();
    const float z = first->transform()->position().z;
    // At z = 100 the player is past all three gates in one frame. The tile's position must stay
    // exactly equal, since the switched-off master no longer moves the road either.
    player->transform()->setPosition({0, 0, 100});
    step();
    EXPECT_GE(log.count(LogLevel::WARNING, "No listeners found for event 'onTriggerEnter'"), 1u);
    EXPECT_EQ(first->transform()->position().z, z);
}

TEST_F(TileRoadTest, ATileStartingBeforeAnyCarListensSaysSo) {
    buildRoad();
    // Three messages for the pool of three tiles: one per tile as it starts, and none added by the
    // second frame.
    step(2);
    // The stand-in car is switched off, so nothing listens to the edge points.
    EXPECT_EQ(log.count(LogLevel::INFO, "No listeners found for event 'onTileEdgeRef'"), 3u);
}

} // namespace

// The race scene as the game builds it, run headless with the autopilot driving.
#include "game/content/RaceTest.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/RoadLayout.h"
#include "content/Scenes.h"

#include "game/Assets/Source/Game/Race/PlayerCreator.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"
#include "game/Assets/Source/TileControl/Tiles/DesertTile.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"
#include "game/Global/InputMaster.h"
#include "support/AllocationCounter.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace data_test {
namespace {

using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Vehicles::Base::BasePlayerCar;

// A race at the game's 75 frames per second, in a runtime of its own.
class RaceSceneTest : public RaceTest {
  protected:
    static BasePlayerCar* car() { return raceCar(); }
};

TEST_F(RaceSceneTest, TheAutopilotReachesNearlyTopSpeedAndShiftsUpThroughTheGears) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    std::set<int> gearsSeen;
    int upShifts = 0;
    int lastGear = 0;
    for (int frame = 0; frame < 900; ++frame) {
        race.step();
        if (BasePlayerCar* c = car()) {
            const int gear = c->CurrentRealGear();
            if (gear > lastGear) ++upShifts;
            lastGear = gear;
            gearsSeen.insert(gear);
        }
    }
    BasePlayerCar* c = car();
    ASSERT_NE(c, nullptr);
    const float top = 2.2f * static_cast<float>(c->MaximalRawCarSpeed());
    EXPECT_GT(c->carDashboard.actualRealSpeed, 0.95f * top);
    EXPECT_EQ(lastGear, static_cast<int>(c->GearRatios().size()));
    EXPECT_GE(upShifts, 3);
    // Every gear from the first one chosen up to the top one was driven.
    ASSERT_FALSE(gearsSeen.empty());
    for (int gear = *std::next(gearsSeen.begin()); gear <= lastGear; ++gear)
        EXPECT_TRUE(gearsSeen.count(gear)) << gear;
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

TEST_F(RaceSceneTest, TheSceneHoldsTheRoadTheCarTheCameraAndTheWorldsSky) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, [] {
        containers().gameData.worldType = Assets::Source::DataControl::GameData::WORLD_TYPE::WORLD_B;
    });
    race.run(3);
    engine::GameObject* camera = engine::findObject("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->compareTag("MainCamera"));
    ASSERT_NE(car(), nullptr);
    // Behind and above the car; it follows the car's sideways moves with a lag, so it is still
    // between the road's middle, where both started, and the car.
    const glm::vec3 at = camera->transform()->position();
    const float carX = car()->transform()->position().x;
    EXPECT_GE(at.x * carX, 0.0f);
    EXPECT_LE(std::abs(at.x), std::abs(carX));
    EXPECT_EQ(at.y, 2.5f);
    EXPECT_EQ(at.z, 4.0f);
    // Looking at the road 12 m ahead of the car.
    const glm::vec3 toTarget = glm::normalize(glm::vec3(at.x, 0, 22) - at);
    EXPECT_NEAR(glm::length(camera->transform()->forward() - toTarget), 0.0f, 1e-4f);
    EXPECT_NE(engine::findObject("Environment_DesertDay"), nullptr);
    EXPECT_EQ(engine::findObject("Environment_CityDusk"), nullptr); // inactive
    EXPECT_NE(engine::findObject("ControlsPanel")->transform()->find("Controls_Accelerometer(Clone)"),
              nullptr);

    auto* tiles =
        engine::findObject("TilesMaster")->getComponent<Assets::Source::TileControl::Master::TilesMaster>();
    ASSERT_EQ(tiles->tiles.size(), containers().gameData.tilesPoolSize);
    for (const auto& tile : tiles->tiles) {
        EXPECT_EQ(tile->transform()->parent()->gameObject()->name(), "Tiles");
        EXPECT_NE(dynamic_cast<Assets::Source::TileControl::Tiles::DesertTile*>(tile.get()), nullptr);
    }
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(car()->gameObject()->name(), "PlayerVehicle");
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

TEST_F(RaceSceneTest, OnceWarmARaceFrameAllocatesNothing) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    // Warming up: frame 1 starts the scene's components and frame 2 those they made (the car, the
    // tiles, the controls); the first gear change warms the routine pool (frame 3) and the car's
    // first pass through a tile's gate the physics contact lists (about frame 186).
    race.run(300);
    // The clips still being made on the library's worker are not the frame's work, nor is their
    // arrival on the sound device at the end of the next frame.
    engine::ClipLibrary::finishPreparing();
    race.step();
    const int gearBefore = car()->CurrentRealGear();
    struct Recycles {
        int count = 0;
        void passed(Assets::Source::TileControl::Base::BaseTile*) { ++count; }
    } recycles;
    using Assets::Source::TileControl::Components::TilesTrigger;
    TilesTrigger::onTriggerEnter.subscribe<&Recycles::passed>(&recycles);
    testing_support::AllocationScope scope;
    race.run(900);
    const std::size_t allocations = scope.allocations();
    TilesTrigger::onTriggerEnter.unsubscribe<&Recycles::passed>(&recycles);
    EXPECT_EQ(allocations, 0u);
    // The frames did the work that could allocate: gear changes and recycled tiles.
    EXPECT_GT(car()->CurrentRealGear(), gearBefore);
    EXPECT_GT(recycles.count, 10);
    race.shutdown();
}

TEST_F(RaceSceneTest, ACompositionNamingNoModelStillRacesTheFirstCar) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    // Before the builder's start, after the data master has loaded the catalogue.
    containers().cars.vehicleCreator.bodyResourceName = "Car_Missing";
    containers().cars.vehicleCreator.wheelResourceName = "Wheels_Missing";
    race.run(300);
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Target car body object is not present in resources"), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Target wheel object is not present in resources"), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Target car specs object is not present in resources"), 1u);
    ASSERT_NE(car(), nullptr);
    EXPECT_EQ(car()->carSpecs, containers().cars.carsDataSlots[0].carSpecs);
    EXPECT_GT(car()->carDashboard.actualRealSpeed, 60);
    race.shutdown();
}

TEST_F(RaceSceneTest, InColliderModeTheRoadKeepsComing) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, [] { containers().gamePrefs.useCollisionToTriggerTileSpawn = true; });
    auto* tiles =
        engine::findObject("TilesMaster")->getComponent<Assets::Source::TileControl::Master::TilesMaster>();
    for (int frame = 0; frame < 900; ++frame) {
        race.step();
        float nearest = INFINITY;
        float farthest = -INFINITY;
        for (const auto& tile : tiles->tiles) {
            nearest = std::min(nearest, tile->transform()->position().z);
            farthest = std::max(farthest, tile->transform()->position().z);
        }
        // Road under the camera and well ahead of the car, all race long.
        ASSERT_LT(nearest - content::road::TILE_LENGTH / 2,
                  content::road::CAR_Z - content::road::CAMERA_BEHIND);
        ASSERT_GT(farthest + content::road::TILE_LENGTH / 2, content::road::CAR_Z + 150.0f) << frame;
    }
    race.shutdown();
}

} // namespace
} // namespace data_test

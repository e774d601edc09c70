// The race scene as the game builds it, run headless with the autopilot driving.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/RoadLayout.h"
#include "content/Scenes.h"

#include "game/Assets/Source/Game/Race/PlayerCreator.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"
#include "game/Global/InputMaster.h"
#include "support/AllocationCounter.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <set>

namespace data_test {
namespace {

using Assets::Source::Game::Race::RaceMaster;
using Assets::Source::Vehicles::Base::BasePlayerCar;

// A race at the game's 75 frames per second, in a runtime of its own.
class RaceSceneTest : public DataTest {
  protected:
    static constexpr double raceFrame = 0.0133;

    void SetUp() override {
        DataTest::SetUp();
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
    }
    void TearDown() override {
        content::raceSceneOptions() = {};
        DataTest::TearDown();
    }

    // Starts the race scene in `race` (the assets are loaded again: templates live per runtime).
    void startRace(engine::Runtime& race) {
        const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
        ASSERT_TRUE(loaded.ok()) << loaded.message();
        ASSERT_TRUE(race.startScene("race"));
    }
    static BasePlayerCar* car() {
        RaceMaster* master = RaceMaster::instance.get();
        return master ? master->playerCarReference.get() : nullptr;
    }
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
    std::printf("real %u of %.1f, gear %d, shifts %d\n", c->carDashboard.actualRealSpeed, top, lastGear, upShifts);
    EXPECT_GT(c->carDashboard.actualRealSpeed, 0.95f * top);
    EXPECT_EQ(lastGear, static_cast<int>(c->GearRatios().size()));
    EXPECT_GE(upShifts, 3);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

} // namespace
} // namespace data_test

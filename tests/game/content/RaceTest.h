#pragma once
// A fixture for tests that run the race scene as the game builds it, with the autopilot driving:
// the scenes registered, and afterwards the clip library's workers done (so that no clip is still
// being made when the test's runtime ends).
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <gtest/gtest.h>

namespace data_test {

class RaceTest : public DataTest {
  protected:
    static constexpr double raceFrame = 0.0133; // the game's 75 frames per second

    void SetUp() override {
        DataTest::SetUp();
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
    }
    void TearDown() override {
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }
    // Loads the assets again (templates live per runtime) and starts the race scene in `race`;
    // `configure` changes the containers before the scene is built.
    static void startRace(engine::Runtime& race, const std::function<void()>& configure = {}) {
        const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
        ASSERT_TRUE(loaded.ok()) << loaded.message();
        if (configure) configure();
        ASSERT_TRUE(race.startScene("race"));
    }
    // The race's car, once it has announced itself.
    static Assets::Source::Vehicles::Base::BasePlayerCar* raceCar() {
        const auto* master = Assets::Source::Game::Race::RaceMaster::instance.get();
        return master ? master->playerCarReference.get() : nullptr;
    }
};

} // namespace data_test

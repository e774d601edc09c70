// What a desktop player meets in the race as the game builds it: a window that loses the focus
// pauses the race (and coming back finds it paused), a key the player gave the gas drives the car
// (and the old one no longer does), and the recentre key takes the tilt read now as level.
#include "game/Global/GameManager.h"
#include "game/content/RaceTest.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"
#include "game/Global/InputMaster.h"
#include "game/Laneweaver/KeyBindings.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::UI::Master::UiRaceMaster;
using engine::Key;

class RaceDesktopTest : public RaceTest {
  protected:
    static UiRaceMaster* screen() {
        engine::GameObject* canvas = engine::findObject("RaceCanvas");
        return canvas ? canvas->getComponent<UiRaceMaster>() : nullptr;
    }
    static float speed() { return raceCar() ? float(raceCar()->carDashboard.actualRealSpeed) : -1.0f; }
};

TEST_F(RaceDesktopTest, LosingTheFocusPausesTheRaceAndComingBackKeepsItPaused) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(30);
    ASSERT_NE(screen(), nullptr);
    ASSERT_FALSE(screen()->isPaused());
    engine::Application::setFocus(false);
    EXPECT_TRUE(screen()->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    race.step();
    EXPECT_NE(engine::findObject("PauseMenu"), nullptr);
    engine::Application::setFocus(true);
    race.run(3);
    EXPECT_TRUE(screen()->isPaused()) << "the player resumes, not the window";
    // Already paused, or over: left alone.
    engine::Application::setFocus(false);
    engine::Application::setFocus(true);
    EXPECT_TRUE(screen()->isPaused());
    screen()->setPause();
    Assets::Source::Game::Race::RaceMaster::instance->SetGameOver();
    race.run(2);
    engine::Application::setFocus(false);
    EXPECT_FALSE(screen()->isPaused()) << "a race that is over has no pause menu to open";
    engine::Application::setFocus(true);
    race.shutdown();
}

TEST_F(RaceDesktopTest, AKeyThePlayerGaveTheGasDrivesTheCar) {
    content::raceSceneOptions().autopilot = false;
    for (const INPUT_TYPE mode : {INPUT_TYPE::TILT, INPUT_TYPE::BUTTONS}) {
        SCOPED_TRACE(int(mode));
        engine::Runtime race{engine::Runtime::Options{raceFrame}};
        startRace(race, [&] { containers().settings.inputType = mode; });
        ASSERT_TRUE(Laneweaver::KeyBindings::assignKey(engine::Input::current().bindings(),
                                                       engine::Action::GAS, Key::I)
                        .ok());
        race.run(150);
        const float idle = speed(); // the car rolls at its start speed without the gas
        auto& input = engine::Input::current();
        input.state().pressKey(Key::UP); // the old gas key
        race.run(150);
        input.state().releaseKey(Key::UP);
        EXPECT_LE(speed(), idle + 1.0f) << "Up no longer drives";
        input.state().pressKey(Key::I);
        race.run(150);
        EXPECT_GT(speed(), idle + 10.0f) << "I does";
        input.state().releaseKey(Key::I);
        race.shutdown();
    }
}

TEST_F(RaceDesktopTest, TheRecentreKeyTakesTheTiltReadNowAsLevel) {
    content::raceSceneOptions().autopilot = false;
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race, [&] {
        containers().settings.inputType = INPUT_TYPE::TILT;
        containers().settings.tiltSensitivity = 2.0f;
    });
    auto& input = engine::Input::current();
    input.state().injectAcceleration({0.3f, 0.0f, -0.95f}); // a pad held a little tilted
    race.run(60);
    ASSERT_NE(InputMaster::instance.get(), nullptr);
    EXPECT_NEAR(InputMaster::instance->control.steerInput, 0.6f, 0.02f) << "0.3 at twice the sensitivity";
    input.state().pressKey(Key::R);
    race.step();
    input.state().releaseKey(Key::R);
    race.run(60);
    EXPECT_FLOAT_EQ(containers().settings.tiltCentre, 0.3f);
    EXPECT_FLOAT_EQ(engine::Prefs::getFloat("TiltCentre"), 0.3f) << "kept with the settings";
    EXPECT_NEAR(InputMaster::instance->control.steerInput, 0.0f, 0.02f) << "held so, it steers straight";
    input.state().injectAcceleration({0.4f, 0.0f, -0.9f});
    race.run(60);
    EXPECT_NEAR(InputMaster::instance->control.steerInput, 0.2f, 0.02f);
    race.shutdown();
}

} // namespace
} // namespace data_test

// The race screen in the race scene as the game builds it, the autopilot driving: the dashboard,
// the on-screen controls, the keys of the pause and camera buttons, the focus of the panels and the
// game-over panel's controls.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"
#include "game/content/RaceTest.h"

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"
#include "game/Global/ChangeCameraButton.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/LinkNotice.h"

#include "content/WebAddresses.h"
#include "content/windows/PackageWindows.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::Game::Race::RaceMaster;
using engine::Key;

class RaceInterfaceTest : public RaceTest {
  protected:
    static engine::GameObject* find(const char* name) { return engine::findObject(name); }
    static engine::ui::EventSystem& events() { return engine::ui::Interface::current().events(); }
    // Presses for one frame and releases for the next, so tapping the same key again, as the
    // camera test does, counts as a new press. While paused the frames still run, so keys keep
    // working.
    static void tap(engine::Runtime& race, Key key) {
        engine::Input::current().state().pressKey(key);
        race.step();
        engine::Input::current().state().releaseKey(key);
        race.step();
    }
    // Where an interface object is on the screen (pixels, top-left origin, y down).
    static engine::render::Rect onScreen(const char* name) {
        engine::GameObject* g = find(name);
        // Does not lay the canvases out first; a caller that needs current positions refreshes
        // them beforehand.
        return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
    }
    // The named object must exist and carry a Text, as neither lookup is checked.
    static std::string text(const char* name) { return find(name)->getComponent<engine::ui::Text>()->text(); }
};

TEST_F(RaceInterfaceTest, TheDashboardShowsTheCarsSpeedAndGear) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(400);
    RaceMaster::instance->SetGameOver(); // the dashboard holds still
    // Gives the labels time to catch up with the final values before the two are compared.
    race.run(12);
    ASSERT_NE(raceCar(), nullptr);
    // Makes sure there is a real speed to show; otherwise a label stuck at 0 could match a car at
    // rest.
    ASSERT_GT(raceCar()->carDashboard.actualRealSpeed, 50);
    EXPECT_EQ(text("SpeedText"), engine::formatInt(raceCar()->carDashboard.actualRealSpeed));
    EXPECT_EQ(text("GearText"), engine::formatInt(raceCar()->CurrentRealGear()));
    const RaceMaster& master = *RaceMaster::instance;
    // The same precaution for the scores: the car must have covered some distance before the
    // labels mean anything.
    ASSERT_GT(master.DistanceTraveled(), 100);
    EXPECT_EQ(text("TotalScoreText"), engine::formatInt(master.TotalScore()));
    EXPECT_EQ(text("DistanceText"), engine::formatInt(master.DistanceTraveled()));
    EXPECT_EQ(text("DistanceScoreText"), engine::formatInt(master.DistanceScore()));
    EXPECT_EQ(text("HighSpeedScoreText"), engine::formatInt(master.HighSpeedScore()));
    EXPECT_EQ(text("CloseOvertakesText"), engine::formatInt(master.CloseOvertakes()));
    EXPECT_EQ(text("OvertakesScoreText"), engine::formatInt(master.OvertakesScore()));
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

TEST_F(RaceInterfaceTest, TheControlSetsSitInTheBottomCornersAndTheOppositeLaneOnlyOnTwoWayRoads) {
    for (const INPUT_TYPE mode : {INPUT_TYPE::TILT, INPUT_TYPE::BUTTONS}) {
        SCOPED_TRACE(int(mode));
        engine::Runtime race{engine::Runtime::Options{raceFrame}};
        const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
        ASSERT_TRUE(loaded.ok());
        // Set after the load, so that loading cannot overwrite it, and before the scene starts,
        // because the control set depends on it.
        containers().settings.inputType = mode;
        ASSERT_TRUE(race.startScene("race"));
        race.run(2);
        engine::ui::Interface::current().refreshCanvases();
        const engine::render::Rect gas = onScreen("GasButton"), brake = onScreen("BrakeButton");
        EXPECT_GT(gas.x, 1000);
        // The y axis points down, so a bottom edge beyond 650 means the button sits low on the
        // screen.
        EXPECT_GT(gas.y + gas.height, 650);
        EXPECT_LT(brake.x, gas.x);
        if (mode == INPUT_TYPE::BUTTONS) {
            const engine::render::Rect left = onScreen("SteerLeftButton"),
                                       right = onScreen("SteerRightButton");
            EXPECT_LT(left.x + left.width, 300);
            EXPECT_GT(left.y + left.height, 650);
            // The two steering buttons must not overlap: the right one starts beyond the left
            // one's right edge.
            EXPECT_GT(right.x, left.x + left.width);
        } else {
            EXPECT_EQ(find("SteerLeftButton"), nullptr);
        }
        EXPECT_EQ(find("OppositeLanePanel"), nullptr); // the shipped road is one-way
        race.shutdown();
    }
}

TEST_F(RaceInterfaceTest, PauseKeysOpenAndCloseThePauseMenuOncePerPressAndTheMenuTakesTheFocus) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(30);
    EXPECT_FALSE(events().navigationEnabled); // the arrows steer
    // The tap includes a frame after the release, so a key that acted on both frames would already
    // have closed the menu again.
    tap(race, Key::P);
    EXPECT_TRUE(find("PauseMenu") != nullptr);
    EXPECT_EQ(find("PauseButton"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(events().navigationEnabled);
    EXPECT_EQ(events().currentSelectedGameObject(), find("ResumeButton"));
    // Esc is both the pause key and the interface's cancel: it resumes once.
    tap(race, Key::ESCAPE);
    // Had Esc been handled twice, the second time would have opened the menu again and these
    // checks would fail.
    EXPECT_EQ(find("PauseMenu"), nullptr);
    EXPECT_NE(find("PauseButton"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(events().navigationEnabled);
    // Esc pauses too, and Enter on the focused resume button resumes.
    tap(race, Key::ESCAPE);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Enter reaches the resume button only because opening the menu gave it the focus.
    tap(race, Key::RETURN);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    race.shutdown();
}

TEST_F(RaceInterfaceTest, TheCameraKeyRidesOnTheCarsFirstPersonNodeAndBack) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(10);
    engine::GameObject* camera = find("MainCamera");
    // The chase view's position and rotation, kept to compare with the view after switching back.
    const glm::vec3 start = camera->transform()->position();
    const glm::quat startRotation = camera->transform()->rotation();
    tap(race, Key::C);
    ASSERT_NE(raceCar(), nullptr);
    // The first-person node must be the car's first child, since it is reached by position and
    // only then checked by name.
    const engine::Transform* eyes = raceCar()->gameObject()->children().front()->transform();
    EXPECT_EQ(eyes->gameObject()->name(), "FirstPersonCamera");
    // The camera is parented to the node, so it moves with the car; the second tap has to detach
    // it again.
    EXPECT_EQ(camera->transform()->parent(), eyes);
    EXPECT_TRUE(GameManager::Instance().CameraChanged);
    tap(race, Key::C);
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    // Back in the chase view: behind and above the car again (the chase view follows the car's
    // sideways moves, so only the height and the distance behind are fixed).
    EXPECT_NEAR(camera->transform()->position().y, start.y, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().z, start.z, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: 1 means the same orientation.
    EXPECT_NEAR(glm::abs(glm::dot(camera->transform()->rotation(), startRotation)), 1.0f, 1e-5f);
    race.shutdown();
}

TEST_F(RaceInterfaceTest, AtTheEndTheGameOverPanelPaysTakesTheFocusAndCoversThePauseButton) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    content::windows::installWindows(); // the ads' cards are shown, as in the game
    startRace(race);
    race.run(60);
    RaceMaster::instance->SetGameOver();
    race.step(); // the screen shows the panel
    engine::GameObject* holder = find("GameOver");
    ASSERT_NE(holder, nullptr);
    race.step(); // which pays before its first frame
    ASSERT_NE(holder, nullptr);
    const auto* panel = holder->getComponent<Assets::Source::UI::Components::GameOverPanel>();
    EXPECT_TRUE(panel->isRaceFinished());
    EXPECT_EQ(engine::Prefs::getInt("UserEarningPreff"), containers().profile.userCash);
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Ads: showInterstitial(3)"), 1u);
    // Its interstitial over it has the focus until the player closes it.
    EXPECT_EQ(events().currentSelectedGameObject(), find("AdCloseButton"));
    engine::ads::service().closeCard();
    race.step();
    EXPECT_TRUE(events().navigationEnabled);
    EXPECT_EQ(events().currentSelectedGameObject(), find("GameOverRestartButton"));
    // The pause button lies under the panel's dimmed screen: its key does nothing.
    tap(race, Key::P);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(find("PauseMenu"), nullptr);
    race.shutdown();
}

// The game-over panel's rating button opens the store page; where nothing can open it, a small
// notice under the button says so, with the address, and goes after a few seconds.
TEST_F(RaceInterfaceTest, ARatingLinkThatCannotBeOpenedIsToldInANotice) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(30);
    RaceMaster::instance->SetGameOver();
    race.run(2);
    std::vector<std::string> opened;
    bool opens = true;
    engine::Application::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return opens;
    });
    auto* notice = find("LinkNotice")->getComponent<Laneweaver::LinkNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->box->activeSelf());
    ASSERT_TRUE(events().click("RateButton"));
    race.step();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], content::webAddresses().ratingPage);
    EXPECT_FALSE(notice->box->activeSelf()); // opened: nothing to tell
    opens = false;
    ASSERT_TRUE(events().click("RateButton"));
    race.step();
    EXPECT_TRUE(notice->box->activeSelf());
    EXPECT_NE(notice->message->text().find(content::webAddresses().ratingPage), std::string::npos);
    race.run(int(Laneweaver::LinkNotice::SHOW_SECONDS / raceFrame) + 2);
    EXPECT_FALSE(notice->box->activeSelf());
    engine::Application::setUrlOpener(nullptr);
    race.shutdown();
}

TEST_F(RaceInterfaceTest, RestartingFromThePauseMenuLoadsANewRaceAtFullSpeed) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(30);
    tap(race, Key::P);
    const RaceMaster* first = RaceMaster::instance.get();
    ASSERT_TRUE(events().click("RestartButton"));
    race.run(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingRace") << "the race's loading screen first";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "so its wait runs";
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "race"; ++i)
        race.step();
    race.run(3);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "race");
    EXPECT_NE(RaceMaster::instance.get(), nullptr);
    EXPECT_NE(RaceMaster::instance.get(), first);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    race.shutdown();
}

TEST_F(RaceInterfaceTest, LeavingTheRaceForTheMenuGivesTheArrowsBackToTheInterface) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(30);
    RaceMaster::instance->SetGameOver();
    race.run(2);
    ASSERT_TRUE(events().click("GameOverMainMenuButton"));
    race.run(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingMenu");
    for (int i = 0; i < 600 && engine::SceneManager::activeSceneName() != "menu"; ++i)
        race.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "menu");
    EXPECT_TRUE(events().navigationEnabled);
    race.shutdown();
}

} // namespace
} // namespace data_test

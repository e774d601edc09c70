// The title menu as the game builds it, run headless: what it opens with, what its buttons write and
// start, the keyboard, the layout at three aspects, and a steady frame that allocates nothing.
#include "MenuContent.h"
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/menu/Showroom.h"
#include "content/ui/UiPictures.h"
#include "support/AllocationCounter.h"

#include "game/Assets/Source/Audio/Components/AudioPlayer.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/MenuPanel.h"
#include "game/Laneweaver/Showroom.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

#include <functional>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using engine::GameObject;
using Laneweaver::MenuPanel;

// Each test gets a fresh menu on its own runtime: SetUp loads the content, starts the scene and
// closes the opening interstitial, so a test body begins with the menu itself in front. Input then
// goes in by two paths, clicks by object name through the EventSystem and key or pad presses
// written into the Input state, and the tests step frames to let it take effect. Results are read
// back from scene objects found by name and from shared state such as SceneManager, Application
// and GameManager, so renaming an object in the scene breaks the tests that look it up.
class MenuSceneTest : public DataTest {
  protected:
    // The order matters: the first start's preferences are written before the scene starts, or its
    // questions would come up, and loadMenuContent registers the scenes that startScene looks up
    // by name. A failed ASSERT here keeps the test body from running, while TearDown still runs.
    void SetUp() override {
        DataTest::SetUp();
        content_test::pastTheFirstStart();
        ASSERT_TRUE(content_test::loadMenuContent(menu));
        ASSERT_TRUE(menu.startScene("menu"));
        menu.run(2);
        // The menu opens with its interstitial; the player closes it first (its own tests are in
        // tests/game/content/ads).
        ASSERT_EQ(engine::ads::service().card().kind, engine::ads::CardKind::INTERSTITIAL);
        // The frame after closing the card belongs to the setup, so a test that counts frames or
        // reads the focus starts from a menu already running without it.
        engine::ads::service().closeCard();
        menu.run(1);
    }
    // The runtime goes first, then the clips still being made are finished, and only then is the
    // base fixture's data taken down.
    void TearDown() override {
        menu.shutdown();
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }

    // Looks the panel up afresh on each call and does not check the canvas, so it may be called
    // only while the menu scene is active, not after Play has led to another scene.
    static MenuPanel* panel() { return engine::findObject("MenuCanvas")->getComponent<MenuPanel>(); }
    static GameObject* selected() { return engine::ui::EventSystem::current().currentSelectedGameObject(); }
    // An empty handle gives "(none)", so a missing text shows up as a readable mismatch instead of
    // a crash.
    static std::string text(const engine::Handle<engine::ui::Text>& t) { return t ? t->text() : "(none)"; }
    // Press and release fall in separate frames, so one tap costs two frames and the same key can
    // be tapped again as a new press.
    void tap(engine::Key key) {
        auto& input = menu.service<engine::Input>();
        input.state().pressKey(key);
        menu.step();
        input.state().releaseKey(key);
        menu.step();
    }
    // The pad's counterpart of tap, with the same two frames for each press.
    void tapPad(engine::PadButton b) {
        auto& input = menu.service<engine::Input>();
        input.state().pressPad(b);
        menu.step();
        input.state().releasePad(b);
        menu.step();
    }

    // The fixed step of 1/60 s ties frame counts to time throughout these tests: run(60) is one
    // second of the menu.
    engine::Runtime menu{engine::Runtime::Options{1.0 / 60.0}};
};

TEST_F(MenuSceneTest, TheFirstSceneOpensOnDriveWithTheCashAndTheShowroom) {
    EXPECT_EQ(content::firstScene(), "loadingMenu") << "a run starts on the menu's loading screen";
    ASSERT_NE(panel(), nullptr);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "DriveButton");
    menu.run(5);
    EXPECT_EQ(text(panel()->cashText), "500");
    // The ring shows the cash as a share of the next car's price: 500 of 2500 fills 0.2 of it.
    EXPECT_NEAR(panel()->nextCarRing->fillAmount(), 500.0f / 2500.0f, 1e-6f) << "the cheapest locked car";
    // The comparison is with the raw rich text, tags included, so a changed highlight colour fails
    // here as much as a changed price.
    EXPECT_EQ(text(panel()->nextCarText), "Next car  <b><color=#ffd640>2500</color></b>");
    EXPECT_EQ(text(panel()->bestText), "<color=#9fb4cc>Best Score</color>  <b><color=#ffd640>0</color></b>");

    auto* camera = menu.service<engine::render::Rendering>().mainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->compareTag("MainCamera"));
    EXPECT_NE(engine::findObject("World_CityDusk"), nullptr);
    EXPECT_EQ(engine::findObject("World_DesertDay"), nullptr) << "only the chosen world's sky";
    // Finding the world object is not enough: the rendering service must also have taken over that
    // object's own sky settings.
    EXPECT_EQ(menu.service<engine::render::Rendering>().environment().skyZenith,
              engine::findObject("World_CityDusk")
                  ->getComponent<engine::render::RenderSettings>()
                  ->environment.skyZenith);
    // The catalogue's first car on the turntable, with a wheel on each of its four anchors.
    GameObject* car = engine::findObject("ShowroomCar");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->parent()->gameObject()->name(), "Turntable");
    for (const char* anchor : {"WheelAnchorFL", "WheelAnchorFR", "WheelAnchorRL", "WheelAnchorRR"})
        EXPECT_NE(car->transform()->find(std::string(anchor) + "/Wheel"), nullptr) << anchor;
    // The turntable turns.
    auto* showroom = engine::findObject("Showroom")->getComponent<Laneweaver::Showroom>();
    // Sixty frames are one second, so the difference of the two angles should equal
    // degreesPerSecond to within half a degree. This holds only while the angle does not wrap
    // round between the two readings.
    const float angle = showroom->turntableAngle();
    menu.run(60);
    EXPECT_NEAR(showroom->turntableAngle() - angle, showroom->degreesPerSecond, 0.5f);
    // The menu's music, once its clips are made.
    engine::ClipLibrary::finishPreparing();
    menu.run(2);
    auto* music =
        engine::findObject("AudioPlayer")->getComponent<Assets::Source::Audio::Components::AudioPlayer>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->playerType, Assets::Source::Audio::Components::AudioPlayer::PLAYER_TYPE::MENU_GARAGE);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(MenuSceneTest, PlayLoadsTheRaceBehindItsLoadingScreenOnce) {
    // Both values are set before the press so that one has to change and the other has to survive:
    // the career flag must be cleared, and the road must still be TWO_WAYS once the race is open.
    containers().gameData.GameType(GAME_TYPE::TWO_WAYS);
    GameManager::Instance().isCareerMode = true;
    ASSERT_TRUE(engine::ui::EventSystem::current().click("DriveButton"));
    EXPECT_TRUE(panel()->driving());
    // The second click must still find and press the button, but it may not start another load;
    // the log check at the end of the test covers that.
    ASSERT_TRUE(engine::ui::EventSystem::current().click("DriveButton")) << "pressed again while leaving";
    menu.step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "loadingRace");
    EXPECT_FALSE(GameManager::Instance().isCareerMode) << "Play is an endless race";
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a load that never ends into a failure instead of
    // a hang. The count also gives the time spent loading: 240 frames at 1/60 s are the four
    // seconds expected below.
    for (; frames < 600 && engine::SceneManager::activeSceneName() != "race"; ++frames)
        menu.step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "race");
    EXPECT_GE(frames, 240) << "the loading screen stays up four seconds";
    EXPECT_EQ(containers().gameData.GameType(), GAME_TYPE::TWO_WAYS) << "on the road chosen last";
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, "")) << "one load only";
}

TEST_F(MenuSceneTest, QuitAsksFirstAndEndsTheGameOnYes) {
    struct Case {
        const char* how;
        std::function<void()> ask;
        const char* focusAfter; // what was selected when the question came
    };
    // The Quit button's case has to stay last. Its click moves the focus to QuitButton, and a
    // later Esc or B case would get the focus back there instead of on DriveButton.
    const Case cases[] = {
        {"Esc", [this] { tap(engine::Key::ESCAPE); }, "DriveButton"},
        {"the pad's B", [this] { tapPad(engine::PadButton::B); }, "DriveButton"},
        {"the Quit button", [] { ASSERT_TRUE(engine::ui::EventSystem::current().click("QuitButton")); },
         "QuitButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.ask();
        menu.run(2);
        ASSERT_NE(engine::findObject("QuitWindow"), nullptr) << "the question is open";
        EXPECT_FALSE(engine::Application::quitRequested());
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), "QuitNoButton") << "staying is the first answer";
        // Esc has two meanings here: on the bare menu it asks the question, and with the question
        // open it answers no. Each round therefore leaves the menu as the next one needs it.
        tap(engine::Key::ESCAPE);
        menu.run(2);
        EXPECT_EQ(engine::findObject("QuitWindow"), nullptr) << "Esc answers no";
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), c.focusAfter) << "the focus is back on the menu";
    }
    // Esc in another window closes that window and asks nothing.
    ASSERT_TRUE(engine::ui::EventSystem::current().click("SettingsButton"));
    menu.run(2);
    ASSERT_NE(engine::findObject("SettingsWindow"), nullptr);
    tap(engine::Key::ESCAPE);
    menu.run(2);
    EXPECT_EQ(engine::findObject("SettingsWindow"), nullptr);
    EXPECT_EQ(engine::findObject("QuitWindow"), nullptr);
    // After the rounds that answer no, this one answers yes. The request is read straight after
    // the click, with no frame between, so the button has to set it at once.
    ASSERT_TRUE(engine::ui::EventSystem::current().click("QuitButton"));
    menu.run(2);
    ASSERT_TRUE(engine::ui::EventSystem::current().click("QuitYesButton"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuSceneTest, TheKeyboardMovesThroughTheButtonsAndPressesThem) {
    ASSERT_EQ(selected()->name(), "DriveButton");
    // The order from top to bottom below DriveButton; a button added to or moved in the column
    // changes this list.
    const char* column[] = {"GarageButton", "SettingsButton", "QuitButton"};
    for (const char* next : column) {
        tap(engine::Key::DOWN);
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), next);
    }
    // Three presses lead from QuitButton back up to DriveButton; the other five must leave the
    // focus there, so the column may not wrap round to its bottom.
    for (int i = 0; i < 8; ++i)
        tap(engine::Key::UP);
    EXPECT_EQ(selected()->name(), "DriveButton") << "the top stays the top";
    // Two steps down from DriveButton pass GarageButton and stop on SettingsButton, which Return
    // then presses.
    tap(engine::Key::DOWN);
    tap(engine::Key::DOWN);
    tap(engine::Key::RETURN);
    menu.run(2);
    ASSERT_NE(engine::findObject("SettingsWindow"), nullptr);
    EXPECT_EQ(selected()->name(), "SettingsControlsButton") << "the window takes the focus";
    tap(engine::Key::ESCAPE);
    menu.run(2);
    EXPECT_EQ(selected()->name(), "SettingsButton") << "and gives it back";
}

TEST_F(MenuSceneTest, TheGamepadMovesThroughTheButtonsAndPressesThem) {
    tapPad(engine::PadButton::DPAD_DOWN);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "GarageButton");
    tapPad(engine::PadButton::DPAD_UP);
    EXPECT_EQ(selected()->name(), "DriveButton");
    tapPad(engine::PadButton::DPAD_DOWN);
    // No further frame is run after this tap: its own two frames must be enough for the loading
    // scene to become the active one.
    tapPad(engine::PadButton::A); // the press opens the garage's loading screen at the end of its frame
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingGarage");
}

// A window opened from the settings keeps the focus while it is open (the settings window under it
// does not take it back), and closing it gives the focus back to the control that opened it.
TEST_F(MenuSceneTest, TheKeysAndLanguageWindowsOverTheSettingsKeepTheFocus) {
    ASSERT_TRUE(engine::ui::EventSystem::current().click("SettingsButton"));
    menu.run(2);
    const std::pair<const char*, const char*> windows[] = {{"SettingsKeysButton", "KeysWindow"},
                                                           {"SettingsLanguageButton", "LanguageWindow"}};
    for (const auto& [opener, window] : windows) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(engine::ui::EventSystem::current().click(opener));
        // Ten frames, not the usual two, give the settings window underneath time to take the
        // focus back if it were going to.
        menu.run(10);
        ASSERT_NE(selected(), nullptr);
        // Being inside the window is all that is asked, so the window's first control may change
        // without breaking the test.
        EXPECT_TRUE(selected()->transform()->isChildOf(engine::findObject(window)->transform()))
            << selected()->name() << " is outside the window on top";
        tap(engine::Key::DOWN);
        menu.run(5);
        EXPECT_TRUE(selected()->transform()->isChildOf(engine::findObject(window)->transform()))
            << selected()->name();
        // One Esc may close only the window on top: the settings must still be there, with the
        // focus on the button that opened it.
        tap(engine::Key::ESCAPE);
        menu.run(2);
        EXPECT_EQ(engine::findObject(window), nullptr);
        ASSERT_NE(selected(), nullptr);
        EXPECT_EQ(selected()->name(), opener);
        EXPECT_NE(engine::findObject("SettingsWindow"), nullptr) << "the settings stay open";
    }
}

// The settings' language row names the language the game speaks now in its own words, English too.
TEST_F(MenuSceneTest, TheLanguageRowNamesTheCurrentLanguageInItsOwnWords) {
    ASSERT_TRUE(engine::ui::EventSystem::current().click("SettingsButton"));
    menu.run(2);
    const GameObject* row = engine::findObject("SettingsLanguageButton");
    ASSERT_NE(row, nullptr);
    // The same Text is kept through all the languages, so the row has to update its caption in
    // place; rebuilding the row would leave this pointer dangling.
    const auto* caption = row->getComponentInChildren<engine::ui::Text>();
    ASSERT_NE(caption, nullptr);
    // English comes after German so that it is reached by a real change of language.
    const std::pair<const char*, const char*> cases[] = {{"German", "Deutsch"},
                                                         {"English", "English"},
                                                         {"French", "Fran\u00e7ais"},
                                                         {"Spanish", "Espa\u00f1ol"}};
    for (const auto& [language, shown] : cases) {
        SCOPED_TRACE(language);
        engine::localization::service().setCurrentLanguage(language);
        menu.run(1);
        EXPECT_EQ(caption->text(), shown);
    }
}

// The panel, the cash and the help line are whole on screen at 16:9, 4:3 and 21:9, apart from each
// other and from the corner the ad banner takes.
TEST_F(MenuSceneTest, TheInterfaceHoldsAtEveryAspect) {
    auto& rendering = menu.service<engine::render::Rendering>();
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // The null backend supplies a screen size without drawing. No frame is stepped here, so
        // the canvases must be refreshed by hand before any rectangle is read.
        rendering.setBackend(std::make_unique<engine::render::NullBackend>(size.x, size.y));
        engine::ui::Interface::current().refreshCanvases();
        auto rect = [](const char* name) {
            const GameObject* g = engine::findObject(name);
            return engine::ui::Canvas::of(g)->screenRectOf(*g->rectTransform());
        };
        const auto panelRect = rect("MenuPanel"), cash = rect("CashPanel"), help = rect("Help");
        const float scale = engine::ui::Canvas::of(engine::findObject("MenuPanel"))->scaleFactor();
        // The banner's corner is given in canvas units and scaled to pixels like the rest of the
        // interface: at a scale of 1 it is 446 x 74, at 1.5 it is 669 x 111.
        const engine::render::Rect banner{0, 0, 446 * scale, 74 * scale};
        for (const auto& r : {panelRect, cash, help}) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            // Half a pixel of slack absorbs rounding in the scaled layout.
            EXPECT_LE(r.x + r.width, float(size.x) + 0.5f);
            EXPECT_LE(r.y + r.height, float(size.y) + 0.5f);
        }
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges count as apart: one that spans 0 to 446 and one that starts at 446 pass.
        auto apart = [](const engine::render::Rect& a, const engine::render::Rect& b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                   b.y + b.height <= a.y;
        };
        EXPECT_TRUE(apart(panelRect, cash));
        EXPECT_TRUE(apart(panelRect, help));
        EXPECT_TRUE(apart(panelRect, banner));
        EXPECT_TRUE(apart(cash, banner));
        // The buttons are held to the panel's rectangle without slack, so one that grows past its
        // edge fails even while it is still on screen.
        for (const char* button : {"DriveButton", "GarageButton", "SettingsButton", "QuitButton"}) {
            const auto b = rect(button);
            EXPECT_GE(b.x, panelRect.x) << button;
            EXPECT_GE(b.y, panelRect.y) << button;
            EXPECT_LE(b.x + b.width, panelRect.x + panelRect.width) << button;
            EXPECT_LE(b.y + b.height, panelRect.y + panelRect.height) << button;
        }
    }
}

TEST_F(MenuSceneTest, ASteadyMenuFrameAllocatesNothing) {
    engine::ClipLibrary::finishPreparing(); // the music still being made is not the frame's work
    menu.run(120);
    engine::ClipLibrary::finishPreparing(); // nor the race's sounds, made while the menu shows
    menu.step();                            // nor the music's arrival on the sound device
    // The count covers only the time from here on, after two seconds of warming up, so anything
    // added between this line and the check is counted as the menu's work.
    testing_support::AllocationScope scope;
    menu.run(60);
    EXPECT_EQ(scope.allocations(), 0u);
}

} // namespace
} // namespace data_test

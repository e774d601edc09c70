// The garage's level selection as the game builds it, run headless: its way in from the race
// set-up and back, the missions open, won and locked as "UnlockedLevels" says, the choice of a
// mission and its start into a career race, and the return from a career race.
#include "MenuContent.h"
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"

#include "game/Global/CustomScripts.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/ChoiceMark.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <string>

namespace data_test {
namespace {

using engine::GameObject;
namespace career = Laneweaver::Career;

// SetUp prepares the content but starts no scene. Each test calls open() itself, so it can first
// write the prefs and game state that the garage looks at when it starts, as the career return
// test does.
class GarageLevelSelectionTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        content::registerScenes();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // half-loaded content. TearDown still runs.
        const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
        ASSERT_TRUE(loaded.ok()) << loaded.message();
        game.service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                     "localization.json");
        // The tests press buttons by name through the event system, so input from real devices is
        // switched off to keep it from interfering.
        game.service<engine::Input>().setDeviceInput(false);
        ASSERT_TRUE(content::ui::installPictures(engine::ui::Interface::current().sprites()).ok());
        content_test::pastTheFirstStart();
    }
    void TearDown() override {
        // Ends the runtime explicitly, because the member itself is destroyed only after TearDown
        // has returned, which would be later than the base class's clean-up.
        game.shutdown();
        engine::ClipLibrary::finishPreparing();
        DataTest::TearDown();
    }
    void open() {
        ASSERT_TRUE(game.startScene("garage"));
        game.run(3);
    }
    static GameObject* selected() { return engine::ui::EventSystem::current().currentSelectedGameObject(); }
    static bool click(const std::string& name) { return engine::ui::EventSystem::current().click(name); }
    static GameObject* find(const std::string& name) { return engine::findObject(name); }
    // A missing object counts as not shown, so a false result does not tell a hidden object from
    // an absent one.
    static bool shown(const std::string& name) {
        const GameObject* g = find(name);
        return g && g->activeInHierarchy();
    }
    // Gives null when the tile or its button is missing; the first test asserts every tile before
    // using it.
    static engine::ui::Button* tile(int n) {
        GameObject* g = find("Mission" + std::to_string(n) + "Button");
        return g ? g->getComponent<engine::ui::Button>() : nullptr;
    }
    // The "(none)" result keeps a missing object or text apart from a text that is empty.
    static std::string text(const std::string& name) {
        const GameObject* g = find(name);
        const auto* t = g ? g->getComponentInChildren<engine::ui::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }

    // Being a member, the runtime exists before SetUp runs, which already needs its services.
    engine::Runtime game{engine::Runtime::Options{1.0 / 60.0}};
};

TEST_F(GarageLevelSelectionTest, ANewPlayerFindsTheFirstMissionOpenChoosesItAndStartsACareerRace) {
    open();
    ASSERT_TRUE(click("PlayButton")); // the race set-up
    game.run(2);
    ASSERT_TRUE(shown("CareerButton"));
    ASSERT_TRUE(click("CareerButton"));
    game.run(2);
    ASSERT_TRUE(shown("LevelSelectionPanel"));
    EXPECT_FALSE(shown("RaceSetupPage"));
    EXPECT_FALSE(shown("MenuButton")) << "one way back on the page";
    EXPECT_EQ(selected(), find("Mission0Button"));
    EXPECT_EQ(text("WonCount"), "0 / 20");
    // With no mission won, only tile 0 can be pressed; tiles 1 to 19 show their lock, and none
    // shows the won mark.
    for (int n = 0; n < career::MISSION_COUNT; ++n) {
        ASSERT_NE(tile(n), nullptr) << n;
        EXPECT_EQ(tile(n)->interactable(), n == 0) << n;
        EXPECT_EQ(shown("Mission" + std::to_string(n) + "Lock"), n > 0) << n;
        EXPECT_FALSE(shown("Mission" + std::to_string(n) + "Won")) << n;
    }
    // Each tile shows its objective as the level selection's table words it.
    EXPECT_EQ(find("Mission8Button")
                  ->transform()
                  ->find("Objective")
                  ->gameObject()
                  ->getComponent<engine::ui::Text>()
                  ->text(),
              "Overtake 12 Cars in 3:50");

    // A locked tile does nothing; the start waits for a choice.
    auto* start = find("StartMissionButton")->getComponent<engine::ui::Button>();
    EXPECT_FALSE(start->interactable());
    GameManager& state = GameManager::Instance();
    // 7 is neither the locked mission clicked next nor the one chosen later, so a write by either
    // click would show.
    state.currentMissionNumber = 7;
    // The click's result is left unchecked on purpose: what counts is that neither the mission
    // number nor the start button changes.
    click("Mission5Button");
    EXPECT_EQ(state.currentMissionNumber, 7);
    EXPECT_FALSE(start->interactable());

    ASSERT_TRUE(click("Mission0Button"));
    game.run(2);
    EXPECT_EQ(selected(), find("Mission0Button"));
    EXPECT_EQ(state.currentMissionNumber, 0);
    // Choosing the tile already switches to career mode, before the start button is pressed.
    EXPECT_TRUE(state.isCareerMode);
    EXPECT_TRUE(Laneweaver::markedChosen(find("Mission0Button")));
    EXPECT_TRUE(start->interactable());
    ASSERT_TRUE(click("StartMissionButton"));
    game.run(2);
    const std::string scene = engine::SceneManager::activeSceneName();
    // Two frames after the start the loading scene may or may not have handed over to the race, so
    // either name is accepted.
    EXPECT_TRUE(scene == "loadingRace" || scene == "race") << scene;
    EXPECT_TRUE(state.isCareerMode);
    EXPECT_FALSE(state.isForLevel);
    // The wording proves which table was applied: row 0 of the follow-up table says 2:30 instead.
    EXPECT_EQ(state.objective, "Reach At Destination Point in 1:45");
    // The default of -1 tells a car that was never stored from car 0.
    EXPECT_EQ(engine::Prefs::getInt("SelectedCar", -1), 0);
}

TEST_F(GarageLevelSelectionTest, BackFromACareerRaceTheLevelsOpenWithTheWonMissionsAndTheNextOneInFocus) {
    // A value of 3 means missions 0, 1 and 2 are won, mission 3 is open but not yet won, and 4 to
    // 19 are locked.
    engine::Prefs::setInt(career::UNLOCKED_LEVELS_KEY, 3);
    // Set before open(), because this flag makes the garage start on its levels instead of the
    // garage page.
    GameManager::Instance().isForLevel = true;
    open();
    EXPECT_TRUE(shown("LevelSelectionPanel"));
    EXPECT_FALSE(shown("GaragePage"));
    EXPECT_EQ(text("WonCount"), "3 / 20");
    for (int n = 0; n < career::MISSION_COUNT; ++n) {
        // Tile 3 is the edge case of these checks: it can be pressed, yet shows neither the won
        // mark nor the lock.
        EXPECT_EQ(tile(n)->interactable(), n <= 3) << n;
        EXPECT_EQ(shown("Mission" + std::to_string(n) + "Won"), n < 3) << n;
        EXPECT_EQ(shown("Mission" + std::to_string(n) + "Lock"), n > 3) << n;
    }
    EXPECT_EQ(selected(), find("Mission3Button"));

    // Back goes to the garage page and clears the way back to the levels.
    ASSERT_TRUE(click("LevelsBackButton"));
    game.run(2);
    EXPECT_TRUE(shown("GaragePage"));
    EXPECT_FALSE(shown("LevelSelectionPanel"));
    // If the flag stayed set, the next start of the garage would land on the levels again.
    EXPECT_FALSE(GameManager::Instance().isForLevel);
}

TEST_F(GarageLevelSelectionTest, TheEndlessButtonMakesTheNextRaceAnEndlessOne) {
    open();
    // Set to true first, so that the check after the click can pass only if the button really
    // cleared it.
    GameManager::Instance().isCareerMode = true;
    ASSERT_TRUE(click("PlayButton"));
    game.run(2);
    ASSERT_TRUE(click("EndlessButton"));
    // Checked without running a frame: the click itself must change the mode.
    EXPECT_FALSE(GameManager::Instance().isCareerMode);
    // Thirty frames at 60 a second give the button half a second to grow to its chosen size of
    // 1.2.
    game.run(30);
    EXPECT_FLOAT_EQ(find("EndlessButton")->transform()->localScale().y, 1.2f);
}

} // namespace
} // namespace data_test

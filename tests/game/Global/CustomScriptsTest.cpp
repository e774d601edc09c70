// The level selection: a mission button's row, career mode and mark; the locks, won marks and
// open buttons taken from "UnlockedLevels"; the career and endless buttons.
#include "game/Global/CustomScripts.h"

#include "game/Global/GameManager.h"
#include "game/Laneweaver/ChoiceMark.h"
#include "game/Laneweaver/MissionTables.h"
#include "support/TestRuntime.h"

#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace career = Laneweaver::Career;

// Builds a level selection of twenty missions and checks how CustomScripts turns clicks and the
// stored number of unlocked missions into button states and GameManager fields. build creates and
// wires the objects; the first step afterwards lets the component start and read UnlockedLevels
// and isForLevel, so a test sets both before that step. Mission buttons are clicked through the
// EventSystem, the remaining controls are called directly. Scale changes run over time, which is
// why the tests take thirty steps before comparing sizes.
class CustomScriptsTest : public testing_support::RuntimeTest {
  protected:
    // The count of unlocked missions is the one key these tests write, so only that is cleared
    // here, and once more after the base has torn down.
    void SetUp() override { engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY); }
    void TearDown() override {
        RuntimeTest::TearDown();
        engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY);
    }
    // The level selection as a garage holds it: twenty mission buttons, each passing its number,
    // with a won mark, and the lock overlays of missions 1 to `overlays`.
    CustomScripts* build(std::size_t overlays = 19) {
        engine::Runtime::Batch batch(runtime);
        engine::GameObject* canvas = engine::GameObject::createUi("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* levels = engine::GameObject::create("CustomScripts")->addComponent<CustomScripts>();
        for (int32_t n = 0; n < career::MISSION_COUNT; ++n) {
            const std::string name = "Mission" + std::to_string(n);
            // Ten buttons to a row, 60 apart and 50 wide, so none covers another: mission 8 is at
            // (500, -20) and mission 12 at (140, -80).
            engine::GameObject* g = engine::ui::createUi(
                canvas, name, {0, 1}, {20.0f + 60.0f * float(n % 10), -20.0f - 60.0f * float(n / 10)},
                {50, 50});
            g->addComponent<engine::ui::Image>();
            auto* button = g->addComponent<engine::ui::Button>();
            // Each listener carries its own n, so the button's index in levelButtons is also the
            // mission number SetLevelData receives.
            button->onClick.addListener<&CustomScripts::SetLevelData>(levels, n);
            levels->levelButtons.push_back(button);
            engine::ui::createStretched(g, "Chosen")->setActive(false);
            engine::GameObject* won = engine::ui::createUi(g, name + "Won", {1, 1}, {0, 0}, {10, 10});
            won->setActive(false);
            levels->wonMarks.push_back(won);
            // Mission 0 gets no lock, which shifts the list by one: levels[i] is the lock of
            // mission i + 1. With 5 overlays only missions 1 to 5 have one.
            if (n >= 1 && std::size_t(n) <= overlays)
                levels->levels.push_back(
                    engine::ui::createUi(g, name + "Lock", {0.5f, 0.5f}, {0, 0}, {50, 50}));
        }
        levels->careerButton = engine::ui::createUi(canvas, "CareerButton", {0, 0}, {0, 0}, {80, 40});
        engine::GameObject* start = engine::ui::createUi(canvas, "StartMission", {0, 0}, {200, 0}, {80, 40});
        start->addComponent<engine::ui::Image>();
        levels->startButton = start->addComponent<engine::ui::Button>();
        levels->wonCountText = engine::ui::createUi(canvas, "WonCount", {0, 0}, {300, 0}, {80, 40})
                                   ->addComponent<engine::ui::Text>();
        levels->endlessButton = engine::ui::createUi(canvas, "EndlessButton", {0, 0}, {100, 0}, {80, 40});
        return levels;
    }
    static int activeCount(const std::vector<engine::Handle<engine::GameObject>>& objects) {
        int n = 0;
        // activeSelf reads the object's own flag, so the count does not depend on whether the
        // parents are active.
        for (const auto& g : objects)
            n += g->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CustomScriptsTest, AMissionButtonAppliesItsRowMakesACareerRaceAndIsMarked) {
    CustomScripts* levels = build();
    // 19 unlocked opens all twenty missions, so both 2 and 8 can be clicked. It is stored before
    // the first step, when the panel reads it.
    engine::Prefs::setInt(career::UNLOCKED_LEVELS_KEY, 19);
    step();
    GameManager& game = GameManager::Instance();
    // Cleared first, so that the true expected below comes from the click.
    game.isCareerMode = false;
    EXPECT_FALSE(levels->startButton->interactable()); // nothing chosen yet
    ASSERT_TRUE(engine::ui::EventSystem::current().click("Mission2"));
    EXPECT_TRUE(levels->startButton->interactable());
    EXPECT_EQ(game.currentMissionNumber, 2);
    EXPECT_EQ(game.objective, "Overtake 5 Cars in 1:30");
    EXPECT_EQ(game.missionMinutes, 1);
    EXPECT_EQ(game.missionSeconds, 30);
    EXPECT_EQ(game.totalOvertakes, 5);
    EXPECT_TRUE(game.isCareerMode);
    engine::GameObject* second = levels->levelButtons[2]->gameObject();
    EXPECT_EQ(levels->markedButton(), second);
    EXPECT_TRUE(Laneweaver::markedChosen(second));
    step(30);
    // Compared with the component's own markedScale, so the check follows that field if its value
    // changes.
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, levels->markedScale);

    // Another mission: its button grows, the first goes back to its size.
    ASSERT_TRUE(engine::ui::EventSystem::current().click("Mission8"));
    EXPECT_EQ(game.objective, "Overtake 12 Cars in 3:50");
    EXPECT_EQ(game.missionMinutes, 4);
    EXPECT_EQ(game.missionSeconds, 30);
    step(30);
    EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Laneweaver::markedChosen(second));
    EXPECT_FLOAT_EQ(levels->levelButtons[8]->gameObject()->transform()->localScale().x, levels->markedScale);

    // A number without a row changes nothing, not even the mark.
    levels->SetLevelData(20);
    // Rows run from 0 to 19, so 20 is the first number past the end. No button passes it, hence
    // the direct call.
    EXPECT_EQ(game.currentMissionNumber, 8);
    EXPECT_EQ(levels->markedButton(), levels->levelButtons[8]->gameObject());
}

TEST_F(CustomScriptsTest, TheOpenMissionsFollowUnlockedLevels) {
    struct Case {
        int32_t unlocked; // -1: the key is absent
        bool forLevel;
        std::size_t overlays;
        // The overlays left after the unlocked ones are taken away, not below zero: 19 - 3 = 16,
        // while 5 overlays with 40 unlocked leave 0.
        int locksLeft;
        // One more than the unlocked count, up to twenty: an absent key gives 1, 3 gives 4, and
        // 19, 20 and 40 all give 20.
        int open;
        // The unlocked count itself, capped at twenty, so 40 shows as 20 won and the text reads
        // "20 / 20".
        int won;
        const char* count;
    };
    // The garage opened from the menus shows the same open missions as a return from a race; more
    // unlocked missions than overlays open them all.
    const Case cases[] = {{-1, true, 19, 19, 1, 0, "0 / 20"},   {3, true, 19, 16, 4, 3, "3 / 20"},
                          {3, false, 19, 16, 4, 3, "3 / 20"},   {19, true, 19, 0, 20, 19, "19 / 20"},
                          {20, true, 19, 0, 20, 20, "20 / 20"}, {40, false, 5, 0, 20, 20, "20 / 20"}};
    for (const Case& c : cases) {
        engine::SceneManager::registerScene("customScriptsTest", [] {});
        // Each case needs its own scene, because build makes objects with the same names every
        // time and the panel reads the stored count at its start.
        ASSERT_TRUE(runtime.startScene("customScriptsTest")); // a fresh, empty scene
        if (c.unlocked < 0)
            engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY);
        else
            engine::Prefs::setInt(career::UNLOCKED_LEVELS_KEY, c.unlocked);
        GameManager::Instance().isForLevel = c.forLevel;
        CustomScripts* levels = build(c.overlays);
        step();
        const std::string what = "UnlockedLevels " + std::to_string(c.unlocked);
        EXPECT_EQ(activeCount(levels->levels), c.locksLeft) << what;
        EXPECT_EQ(activeCount(levels->wonMarks), c.won) << what;
        EXPECT_EQ(levels->wonCountText->text(), c.count) << what;
        int open = 0;
        for (std::size_t k = 0; k < levels->levelButtons.size(); ++k) {
            const bool interactable = levels->levelButtons[k]->interactable();
            open += interactable ? 1 : 0;
            // Open missions have to be the first ones without a gap: with 4 open, 0 to 3 react and
            // 4 to 19 do not.
            EXPECT_EQ(interactable, int32_t(k) < c.open) << what << ", mission " << k;
        }
        EXPECT_EQ(open, c.open) << what;
        // The first open missions are the ones not locked any more.
        if (c.overlays == 19) {
            // With 3 unlocked, locks 0 to 2 (missions 1 to 3) are gone and lock 3, for mission 4,
            // is the first still shown.
            for (std::size_t i = 0; i < levels->levels.size(); ++i)
                EXPECT_EQ(levels->levels[i]->activeSelf(), int32_t(i + 1) > c.unlocked)
                    << what << ", lock " << i;
        }
        // Back from a race, the next mission to play has the focus.
        const engine::GameObject* focus = engine::ui::EventSystem::current().currentSelectedGameObject();
        // The next mission is the last open one, so 4 open puts the focus on button 3. Opened from
        // the menus, nothing is focused.
        if (c.forLevel)
            EXPECT_EQ(focus, levels->levelButtons[std::size_t(std::min(c.open - 1, 19))]->gameObject())
                << what;
        else
            EXPECT_EQ(focus, nullptr) << what;
    }
}

TEST_F(CustomScriptsTest, TheCareerAndEndlessButtonsGrowInTurnAndTheEndlessOneLeavesTheCareer) {
    CustomScripts* levels = build();
    step();
    GameManager& game = GameManager::Instance();
    levels->SetCareerModeTrue();
    step(30);
    // Only x and y are compared; the button grows unevenly, 1.1 wide and 1.2 high.
    EXPECT_EQ(glm::vec2(levels->careerButton->transform()->localScale()), glm::vec2(1.1f, 1.2f));
    EXPECT_EQ(glm::vec2(levels->endlessButton->transform()->localScale()), glm::vec2(1.0f, 1.0f));
    // Set by hand, so the false checked at the end is the work of SetCareerModeFalse.
    game.isCareerMode = true;
    levels->SetCareerModeFalse();
    step(30);
    EXPECT_EQ(glm::vec2(levels->endlessButton->transform()->localScale()), glm::vec2(1.1f, 1.2f));
    EXPECT_EQ(glm::vec2(levels->careerButton->transform()->localScale()), glm::vec2(1.0f, 1.0f));
    EXPECT_FALSE(game.isCareerMode);

    // Next shows the game type, Back leaves the level selection for good.
    levels->gameTypePanel = engine::GameObject::create("GameTypePanel");
    // Starts closed while the career panel starts open, so LevelNextButton has to change both.
    levels->gameTypePanel->setActive(false);
    levels->careerPanel = engine::GameObject::create("CareerPanel");
    levels->LevelNextButton();
    EXPECT_TRUE(levels->gameTypePanel->activeSelf());
    EXPECT_FALSE(levels->careerPanel->activeSelf());
    // A garage started with this flag set opens on its level selection, so BackToGameMode must
    // clear it or the next start would go there again.
    game.isForLevel = true;
    levels->BackToGameMode();
    EXPECT_FALSE(game.isForLevel);
}

} // namespace

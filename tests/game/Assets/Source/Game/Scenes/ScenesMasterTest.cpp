// The scene operations: the time scale set back before a scene is left, the loading scene taken when
// there is one and the target scene otherwise, the follow-up mission table, and the race scene's
// career set-up.
#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"

#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/GameManager.h"

#include "content/Scenes.h"
#include "support/TestRuntime.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::Game::Scenes::ScenesMaster;

// A component that stands for the race's career mission component.
class CareerStandIn : public engine::Component {
    LW_COMPONENT(CareerStandIn)
};

// The game's scenes are stood in for by empty ones while a test runs (scene names are the
// program's, so the real builders are registered again afterwards).
class ScenesMasterTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        for (const char* name : {"race", "menu", "garage", "loadingRace", "loadingMenu", "loadingGarage"})
            engine::SceneManager::registerScene(name, [] {});
        engine::SceneManager::registerScene("scenesMasterTestLoading", [] {});
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        content::registerScenes();
    }
    ScenesMaster* makeMaster() {
        return engine::GameObject::create("ScenesMaster")->addComponent<ScenesMaster>();
    }
};

TEST_F(ScenesMasterTest, LeavingAPausedSceneSetsTheTimeScaleBackFirst) {
    struct Case {
        void (ScenesMaster::*operation)();
        const char* scene;
        bool forLevel;
    };
    const Case cases[] = {{&ScenesMaster::loadMenuScene, "loadingMenu", true},
                          {&ScenesMaster::loadGarageScene, "loadingGarage", false},
                          {&ScenesMaster::LoadLevelScene, "loadingGarage", true},
                          {&ScenesMaster::loadRaceScene, "loadingRace", false}};
    for (const Case& c : cases) {
        // A scene that was not left keeps its first scene master (the new one is destroyed).
        makeMaster();
        step();
        ScenesMaster* scenes = ScenesMaster::instance.get();
        ASSERT_NE(scenes, nullptr);
        const std::string before = engine::SceneManager::activeSceneName();
        GameManager::Instance().isForLevel = true;
        engine::Time::setTimeScale(0.0f);
        (scenes->*c.operation)();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        step();
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene ? c.scene : before);
        EXPECT_EQ(GameManager::Instance().isForLevel, c.forLevel);
    }
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

// A second ScenesMaster in one scene goes at once; the first keeps its place, and the garage's start
// control loads the race exactly once.
TEST_F(ScenesMasterTest, ASecondInOneSceneIsDestroyedAndTheStartLoadsTheRaceOnce) {
    ASSERT_TRUE(runtime.startScene("menu"));
    ScenesMaster* first = makeMaster();
    engine::Handle<engine::GameObject> second(makeMaster()->gameObject());
    EXPECT_FALSE(second) << "the newcomer's object is gone";
    EXPECT_EQ(ScenesMaster::instance.get(), first);
    EXPECT_EQ(Assets::Source::UI::Master::UiMaster::onStartGame.listenerCount(), 1u);
    std::vector<std::string> loaded;
    engine::SceneManager::registerScene("loadingRace", [&] { loaded.push_back("loadingRace"); });
    engine::GameObject::create("Ui")->addComponent<Assets::Source::UI::Master::UiMaster>()->startGame();
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingRace");
    EXPECT_EQ(loaded.size(), 1u) << "one load";
}

TEST_F(ScenesMasterTest, AMissingLoadingSceneLoadsItsTargetDirectly) {
    EXPECT_TRUE(
        Assets::Source::Game::Scenes::loadThroughLoadingScene("loadingScenesMasterTestMissing", "race"));
    EXPECT_TRUE(
        log.has(engine::LogLevel::INFO,
                "Scene 'loadingScenesMasterTestMissing' is not part of the game; loading 'race' directly"));
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "race");
    // A loading scene that exists is taken.
    EXPECT_TRUE(Assets::Source::Game::Scenes::loadThroughLoadingScene("scenesMasterTestLoading", "menu"));
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "scenesMasterTestLoading");
    EXPECT_FALSE(Assets::Source::Game::Scenes::loadThroughLoadingScene("loadingNowhere", "nowhere"));
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "'nowhere'"), 1u);
}

TEST_F(ScenesMasterTest, TheNextMissionTakesTheFollowUpRowAndLoadsTheRace) {
    ScenesMaster* scenes = makeMaster();
    step();
    GameManager& game = GameManager::Instance();
    game.currentMissionNumber = 1;
    game.flagDistance = 777;
    scenes->LoadNewLevel();
    EXPECT_EQ(game.currentMissionNumber, 2);
    EXPECT_EQ(game.modeType, "OvertakeMission");
    EXPECT_EQ(game.totalOvertakes, 5);
    EXPECT_EQ(game.missionMinutes, 3);
    EXPECT_EQ(game.missionSeconds, 10);
    EXPECT_EQ(game.MissionReward, 2100);
    EXPECT_EQ(game.objective, "Overtake 5 Cars in 3:10");
    EXPECT_EQ(game.flagDistance, 777); // an overtake row leaves the distance alone
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingRace");
}

// The follow-up table has no row after the last mission: its next-mission control takes the player
// back to the level selection rather than into a race without a goal.
TEST_F(ScenesMasterTest, AfterTheLastMissionTheNextMissionControlOpensTheLevelSelection) {
    ScenesMaster* scenes = makeMaster();
    step();
    GameManager& game = GameManager::Instance();
    scenes->SetLevelData(19);
    game.isForLevel = false;
    engine::Time::setTimeScale(0.0f);
    scenes->LoadNewLevel();
    EXPECT_EQ(game.currentMissionNumber, 19);
    EXPECT_EQ(game.objective, "Overtake 25 Cars in 6:55");
    EXPECT_TRUE(game.isForLevel);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingGarage");
    EXPECT_TRUE(
        log.has(engine::LogLevel::INFO, "Mission 19 was the career's last; back to the level selection"));

    // Mission 18 still goes on to 19.
    makeMaster();
    step();
    game.currentMissionNumber = 18;
    ScenesMaster::instance->LoadNewLevel();
    EXPECT_EQ(game.currentMissionNumber, 19);
    EXPECT_FALSE(game.isForLevel);
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingRace");
}

TEST_F(ScenesMasterTest, TheFollowUpTableKeepsItsTimesAndLeavesUnknownNumbersAlone) {
    ScenesMaster* scenes = makeMaster();
    GameManager& game = GameManager::Instance();
    scenes->SetLevelData(8);
    EXPECT_EQ(game.objective, "Overtake 12 Cars in 3:50");
    EXPECT_EQ(game.missionMinutes, 4);
    EXPECT_EQ(game.missionSeconds, 30);
    scenes->SetLevelData(0);
    EXPECT_EQ(game.modeType, "ReachFlagDestination");
    EXPECT_EQ(game.flagDistance, 2000);
    EXPECT_EQ(game.missionMinutes, 2);
    EXPECT_EQ(game.missionSeconds, 45);
    const GameManager before = game;
    scenes->SetLevelData(20);
    scenes->SetLevelData(-1);
    EXPECT_EQ(game.currentMissionNumber, before.currentMissionNumber);
    EXPECT_EQ(game.objective, before.objective);
}

TEST_F(ScenesMasterTest, ACareerRaceSwapsTheDashboardForTheCareerPanel) {
    for (const bool career : {false, true}) {
        runtime.startScene("race");
        GameManager::Instance().isCareerMode = career;
        ScenesMaster* scenes = nullptr;
        engine::GameObject *dashboard = nullptr, *careerPanel = nullptr;
        CareerStandIn* mode = nullptr;
        {
            engine::Runtime::Batch batch(runtime);
            scenes = makeMaster();
            dashboard = engine::GameObject::create("DashBoard");
            careerPanel = engine::GameObject::create("CareerPanel");
            careerPanel->setActive(false);
            mode = engine::GameObject::create("CareerMode")->addComponent<CareerStandIn>();
            mode->setEnabled(false);
            scenes->dashBoardPanel = dashboard;
            scenes->carrerStats = careerPanel;
            scenes->carrerMode = mode;
        }
        step();
        EXPECT_EQ(dashboard->activeSelf(), !career);
        EXPECT_EQ(careerPanel->activeSelf(), career);
        EXPECT_EQ(mode->enabled(), career);
    }
}

} // namespace

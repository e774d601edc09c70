// The game's scenes as a player goes through them, each a new run where a new process would be:
// the first start (the menu's loading screen, the privacy terms, the language once, and only then
// the menu's ads), the way from the menu through the garage to a race and back, the return to the
// level selection, and a second start that asks nothing and shows what was kept.
#include "game/Global/GameManager.h"
#include "game/content/RaceTest.h"

#include "content/ui/UiPictures.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/GarageSystem/GarageMaster.h"
#include "game/Assets/Source/UI/Components/GameOverPanel.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::QUALITY_LEVEL;

class SceneFlowTest : public RaceTest {
  protected:
    void SetUp() override {
        RaceTest::SetUp();
        content::raceSceneOptions().autopilot = false;
    }
    // A new run on the same data folder, as the next start of the game would be.
    std::unique_ptr<engine::Runtime> start() {
        engine::Prefs::close();
        EXPECT_TRUE(engine::Prefs::open(tempDir.path()).ok());
        // A new process begins at the engine's own quality.
        engine::Application::setQualityLevel(engine::Application::kDefaultQualityLevel, true);
        auto run = std::make_unique<engine::Runtime>(engine::Runtime::Options{1.0 / 60.0});
        EXPECT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
        run->service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                     "localization.json");
        run->service<engine::Input>().setDeviceInput(false);
        EXPECT_TRUE(content::ui::installPictures(engine::ui::Interface::current().sprites()).ok());
        EXPECT_TRUE(run->startScene(content::firstScene()));
        visited = {engine::SceneManager::activeSceneName()};
        return run;
    }
    // Steps until `scene` is active (at most 20 s), noting every scene on the way.
    void until(engine::Runtime& run, const std::string& scene) {
        for (int i = 0; i < 1200 && engine::SceneManager::activeSceneName() != scene; ++i) {
            run.step();
            if (engine::SceneManager::activeSceneName() != visited.back())
                visited.push_back(engine::SceneManager::activeSceneName());
        }
        ASSERT_EQ(engine::SceneManager::activeSceneName(), scene);
        run.run(3);
    }
    static bool click(const char* name) { return engine::ui::EventSystem::current().click(name); }
    static bool open(const char* name) {
        const engine::GameObject* g = engine::findObject(name);
        return g && g->activeInHierarchy();
    }
    std::size_t logged(const char* line) const { return log.countContaining(engine::LogLevel::INFO, line); }

    std::vector<std::string> visited;
};

TEST_F(SceneFlowTest, TheFirstStartAsksForTheTermsThenTheLanguageAndOnlyThenShowsTheAds) {
    auto run = start();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "loadingMenu");
    until(*run, "menu");
    EXPECT_TRUE(run->service<engine::ads::Advertising>().initialized()) << "the starter started the ads";
    ASSERT_TRUE(open("PrivacyWindow"));
    EXPECT_FALSE(open("LanguageWindow")) << "one question at a time";
    EXPECT_EQ(logged("Ads: showBanner"), 0u) << "no ad before the terms are accepted";
    ASSERT_TRUE(click("PrivacyAcceptButton"));
    run->run(2);
    EXPECT_EQ(engine::Prefs::getInt("privacy"), 6676);
    ASSERT_TRUE(open("LanguageWindow"));
    EXPECT_EQ(engine::Prefs::getInt("IsRunningFirstTime"), 6676);
    EXPECT_EQ(logged("Ads: showBanner"), 0u);
    ASSERT_TRUE(click("German"));
    ASSERT_TRUE(click("LanguageOkButton"));
    run->run(2);
    EXPECT_EQ(engine::Prefs::getString("LastLanguageButton"), "German");
    EXPECT_EQ(logged("Ads: showBanner(0"), 1u);
    EXPECT_EQ(logged("Ads: showInterstitial(0)"), 1u);
    run->service<engine::ads::Advertising>().closeCard();
    // The garage asks nothing again.
    ASSERT_TRUE(click("GarageButton"));
    until(*run, "garage");
    EXPECT_FALSE(open("PrivacyWindow"));
    EXPECT_FALSE(open("LanguageWindow"));
    EXPECT_EQ(visited, (std::vector<std::string>{"loadingMenu", "menu", "loadingGarage", "garage"}));
}

TEST_F(SceneFlowTest, TheGameGoesFromTheMenuThroughTheGarageToARaceAndBack) {
    engine::Prefs::setInt("privacy", 6676);
    engine::Prefs::setInt("IsRunningFirstTime", 6676);
    auto run = start();
    until(*run, "menu");
    ASSERT_TRUE(click("GarageButton"));
    until(*run, "garage");
    ASSERT_TRUE(click("PlayButton"));
    run->run(2);
    ASSERT_TRUE(click("TwoWaysButton"));
    ASSERT_TRUE(click("RaceButton"));
    until(*run, "race");
    Assets::Source::Game::Race::RaceMaster::instance->SetGameOver();
    run->run(5);
    ASSERT_TRUE(open("GameOverPanel"));
    ASSERT_TRUE(click("GameOverGarageButton"));
    until(*run, "garage");
    EXPECT_TRUE(open("GaragePage")) << "the garage's own page, not the level selection";
    EXPECT_EQ(visited, (std::vector<std::string>{"loadingMenu", "menu", "loadingGarage", "garage",
                                                 "loadingRace", "race", "loadingGarage", "garage"}));
    // The race's way to the main menu goes through the menu's loading screen too.
    ASSERT_TRUE(click("MenuButton"));
    until(*run, "menu");
    EXPECT_EQ(visited.back(), "menu");
    EXPECT_EQ(visited[visited.size() - 2], "loadingMenu");
}

TEST_F(SceneFlowTest, TheLevelsControlOfARaceReturnsToTheLevelSelection) {
    engine::Prefs::setInt("privacy", 6676);
    engine::Prefs::setInt("IsRunningFirstTime", 6676);
    auto run = start();
    ASSERT_TRUE(run->startScene("race"));
    run->run(3);
    Assets::Source::Game::Race::RaceMaster::instance->SetGameOver();
    run->run(3);
    auto* panel =
        engine::findObject("GameOver")->getComponent<Assets::Source::UI::Components::GameOverPanel>();
    ASSERT_NE(panel, nullptr);
    panel->LoadLevelScene();
    visited = {engine::SceneManager::activeSceneName()};
    until(*run, "garage");
    EXPECT_EQ(visited, (std::vector<std::string>{"race", "loadingGarage", "garage"}));
    EXPECT_TRUE(open("LevelSelectionPanel"));
    EXPECT_FALSE(open("GaragePage"));
    // Its way back is the garage page, and the next return goes there too.
    ASSERT_TRUE(click("LevelsBackButton"));
    run->run(2);
    EXPECT_TRUE(open("GaragePage"));
    EXPECT_FALSE(open("LevelSelectionPanel"));
    EXPECT_FALSE(GameManager::Instance().isForLevel);
}

TEST_F(SceneFlowTest, ASecondStartAsksNothingAndShowsTheCarCashLanguageAndQualityKept) {
    {
        auto run = start();
        until(*run, "menu");
        ASSERT_TRUE(click("PrivacyAcceptButton"));
        run->run(2);
        ASSERT_TRUE(click("French"));
        ASSERT_TRUE(click("LanguageOkButton"));
        ASSERT_TRUE(click("SettingsButton"));
        run->run(2);
        ASSERT_TRUE(click("SettingsQualityButton")); // the level shown (HIGH) -> LOW
        ASSERT_TRUE(click("SettingsCloseButton"));
        ASSERT_EQ(engine::Application::qualityLevel(), 0);
        // A race's reward, as the game-over panel pays it and keeps the cash mirror.
        containers().profile.addUserCash(2500);
        engine::Prefs::setInt("UserEarningPreff", containers().profile.getUserCash());
        ASSERT_TRUE(click("GarageButton"));
        until(*run, "garage");
        ASSERT_TRUE(click("NextCarButton")); // the second car, bought
        run->run(10);
        ASSERT_TRUE(click("BuyCarButton"));
        run->run(10);
        ASSERT_TRUE(click("PlayButton"));
        run->run(2);
        ASSERT_TRUE(click("RaceButton"));
        until(*run, "loadingRace");
        run->shutdown();
    }
    const std::size_t banners = logged("Ads: showBanner(0");
    auto run = start();
    until(*run, "menu");
    EXPECT_FALSE(open("PrivacyWindow"));
    EXPECT_FALSE(open("LanguageWindow"));
    EXPECT_EQ(logged("Ads: showBanner(0"), banners + 1) << "the menu's ads at once";
    EXPECT_EQ(run->service<engine::localization::Localization>().currentLanguage(), "French");
    EXPECT_EQ(containers().settings.QualityLevel(), QUALITY_LEVEL::LOW);
    EXPECT_EQ(engine::Application::qualityLevel(), 0) << "applied at the start, before any settings open";
    const auto* cash = engine::findObject("Cash")->getComponent<engine::ui::Text>();
    EXPECT_EQ(cash->text(), std::to_string(containers().profile.getUserCash()));
    EXPECT_EQ(containers().profile.getUserCash(), 500 + 2500 - 2500);
    ASSERT_TRUE(click("GarageButton"));
    until(*run, "garage");
    EXPECT_EQ(Assets::Source::GarageSystem::GarageMaster::instance->carSelectionIndex, 1) << "the car kept";
    EXPECT_FALSE(open("LanguageWindow"));
    run->shutdown();
}

} // namespace
} // namespace data_test

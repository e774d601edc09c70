// The components that start scenes or mark them: the run's Starter (kept across loads, the ad
// service started with consent and a rewarded video asked for, its scene loaded through the scene
// loader), the main menu's mark (not racing; a banner and an interstitial at every entry) and the
// garage's direct loader.
#include "game/Global/GameManager.h"
#include "game/Global/LoadGarageScene.h"
#include "game/Global/MainMenuScene.h"
#include "game/Global/Starter.h"

#include "content/Scenes.h"
#include "support/TestRuntime.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/packages/ads/Advertising.h"

#include <gtest/gtest.h>

namespace {

// Swaps the game's scenes for empty ones, so that a load can be recognised by its name without
// building any content.
class SceneStartersTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        for (const char* name : {"menu", "garage", "race", "SampleScene"})
            engine::SceneManager::registerScene(name, [] {});
        // Building the menu's component as part of the scene means that each entry to the scene
        // makes a new one, as the repeated-entry test needs.
        engine::SceneManager::registerScene("startersTestMenu", [] {
            engine::GameObject::create("MainMenuScene")->addComponent<MainMenuScene>();
        });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // The scene table is static and outlives the test, so the game's own scenes are put back
        // for the tests that follow.
        content::registerScenes();
    }
    std::size_t logged(const char* line) const { return log.countContaining(engine::LogLevel::INFO, line); }
};

TEST_F(SceneStartersTest, TheStarterStaysStartsTheAdsAndLoadsItsScene) {
    struct Case {
        const char* sceneName;
        const char* reached;
    };
    for (const Case& c : {Case{"SampleScene", "SampleScene"}, Case{"", "startersTestMenu"}}) {
        SCOPED_TRACE(c.reached);
        ASSERT_TRUE(runtime.startScene("startersTestMenu"));
        auto* starter = engine::GameObject::create("Starter")->addComponent<Starter>();
        starter->sceneName = c.sceneName;
        // The handle tells whether the object outlived the scene load; the plain pointer could not
        // be tested once its object was gone.
        engine::Handle<Starter> kept(starter);
        // The scene is reached through the loader over a number of frames, so a single step would
        // not do; 90 frames leave room for it.
        step(90);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.reached);
        EXPECT_TRUE(kept) << "kept across loads";
        auto& ads = runtime.service<engine::ads::Advertising>();
        EXPECT_TRUE(ads.initialized());
        EXPECT_TRUE(ads.consent());
        EXPECT_TRUE(ads.isRewardedVideoAvailable(Starter::REWARDED_PLACEMENT)) << "a video was asked for";
        // An object kept across loads is not cleared by the next scene start, so it is removed by
        // hand before the next case makes its own.
        if (kept) engine::destroyImmediate(kept->gameObject());
    }
}

TEST_F(SceneStartersTest, EveryEntryToTheMenuIsNotRacingAndAsksForTheBannerAndAnInterstitial) {
    runtime.service<engine::ads::Advertising>().initialize(true);
    for (int entry = 1; entry <= 2; ++entry) {
        // Set before each entry, so that the false found afterwards must come from the menu and
        // not from the previous round.
        GameManager::Instance().isRacing = true;
        ASSERT_TRUE(runtime.startScene("startersTestMenu"));
        step();
        EXPECT_FALSE(GameManager::Instance().isRacing);
        // The log is not cleared between rounds, so the total must equal the number of the entry:
        // 1 after the first and 2 after the second, which means one request per entry.
        EXPECT_EQ(logged("Ads: showBanner(0"), std::size_t(entry));
        EXPECT_EQ(logged("Ads: showInterstitial(0)"), std::size_t(entry));
        runtime.service<engine::ads::Advertising>().closeCard();
    }
    EXPECT_TRUE(runtime.service<engine::ads::Advertising>().bannerShown());
}

TEST_F(SceneStartersTest, TheGarageLoaderGoesStraightToTheGarageAndLeavesTheTimeScale) {
    ASSERT_TRUE(runtime.startScene("menu"));
    // Half speed differs from the normal scale of 1, so a loader that reset the time scale would
    // be noticed.
    engine::Time::setTimeScale(0.5f);
    engine::GameObject::create("LoadGarageScene")->addComponent<LoadGarageScene>();
    step();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "garage");
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

} // namespace

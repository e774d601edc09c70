/*
 * Tests how the ad manager, the two components that ask for ads and the race master act on one
 * shared advertising service. The tests add components to live objects, run frames with step(),
 * then compare the service's state with the lines it logged. The race test also looks at the ad
 * window's objects, because the window can hide a banner that the service still counts as shown.
 */
#include "support/TestRuntime.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Global/AdManager.h"
#include "game/Global/OnEnableScript.h"
#include "game/Global/showAtStart.h"
#include "game/Laneweaver/AdWindow.h"

#include "content/windows/PackageWindows.h"

#include "engine/core/Scene.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Prefs.h"

#include <gmock/gmock.h>

using Assets::Source::Game::Race::RaceMaster;
using engine::GameObject;
using engine::LogLevel;
using engine::ads::CardKind;
using testing::ElementsAre;

namespace {

class AdComponents : public testing_support::RuntimeTest {
  protected:
    AdComponents() {
        // Cleared before and after each test, so stored preferences neither reach a test nor
        // outlive it.
        engine::Prefs::deleteAll();
        engine::SceneManager::registerScene("adsA", [] {});
        engine::SceneManager::registerScene("adsB", [] {});
    }
    ~AdComponents() override { engine::Prefs::deleteAll(); }

    // The ad service's calls, as logged.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        // Keeps only the name between the prefix and the bracket: "Ads: loadRewardedVideo(0)"
        // gives "loadRewardedVideo". Lines without a bracket, such as "Ads: interstitial 2 shown",
        // are left out.
        for (const auto& l : log.lines())
            if (l.level == LogLevel::INFO && l.message.starts_with("Ads: ") &&
                l.message.find('(') != std::string::npos)
                out.push_back(l.message.substr(5, l.message.find('(') - 5));
        return out;
    }
    std::size_t count(const std::string& line) const { return log.count(LogLevel::INFO, "Ads: " + line); }

    engine::ads::Advertising& ads = runtime.service<engine::ads::Advertising>();
};

TEST_F(AdComponents, TheAdManagerInitialisesRegistersLastAndOutlivesScenes) {
    runtime.startScene("adsA");
    auto* first = GameObject::create("AdManager")->addComponent<AdManager>();
    // No frame has run yet, so these three checks hold only if adding the component does the work
    // at once.
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(ads.consent());
    EXPECT_EQ(AdManager::Instance.get(), first);
    step();
    // Matches the whole list in order, so an extra or repeated call fails too.
    EXPECT_THAT(calls(), ElementsAre("initialize", "loadRewardedVideo"));
    EXPECT_TRUE(count("loadRewardedVideo(0)"));

    // A scene change keeps it; a second manager initialises again and takes the registration.
    runtime.startScene("adsB");
    step();
    ASSERT_EQ(AdManager::Instance.get(), first);
    auto* second = GameObject::create("AdManager")->addComponent<AdManager>();
    step();
    EXPECT_EQ(AdManager::Instance.get(), second);
    EXPECT_EQ(count("initialize(consent: true)"), 2u);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
}

TEST_F(AdComponents, BannerAtStartAndAnInterstitialAtEveryEnabling) {
    ads.initialize(true);
    GameObject* bannerScreen = GameObject::create("Screen");
    bannerScreen->addComponent<showAtStart>();
    step(2);
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerPlacement(), 0);
    EXPECT_EQ(ads.bannerView().bannerType, 0);
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "Ads: showBanner(0, view "), 1u);

    GameObject* panel = GameObject::create("Panel");
    panel->addComponent<OnEnableScript>();
    // Checked without a step: the request goes out during the enabling itself.
    EXPECT_EQ(count("showInterstitial(2)"), 1u);
    EXPECT_EQ(ads.card().placement, 2);
    // Frees the card for the next request. Of the three requests, the first is shown and closed
    // here, the second is shown and stays open, and the third is only logged.
    ads.closeCard();
    panel->setActive(false);
    panel->setActive(true);
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(count("showInterstitial(2)"), 3u);
    EXPECT_EQ(count("interstitial 2 shown"), 2u); // the second came while the first was open
}

TEST_F(AdComponents, NothingIsShownWhileARaceIsOn) {
    content::windows::installWindows();
    GameObject::create("AdManager")->addComponent<AdManager>();
    step();
    // Both ads are up before the race exists, so the checks below see them being taken away.
    ads.showBanner(0, engine::ads::BannerView::make(0));
    ads.showInterstitial(0); // the car confirmation's, say
    ASSERT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
    auto* window = dynamic_cast<Laneweaver::AdWindow*>(ads.window());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->banner->activeSelf());
    auto* race = GameObject::create("RaceMaster")->addComponent<RaceMaster>();
    // The race counts as on from its creation, so the single step below is already a race frame.
    ASSERT_TRUE(race->IsGameOn());
    step();
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    EXPECT_FALSE(window->card->activeSelf());
    EXPECT_TRUE(log.has(LogLevel::INFO, "AdManager: a race is on, the open ad card is closed"));
    EXPECT_FALSE(window->banner->activeSelf()) << "the race screen is the player's";
    EXPECT_TRUE(ads.bannerShown()) << "the service's banner is left as it is";

    // Once the race is over the game-over panel's interstitial stays; the banner waits for the
    // next screen.
    race->SetGameOver();
    // Placement 3 differs from the earlier card's 0, and the ten frames would expose a manager
    // that still closes cards.
    ads.showInterstitial(3);
    step(10);
    EXPECT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
    EXPECT_EQ(ads.card().placement, 3);
    EXPECT_FALSE(window->banner->activeSelf());
    // Game over alone did not bring the banner back; removing the race master does, without a new
    // showBanner call.
    engine::destroy(race->gameObject()); // the race scene left
    step(2);
    EXPECT_TRUE(window->banner->activeSelf());
}

} // namespace

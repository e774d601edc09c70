/*
 * Drives the advertising service through its calls and frame steps, and checks the open card, the
 * banner, the completed event and the log. One card can be open at a time, and it ends through
 * closeCard or when its time has run out in stepped frames. A rewarded video must first be loaded
 * for its placement, is used up by showing, and raises the event only when watched to its end. The
 * last test attaches a window, which mirrors this state but is not needed for it.
 */
#include "support/TestRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/platform/Prefs.h"

#include <gmock/gmock.h>

using engine::LogLevel;
using engine::ads::Advertising;
using engine::ads::BannerView;
using engine::ads::CardKind;
using testing::ElementsAre;

namespace {

// Frames of 1/60 s.
class Ads : public testing_support::RuntimeTest {
  protected:
    // Gives the INFO messages that start with "Ads: " in logged order, cut after those 5
    // characters, so lines from other parts of the engine don't disturb an exact comparison.
    std::vector<std::string> adLines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == LogLevel::INFO && l.message.starts_with("Ads: "))
                out.push_back(l.message.substr(5));
        return out;
    }
    // Rounds to the nearest whole frame, so 0.1 s is 6 frames and 0.5 s is 30; cutting off instead
    // could lose a frame when the float product falls just below a whole number.
    void stepSeconds(float s) { step(static_cast<int>(std::lround(s * 60))); }

    Advertising& ads = runtime.service<Advertising>();
    int completed = 0;
};

TEST_F(Ads, EveryCallAndItsOutcomeIsLogged) {
    ads.showInterstitial(0);
    ads.initialize(true);
    const BannerView view = BannerView::make();
    ads.showBanner(0, view);
    // Opens although a banner is showing: only another card stands in the way of a card.
    ads.showInterstitial(0);
    ads.showInterstitial(2); // the house ad of placement 0 is still open
    ads.closeCard();
    ads.showInterstitial(3);
    EXPECT_THAT(adLines(),
                ElementsAre("showInterstitial(0)", "interstitial 0 refused: the ads are not initialised",
                            "initialize(consent: true)",
                            "showBanner(0, view " + std::to_string(view.id) + ", type 0)", "banner 0 shown",
                            "showInterstitial(0)", "interstitial 0 shown", "showInterstitial(2)",
                            "interstitial 2 not shown: another ad is open", "interstitial 0 closed",
                            "showInterstitial(3)", "interstitial 3 shown"));
    EXPECT_TRUE(ads.bannerShown());
    EXPECT_EQ(ads.bannerView().id, view.id);
    EXPECT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
    EXPECT_EQ(ads.card().placement, 3);
    // Counts the refused call before initialize as well as the later one, since a call is logged
    // before its outcome is decided.
    EXPECT_EQ(log.count(LogLevel::INFO, "Ads: showInterstitial(0)"), 2u);
}

TEST_F(Ads, AnInterstitialClosesAtOnceOrByItself) {
    ads.initialize(true);
    ads.showInterstitial(0);
    // Stops 6 frames short of the full time, so the next step of 0.1 s has to be the one that
    // closes the card.
    stepSeconds(ads.interstitialSeconds - 0.1f);
    EXPECT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
    stepSeconds(0.1f);
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Ads: interstitial 0 closed by itself"));
}

TEST_F(Ads, ARewardedVideoWatchedToTheEndRaisesTheCompletedEventOnce) {
    ads.initialize(true);
    ads.subscribeRewardedVideoCompleted([&] { ++completed; });
    EXPECT_FALSE(ads.isRewardedVideoAvailable(0));
    ads.loadRewardedVideo(0);
    // This early call is the source of the "none is loaded" line checked at the end; it is refused
    // and not queued, so no card opens when loading finishes.
    ads.showRewardedVideo(0); // asked at once: still loading
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    stepSeconds(ads.rewardedVideoLoadSeconds);
    ASSERT_TRUE(ads.isRewardedVideoAvailable(0));
    EXPECT_FALSE(ads.isRewardedVideoAvailable(2)) << "placements load apart";

    ads.showRewardedVideo(0);
    EXPECT_EQ(ads.card().kind, CardKind::REWARDED_VIDEO);
    EXPECT_FALSE(ads.isRewardedVideoAvailable(0)) << "showing uses the video up";
    stepSeconds(ads.rewardedVideoSeconds - 0.5f);
    EXPECT_EQ(completed, 0);
    // The time left is counted down frame by frame, so it is compared with a tolerance.
    EXPECT_NEAR(ads.card().secondsLeft, 0.5f, 1e-3f);
    stepSeconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    // Ten more seconds with no card open, to show that the event does not come again.
    step(600);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.count(LogLevel::INFO, "Ads: rewarded video 0 completed"), 1u);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Ads: rewarded video 0 not shown: none is loaded"));
}

TEST_F(Ads, AVideoClosedEarlyGivesNoReward) {
    ads.initialize(true);
    ads.subscribeRewardedVideoCompleted([&] { ++completed; });
    ads.loadRewardedVideo(0);
    stepSeconds(ads.rewardedVideoLoadSeconds);
    ads.showRewardedVideo(0);
    // Must stay below rewardedVideoSeconds, or the video would complete before closeCard is
    // reached.
    stepSeconds(2.0f);
    ads.closeCard();
    step(600);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Ads: rewarded video 0 closed before the end: no reward"));
}

TEST_F(Ads, ListenersLeaveByIdOrWithTheirObject) {
    ads.initialize(true);
    auto* owner = engine::GameObject::create("menu");
    int owned = 0, leaving = 0;
    // Three listeners in a row: the first is tied to an object, the second leaves by id and the
    // third stays. The third must still be called once after the two before it are gone.
    ads.subscribeRewardedVideoCompleted([&] { ++owned; }, owner);
    const auto id = ads.subscribeRewardedVideoCompleted([&] { ++leaving; });
    ads.subscribeRewardedVideoCompleted([&] { ++completed; });
    ads.unsubscribeRewardedVideoCompleted(id);
    engine::destroy(owner);
    // A frame passes after destroy, so the owner is gone before the video is loaded and shown.
    step();
    ads.loadRewardedVideo(0);
    stepSeconds(ads.rewardedVideoLoadSeconds);
    ads.showRewardedVideo(0);
    stepSeconds(ads.rewardedVideoSeconds + 0.1f);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(leaving, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(Ads, WithAdsOffNoAdComesUnaskedAndAVideoStillCostsItsWatching) {
    ads.initialize(true);
    ads.showBanner(0, BannerView::make());
    ASSERT_TRUE(ads.bannerShown());
    Advertising::setAdsEnabled(false);
    // The switch is static and kept in Prefs, where kFlagSet means off; switching the ads on again
    // must leave 0 there.
    EXPECT_EQ(engine::Prefs::getInt(Advertising::kAdsOffKey), Advertising::kFlagSet);
    EXPECT_FALSE(Advertising::adsEnabled());
    ads.subscribeRewardedVideoCompleted([&] { ++completed; });
    ads.showBanner(0, BannerView::make());
    ads.showInterstitial(3);
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Ads: interstitial 3 not shown: ads are off"));
    EXPECT_TRUE(log.has(LogLevel::INFO, "Ads: banner 0 not shown: ads are off"));

    // The video the player asks for: loaded, shown, and rewarded only at its end.
    EXPECT_FALSE(ads.isRewardedVideoAvailable(0));
    // Being off does not block loading, but the video is still not available until its load time
    // has passed.
    ads.loadRewardedVideo(0);
    EXPECT_FALSE(ads.isRewardedVideoAvailable(0));
    stepSeconds(ads.rewardedVideoLoadSeconds);
    EXPECT_TRUE(ads.isRewardedVideoAvailable(0));
    ads.showRewardedVideo(0);
    EXPECT_EQ(ads.card().kind, CardKind::REWARDED_VIDEO);
    stepSeconds(ads.rewardedVideoSeconds - 0.5f);
    EXPECT_EQ(completed, 0);
    // Half a second was left, so this runs 6 frames past the end.
    stepSeconds(0.6f);
    EXPECT_EQ(completed, 1);

    Advertising::setAdsEnabled(true);
    EXPECT_EQ(engine::Prefs::getInt(Advertising::kAdsOffKey), 0);
    ads.showInterstitial(3);
    EXPECT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
}

// A view that counts what it is shown, as the game's window is told of every change.
class CountingView : public engine::ads::AdView {
    LW_COMPONENT(CountingView)
  public:
    // Keeps only the latest state and counts the calls, so a test can tell a fresh update from an
    // old value.
    void show(const engine::ads::Card& card, bool bannerShown) override {
        ++shows;
        lastKind = card.kind;
        lastBanner = bannerShown;
    }
    int shows = 0;
    CardKind lastKind = CardKind::NONE;
    bool lastBanner = false;
};

// The window is the game's: made by the maker once there is something to show, then told of every
// change; without a maker (or with one that makes nothing) the ads answer the same, unseen.
TEST_F(Ads, TheWindowIsMadeByItsMakerOnceThereIsSomethingToShow) {
    int made = 0;
    ads.windowMaker = [&made] {
        ++made;
        return engine::GameObject::create("View")->addComponent<CountingView>();
    };
    ads.initialize(true);
    ads.loadRewardedVideo(0);
    stepSeconds(ads.rewardedVideoLoadSeconds);
    // Loading a video shows nothing, so it must not call the maker.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(ads.window(), nullptr);
    ads.showInterstitial(0);
    ASSERT_EQ(made, 1);
    auto* view = dynamic_cast<CountingView*>(ads.window());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lastKind, CardKind::INTERSTITIAL);
    // Taken before the step, as the next check needs to see the count grow while the card stays
    // open.
    const int shown = view->shows;
    step();
    EXPECT_GT(view->shows, shown) << "brought up to date while the card is open";
    ads.closeCard();
    ads.showBanner(0, BannerView::make());
    // The banner goes to the window that is already there; the maker is not called a second time.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(view->lastKind, CardKind::NONE);
    EXPECT_TRUE(view->lastBanner);

    for (const bool makesNothing : {false, true}) {
        SCOPED_TRACE(makesNothing ? "a maker that makes nothing" : "no maker");
        // Each pass has its own runtime and so its own service, without the maker and window set
        // above.
        engine::Runtime other{engine::Runtime::Options{1.0 / 60.0}};
        Advertising& unseen = other.service<Advertising>();
        if (makesNothing) unseen.windowMaker = [] { return static_cast<engine::ads::AdView*>(nullptr); };
        unseen.initialize(true);
        unseen.showInterstitial(1);
        EXPECT_EQ(unseen.card().kind, CardKind::INTERSTITIAL);
        EXPECT_EQ(unseen.window(), nullptr);
        unseen.closeCard();
        EXPECT_EQ(unseen.card().kind, CardKind::NONE);
        other.shutdown();
    }
}

} // namespace

// The ad stand-in's window: the cards and the banner appear when the service says so, their close
// button closes them by mouse, Enter or Esc, the video counts down, and the focus comes back.
#include "tests/engine/ui/UiFixture.h"

#include "content/windows/AdWindow.h"
#include "content/windows/PackageWindows.h"

#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/localization/Localization.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Key;
using engine::ads::Advertising;
using engine::ads::CardKind;
using Laneweaver::AdWindow;

// Drives the Advertising service and reads back, from the window that service makes, what a player
// would see. The constructor installs the window factories and the localization file, then builds
// a scene button holding the focus, so a test can tell when an ad takes the focus and whether it
// returns. A test then asks the service for a card, a video or a banner, runs frames at 60 a
// second and compares the service's card state with the window's objects. sceneClicks is the
// witness that input meant for an ad did not reach the scene.
class AdWindowTest : public testing_support::UiTest {
  protected:
    AdWindowTest() {
        content::windows::installWindows();
        runtime.service<engine::localization::Localization>().setSource(
            std::filesystem::path(__FILE__).parent_path() / "../../../../content/data/localization.json");
        // A scene button that has the focus before an ad opens.
        makeCanvas("GameCanvas");
        sceneButton = button(root(), "SceneButton", {0, 0}, {200, 60});
        sceneButton->onClick.addListener([this] { ++sceneClicks; });
        engine::ui::EventSystem::current().setSelectedGameObject(sceneButton->gameObject());
        ads.initialize(true);
    }

    // Null until the service has made its window, so tests ask again each time instead of keeping
    // a pointer from before the first ad.
    AdWindow* window() const { return dynamic_cast<AdWindow*>(ads.window()); }
    GameObject* selected() const { return engine::ui::EventSystem::current().currentSelectedGameObject(); }
    // Rounds to whole frames rather than cutting off, so 2.0 s is 120 steps even if the product
    // lands a hair below.
    void stepSeconds(float s) { step(static_cast<int>(std::lround(s * 60))); }
    // One frame sees the button go down and the next sees it released, so the following tap counts
    // as a new press.
    void tapPad(engine::PadButton b) {
        input.state().pressPad(b);
        step();
        input.state().releasePad(b);
        step();
    }

    // Member initializers run before the constructor's body, which is why the constructor can
    // already call ads.initialize().
    Advertising& ads = runtime.service<Advertising>();
    engine::ui::Button* sceneButton = nullptr;
    int sceneClicks = 0;
};

TEST_F(AdWindowTest, NothingIsMadeUntilThereIsSomethingToShow) {
    // Loading alone must not create the window; only the showInterstitial() below does, and at
    // once, with no frame in between.
    ads.loadRewardedVideo(0);
    step(3);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(engine::findObject(content::windows::AD_WINDOW_NAME), nullptr);
    ads.showInterstitial(0);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->gameObject()->name(), content::windows::AD_WINDOW_NAME);
    EXPECT_TRUE(window()->card->activeSelf());
    EXPECT_TRUE(window()->houseAd->activeSelf());
    EXPECT_FALSE(window()->video->activeSelf());
    EXPECT_FALSE(window()->banner->activeSelf());
}

TEST_F(AdWindowTest, TheCloseButtonClosesAnInterstitialByMouseEnterOrEsc) {
    struct Case {
        const char* how;
        std::function<void()> press;
    };
    // The lambdas look up window() when they run, not here: at this point no ad has been shown and
    // it is still null.
    const Case cases[] = {
        {"mouse",
         [&] {
             // Screen rectangles count y from the top and the pointer counts it from the bottom,
             // so y becomes 720 - y: a centre at (640, 100) is clicked at (640, 620).
             clickAt(onScreen(window()->closeButton->gameObject()).center() * glm::vec2(1, -1) +
                     glm::vec2(0, 720));
         }},
        {"Enter", [&] { tapKey(Key::RETURN); }},
        {"Esc", [&] { tapKey(Key::ESCAPE); }},
        {"pad A", [&] { tapPad(engine::PadButton::A); }},
        {"pad B", [&] { tapPad(engine::PadButton::B); }},
    };
    // The same window is opened and closed five times in a row, so each round also checks that the
    // one before left the focus and the card state as it found them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ads.showInterstitial(0);
        step();
        ASSERT_EQ(ads.card().kind, CardKind::INTERSTITIAL);
        EXPECT_EQ(selected(), window()->closeButton->gameObject()) << "the card takes the focus";
        c.press();
        EXPECT_EQ(ads.card().kind, CardKind::NONE);
        EXPECT_FALSE(window()->card->activeSelf());
        EXPECT_EQ(selected(), sceneButton->gameObject()) << "the focus goes back";
        // Enter and pad A could also press the scene button if it got the focus back within the
        // same press, so the count has to stay at 0 through all the rounds.
        EXPECT_EQ(sceneClicks, 0) << "nothing behind the card was pressed";
    }
    // One line for each of the five cases: a press that closed the card twice would show here.
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Ads: interstitial 0 closed"), 5u);
}

TEST_F(AdWindowTest, TheCardCoversTheGameUntilItClosesByItself) {
    // The scene button's centre in pointer coordinates, taken before the card opens and used again
    // after it has gone.
    const glm::vec2 behind =
        onScreen(sceneButton->gameObject()).center() * glm::vec2(1, -1) + glm::vec2(0, 720);
    ads.showInterstitial(2);
    step();
    EXPECT_TRUE(window()->card->transform()->isChildOf(window()->transform()));
    // The raycast gives the object that a press would land on; it has to belong to the ad window
    // although the scene button lies at that point.
    GameObject* hit = engine::ui::EventSystem::current().raycast(behind);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->isChildOf(window()->transform())) << hit->name();
    clickAt(behind);
    EXPECT_EQ(sceneClicks, 0);
    EXPECT_EQ(selected(), window()->closeButton->gameObject())
        << "a press beside the card keeps the focus on it";

    const float shownBefore = window()->timeBar->fillAmount();
    stepSeconds(2.0f);
    EXPECT_LT(window()->timeBar->fillAmount(), shownBefore) << "the bar shows the time left";
    // Together with the 2 s already run this exceeds the card's full time whatever
    // interstitialSeconds is, so the card must have closed by its own timer.
    stepSeconds(ads.interstitialSeconds);
    EXPECT_EQ(ads.card().kind, CardKind::NONE);
    EXPECT_FALSE(window()->card->activeSelf());
    // The same click now reaches the button, which proves that the earlier one was stopped by the
    // card and had not simply missed.
    clickAt(behind);
    EXPECT_EQ(sceneClicks, 1);
}

TEST_F(AdWindowTest, ARewardedVideoCountsDownAndRewardsOnlyWhenWatchedToTheEnd) {
    int rewards = 0;
    ads.subscribeRewardedVideoCompleted([&] { ++rewards; });
    // The watched round comes first and the counter is not reset, so a reward given wrongly for
    // the early close would make it 2.
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        ads.loadRewardedVideo(0);
        // The video has to finish loading before it can be shown, and it is loaded anew for each
        // round.
        stepSeconds(ads.rewardedVideoLoadSeconds);
        ads.showRewardedVideo(0);
        step();
        ASSERT_EQ(ads.card().kind, CardKind::REWARDED_VIDEO);
        EXPECT_TRUE(window()->video->activeSelf());
        EXPECT_FALSE(window()->houseAd->activeSelf());
        // One frame has run, so about 4.98 s remain; the text must not cut that down to 4.
        EXPECT_EQ(window()->countdown->text(), "Reward in 5 s");
        stepSeconds(2.0f);
        EXPECT_EQ(window()->countdown->text(), "Reward in 3 s");
        // 121 frames have run: 120 give 2/5 of the 5 s and the first step adds (1/60)/5 = 1/300,
        // about 0.403 in all. The tolerance of 0.02 is 0.1 s, or six frames.
        EXPECT_NEAR(window()->videoBar->fillAmount(), 2.0f / 5.0f + 1.0f / 300.0f, 0.02f);
        if (watch) {
            // 180 more frames make 301, just past the 300 that the 5 s take.
            stepSeconds(3.0f);
        } else {
            tapKey(Key::ESCAPE);
        }
        EXPECT_EQ(ads.card().kind, CardKind::NONE);
        EXPECT_FALSE(window()->card->activeSelf());
    }
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdWindowTest, TheBannerStaysOnceShownInTheTopLeftCorner) {
    ads.showBanner(0, engine::ads::BannerView::make());
    step();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->banner->activeSelf());
    EXPECT_FALSE(window()->card->activeSelf());
    EXPECT_EQ(selected(), sceneButton->gameObject()) << "a banner takes no focus";
    // The card opens and closes within one frame in the window that also holds the banner; half a
    // second later the banner must still be up.
    ads.showInterstitial(0);
    ads.closeCard();
    step(30);
    EXPECT_TRUE(window()->banner->activeSelf());
}

TEST_F(AdWindowTest, TheAdsSwitchedOffTakeTheBannerAwayUntilTheyAreOnAgain) {
    ads.showBanner(0, engine::ads::BannerView::make());
    step();
    ASSERT_TRUE(window()->banner->activeSelf());
    // The switch acts on the window at once: no frame runs between it and the check.
    Advertising::setAdsEnabled(false);
    EXPECT_FALSE(window()->banner->activeSelf());
    // A held banner (a race on) comes back only once both let it.
    window()->holdBanner(true);
    Advertising::setAdsEnabled(true);
    // The ads are on again, but the hold still stands, so one condition alone does not bring the
    // banner back.
    EXPECT_FALSE(window()->banner->activeSelf());
    window()->holdBanner(false);
    EXPECT_TRUE(window()->banner->activeSelf());
}

// The card sits in the middle and the banner in the corner at 16:9, 4:3 and 21:9, whole on screen.
TEST_F(AdWindowTest, TheWindowIsLaidOutForEveryAspect) {
    ads.showBanner(0, engine::ads::BannerView::make());
    ads.showInterstitial(0);
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        setScreen(size.x, size.y);
        // Lays the canvases out for the new size before any rectangle is read.
        engine::ui::Interface::current().refreshCanvases();
        auto* windowCanvas = window()->gameObject()->getComponent<engine::ui::Canvas>();
        // The object in window()->card has a child named Card, and it is that child's rectangle
        // which must be centred.
        const auto card =
            canvas->screenRectOf(*window()->card->transform()->find("Card")->gameObject()->rectTransform());
        const auto banner = windowCanvas->screenRectOf(*window()->banner->rectTransform());
        EXPECT_NEAR(card.center().x, size.x / 2.0f, 1.0f);
        EXPECT_NEAR(card.center().y, size.y / 2.0f, 1.0f);
        for (const auto& r : {card, banner}) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.x + r.width, float(size.x));
            EXPECT_LE(r.y + r.height, float(size.y));
        }
        // y grows downwards here, so small x and y mean the top left: at 1280x720 the banner
        // starts within 64 and 36 pixels of the corner.
        EXPECT_LT(banner.x, size.x * 0.05f);
        EXPECT_LT(banner.y, size.y * 0.05f);
        EXPECT_LT(banner.x + banner.width, size.x * 0.5f) << "the banner leaves the top centre free";
    }
}

} // namespace

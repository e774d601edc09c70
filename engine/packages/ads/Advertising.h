#pragma once
// Stand-in for the ad-mediation SDK: the calls the game makes (initialise with consent, load /
// ask for / show a rewarded video per placement, show an interstitial or a banner by placement
// index) and the rewarded-video-completed event, with nothing intrusive on a desktop:
//
// - an interstitial is a small "house ad" card that the player can close at once; it closes by
//   itself after `interstitialSeconds`;
// - a rewarded video is a countdown card of `rewardedVideoSeconds`; watched to the end it closes
//   and raises the completed event; closed earlier it gives no reward. A video must be loaded first
//   (it is ready `rewardedVideoLoadSeconds` after the load call) and is used up by showing it;
// - a banner is a strip that stays once shown (the game never hides it);
// - the setting "AdsOff" in the preference store (6676 = off) turns off the ads that come unasked:
//   no interstitial and no banner is shown (a banner shown before goes from the window, and comes
//   back when the ads are on again). A rewarded video is the player's own choice, made for its
//   reward, so it plays as ever: the reward still costs the video it offers.
// Before initialise() every request is refused. Only one card is open at a time; a request while one
// is open is not shown (as an SDK does not stack its ads). Every call is logged at information level
// as "Ads: <call>(<arguments>)", and each outcome on a line of its own, so tests can count them.
// Timers run in unscaled time (a paused game does not freeze an ad), at the tweens step of the
// frame, where the completed event is raised: on the main thread.
//
// The window (an AdView, engine/packages/ads/AdView.h) is the game's: the service makes it with
// `windowMaker` the first time there is something to show and brings it up to date at every change
// of the card or the banner. Without a maker the ads run unseen, with the same calls, outcomes and
// log lines.
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/packages/ads/AdView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine::ads {

// The banner view record a banner request carries: an identifier and the SDK's banner type.
struct BannerView {
    std::int64_t id = 0;
    int bannerType = 0;
    // A view with a fresh identifier.
    static BannerView make(int bannerType = 0);
};

enum class CardKind { NONE, INTERSTITIAL, REWARDED_VIDEO };

// What the ad window shows (the window is drawn by the interface; this is its state).
struct Card {
    CardKind kind = CardKind::NONE;
    int placement = 0;
    float secondsLeft = 0; // until a rewarded video is complete, or an interstitial closes itself
    float secondsShown = 0;
};

class Advertising : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::TIMERS}, 700};

    static constexpr const char* kAdsOffKey = "AdsOff";
    static constexpr int kFlagSet = 6676;

    float rewardedVideoLoadSeconds = 1.0f;
    float rewardedVideoSeconds = 5.0f;
    float interstitialSeconds = 5.0f;

    // The setting, kept in the preference store. A change shows at once in the window of the
    // current runtime's service.
    static bool adsEnabled();
    static void setAdsEnabled(bool enabled);

    // ---- the SDK's operations ----
    void initialize(bool consent);
    void loadRewardedVideo(int placement);
    bool isRewardedVideoAvailable(int placement);
    void showRewardedVideo(int placement);
    void showInterstitial(int placement);
    void showBanner(int placement, const BannerView& view);

    // The rewarded-video-completed event. A handler whose owner (if given) has been destroyed is
    // skipped and dropped. Returns an id for unsubscribing.
    std::uint64_t subscribeRewardedVideoCompleted(std::function<void()> handler,
                                                  const Object* owner = nullptr);
    void unsubscribeRewardedVideoCompleted(std::uint64_t id);

    // ---- state, for the window and for tests ----
    bool initialized() const { return _initialized; }
    bool consent() const { return _consent; }
    const Card& card() const { return _card; }
    // The player's close button on the card.
    void closeCard();
    bool bannerShown() const { return _bannerShown; }
    int bannerPlacement() const { return _bannerPlacement; }
    const BannerView& bannerView() const { return _bannerView; }
    // Makes the ads' window; the game's content installs it.
    std::function<AdView*()> windowMaker;
    // The window, once it was made.
    AdView* window() const;

    // The card and video timers count this frame's real time at step 7b, after the tweens.
    void timers() override;

  private:
    enum class VideoState { NOT_LOADED, LOADING, READY };
    struct Video {
        VideoState state = VideoState::NOT_LOADED;
        float secondsToReady = 0;
    };
    struct Listener {
        std::uint64_t id;
        std::function<void()> handler;
        Handle<Object> owner;
        bool owned;
    };
    bool refusedBeforeInitialize(const char* what, int placement);
    void openCard(CardKind kind, int placement, float seconds);
    void raiseCompleted(int placement);
    // Makes the window when there is something to show, and shows the state as it is.
    void syncWindow();

    bool _initialized = false;
    bool _consent = false;
    std::map<int, Video> _videos;
    Card _card;
    bool _bannerShown = false;
    int _bannerPlacement = 0;
    BannerView _bannerView;
    std::vector<Listener> _listeners;
    std::uint64_t _nextListener = 1;
    Handle<AdView> _window;
};

// The runtime's advertising service.
Advertising& service();

} // namespace engine::ads

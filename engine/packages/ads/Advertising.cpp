/*
 * Simulates ads with timers instead of a network: requests change the loaded videos, the single
 * open card and the banner flag, and syncWindow() passes the card and banner to the view. Showing
 * a video needs initialize(), then loadRewardedVideo(), then enough timers() steps for it to
 * become ready. An open card ends either through closeCard(), which gives no reward, or by running
 * out in timers(), which for a rewarded video calls the subscribed handlers. Refusals are logged
 * and leave the state as it was.
 */
#include "engine/packages/ads/Advertising.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"

#include <string>

namespace engine::ads {
namespace {

void info(const std::string& line) {
    Log::info("Ads: " + line);
}
std::string n(int placement) {
    return std::to_string(placement);
}

} // namespace

// The counter starts at 1 and is shared by all calls, so a default BannerView, with id 0, never
// matches one made here.
BannerView BannerView::make(int bannerType) {
    static std::int64_t next = 1;
    return BannerView{next++, bannerType};
}

// Only the exact value kFlagSet means off; any other number read leaves the ads on.
bool Advertising::adsEnabled() {
    return Prefs::getInt(kAdsOffKey) != kFlagSet;
}

// Works without a runtime, changing just the preference. An interstitial already open stays open
// when ads go off, because syncWindow() filters only the banner.
void Advertising::setAdsEnabled(bool enabled) {
    if (enabled)
        Prefs::deleteKey(kAdsOffKey);
    else
        Prefs::setInt(kAdsOffKey, kFlagSet);
    info(std::string("ads are ") + (enabled ? "on" : "off"));
    if (!Runtime::exists()) return;
    if (Advertising* ads = Runtime::current().findService<Advertising>()) ads->syncWindow();
}

// Returns true when the request must stop, having already logged why, so callers simply return.
bool Advertising::refusedBeforeInitialize(const char* what, int placement) {
    if (_initialized) return false;
    info(std::string(what) + " " + n(placement) + " refused: the ads are not initialised");
    return true;
}

void Advertising::initialize(bool consent) {
    info(std::string("initialize(consent: ") + (consent ? "true" : "false") + ")");
    _initialized = true;
    _consent = consent;
    if (!adsEnabled()) info("ads are off: no banner or interstitial will be shown");
}

void Advertising::loadRewardedVideo(int placement) {
    info("loadRewardedVideo(" + n(placement) + ")");
    if (refusedBeforeInitialize("rewarded video", placement)) return;
    // The first request for a placement creates its entry as NOT_LOADED. A repeated request while
    // loading does not restart the countdown.
    Video& v = _videos[placement];
    if (v.state != VideoState::NOT_LOADED) {
        info("rewarded video " + n(placement) +
             (v.state == VideoState::READY ? " already loaded" : " already loading"));
        return;
    }
    v.state = VideoState::LOADING;
    v.secondsToReady = rewardedVideoLoadSeconds;
}

bool Advertising::isRewardedVideoAvailable(int placement) {
    const auto it = _videos.find(placement);
    const bool ready = it != _videos.end() && it->second.state == VideoState::READY;
    const bool available = _initialized && ready;
    info("isRewardedVideoAvailable(" + n(placement) + ") -> " + (available ? "true" : "false"));
    return available;
}

void Advertising::showRewardedVideo(int placement) {
    info("showRewardedVideo(" + n(placement) + ")");
    if (refusedBeforeInitialize("rewarded video", placement)) return;
    // Tested before the video is used up, so a request refused here leaves the loaded video ready
    // for later.
    if (_card.kind != CardKind::NONE) {
        info("rewarded video " + n(placement) + " not shown: another ad is open");
        return;
    }
    auto it = _videos.find(placement);
    if (it == _videos.end() || it->second.state != VideoState::READY) {
        info("rewarded video " + n(placement) + " not shown: none is loaded");
        return;
    }
    // From here the same placement can be loaded again, even while this video is still playing.
    it->second.state = VideoState::NOT_LOADED; // used up
    openCard(CardKind::REWARDED_VIDEO, placement, rewardedVideoSeconds);
    info("rewarded video " + n(placement) + " shown");
}

void Advertising::showInterstitial(int placement) {
    info("showInterstitial(" + n(placement) + ")");
    if (refusedBeforeInitialize("interstitial", placement)) return;
    if (!adsEnabled()) {
        info("interstitial " + n(placement) + " not shown: ads are off");
        return;
    }
    if (_card.kind != CardKind::NONE) {
        info("interstitial " + n(placement) + " not shown: another ad is open");
        return;
    }
    openCard(CardKind::INTERSTITIAL, placement, interstitialSeconds);
    info("interstitial " + n(placement) + " shown");
}

void Advertising::showBanner(int placement, const BannerView& view) {
    info("showBanner(" + n(placement) + ", view " + std::to_string(view.id) + ", type " +
         std::to_string(view.bannerType) + ")");
    if (refusedBeforeInitialize("banner", placement)) return;
    if (!adsEnabled()) {
        info("banner " + n(placement) + " not shown: ads are off");
        return;
    }
    _bannerShown = true;
    _bannerPlacement = placement;
    _bannerView = view;
    info("banner " + n(placement) + " shown");
    syncWindow();
}

std::uint64_t Advertising::subscribeRewardedVideoCompleted(std::function<void()> handler,
                                                           const Object* owner) {
    const std::uint64_t id = _nextListener++;
    // The last field records whether an owner was given, since an empty handle alone could mean
    // either no owner or a destroyed one.
    _listeners.push_back(
        Listener{id, std::move(handler), Handle<Object>(const_cast<Object*>(owner)), owner != nullptr});
    return id;
}

void Advertising::unsubscribeRewardedVideoCompleted(std::uint64_t id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

// Overwrites the current card without a check; callers first make sure that none is open.
void Advertising::openCard(CardKind kind, int placement, float seconds) {
    _card = Card{kind, placement, seconds, 0.0f};
    syncWindow();
}

AdView* Advertising::window() const {
    return _window.get();
}

void Advertising::syncWindow() {
    AdView* w = _window.get();
    if (!w) {
        // With nothing to show, no window is made. If the maker returns null, the next sync tries
        // again.
        if ((_card.kind == CardKind::NONE && !_bannerShown) || !windowMaker) return;
        w = windowMaker();
        if (!w) return;
        _window = w;
    }
    w->show(_card, _bannerShown && adsEnabled());
}

void Advertising::closeCard() {
    if (_card.kind == CardKind::NONE) return;
    if (_card.kind == CardKind::REWARDED_VIDEO)
        info("rewarded video " + n(_card.placement) + " closed before the end: no reward");
    else
        info("interstitial " + n(_card.placement) + " closed");
    _card = Card{};
    syncWindow();
}

void Advertising::raiseCompleted(int placement) {
    info("rewarded video " + n(placement) + " completed");
    // Handlers may subscribe or unsubscribe while the event runs: they change the next raise.
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& l : listeners) {
        // Tested just before each call, so an owner destroyed by an earlier handler in this same
        // raise is skipped too.
        if (l.owned && !l.owner) continue;
        l.handler();
    }
    std::erase_if(_listeners, [](const Listener& l) { return l.owned && !l.owner; });
}

void Advertising::timers() {
    const float dt = Time::unscaledDeltaTime();
    // Loading runs before the card's timer, so a video requested by a completed handler starts
    // counting down at the next step.
    for (auto& [placement, v] : _videos)
        if (v.state == VideoState::LOADING) {
            v.secondsToReady -= dt;
            if (v.secondsToReady <= 1e-5f) { // summed frame times round a little
                v.state = VideoState::READY;
                info("rewarded video " + n(placement) + " loaded");
            }
        }
    if (_card.kind != CardKind::NONE) {
        _card.secondsShown += dt;
        _card.secondsLeft -= dt;
        if (_card.secondsLeft <= 1e-5f) {
            // The card is copied and cleared before the handlers run, so a handler can open
            // another ad. Clearing it afterwards would wipe that new card.
            const Card done = _card;
            _card = Card{};
            syncWindow();
            if (done.kind == CardKind::REWARDED_VIDEO)
                raiseCompleted(done.placement);
            else
                info("interstitial " + n(done.placement) + " closed by itself");
        } else {
            // Refreshes the view's times: a 5 s card after three 0.5 s steps has secondsShown 1.5
            // and secondsLeft 3.5.
            syncWindow();
        }
    }
}

Advertising& service() {
    return Runtime::current().service<Advertising>();
}

} // namespace engine::ads

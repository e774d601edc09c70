#include "game/Laneweaver/RewardedVideo.h"

#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"

namespace Laneweaver {

namespace {

bool videoOpen(const engine::ads::Advertising& ads) {
    return ads.card().kind == engine::ads::CardKind::REWARDED_VIDEO;
}

} // namespace

bool RewardedVideo::show(const engine::Object* owner, std::function<void()> grant) {
    cancel();
    auto& ads = engine::ads::service();
    if (!ads.isRewardedVideoAvailable(PLACEMENT)) {
        ads.loadRewardedVideo(PLACEMENT);
        return false;
    }
    _grant = std::move(grant);
    _subscription = ads.subscribeRewardedVideoCompleted([this] { completed(); }, owner);
    ads.showRewardedVideo(PLACEMENT);
    _sawCard = videoOpen(ads);
    // The video's card opens now; without it the video was not shown.
    if (!_sawCard) {
        cancel();
        return false;
    }
    return true;
}

void RewardedVideo::poll() {
    if (!pending() || !engine::Runtime::exists()) return;
    const bool open = videoOpen(engine::ads::service());
    if (open) _sawCard = true;
    // The card went without the completed event (which comes in the same step as a card's end).
    // The video is used up all the same: ask for the next one, so a second try finds it loaded.
    else if (_sawCard) {
        cancel();
        engine::ads::service().loadRewardedVideo(PLACEMENT);
    }
}

void RewardedVideo::cancel() {
    if (_subscription == 0) return;
    if (engine::Runtime::exists()) engine::ads::service().unsubscribeRewardedVideoCompleted(_subscription);
    _subscription = 0;
    _grant = nullptr;
    _sawCard = false;
}

void RewardedVideo::completed() {
    std::function<void()> grant = std::move(_grant);
    cancel();
    if (grant) grant();
    engine::ads::service().loadRewardedVideo(PLACEMENT);
}

} // namespace Laneweaver

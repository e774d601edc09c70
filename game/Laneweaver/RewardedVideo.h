#pragma once
// One reward bought by watching a rewarded video of the ad service (placement 0): the garage's
// car and map unlocks use it. show() asks for the video and keeps `grant` until the video is
// watched to the end, when it runs grant once (on the main thread, at the ad service's frame step)
// and asks for the next video, so one is loaded for the next offer. A video closed before its end
// gives nothing: poll(), called every frame by the owner, drops the offer once the video's card
// has gone without completing, and asks for the next video too. The video plays with the ads
// switched off too: the player asked for it.
//
// show() returns false, and keeps nothing, when no video can be shown now (none loaded, or another
// ad is open); it has asked for one to be loaded, so the owner tells the player to try again.
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace Laneweaver {

class RewardedVideo {
  public:
    static constexpr int PLACEMENT = 0;

    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) : RewardedVideo() {} // a copy offers nothing yet
    RewardedVideo& operator=(const RewardedVideo&) = delete;
    ~RewardedVideo() { cancel(); }

    // `owner`: the component the grant belongs to; once it is destroyed the grant is never run.
    bool show(const engine::Object* owner, std::function<void()> grant);
    void poll();
    void cancel();
    bool pending() const { return _subscription != 0; }

  private:
    void completed();

    std::uint64_t _subscription = 0;
    std::function<void()> _grant;
    bool _sawCard = false;
};

} // namespace Laneweaver

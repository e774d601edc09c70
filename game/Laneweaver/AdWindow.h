#pragma once
// The ad stand-in's window: what the player sees of engine::ads::Advertising. It is one object kept
// across scene loads, made by the service the first time it has something to show (the content
// builds it: content/windows/AdWindow.h), and brought up to date by the service whenever its state
// changes and at every step of the ad timers while a card is open:
//
// - the banner: a slim house-ad strip, shown once a banner is shown and never taken back by the
//   service; the game keeps it out of the picture while a race is on (holdBanner), the race
//   screen being the player's;
// - the card of an interstitial: a house ad over a dimmed screen, with a close button the player
//   can press at once (mouse, Enter or A, Esc or B) and a bar of the time before it closes itself;
// - the card of a rewarded video: a simulated video with its progress bar and the seconds to the
//   reward, and a close button (closing early gives no reward).
// While a card is open the keyboard and pad focus is on its close button and nothing behind the card
// takes the pointer; when it closes, the focus goes back to where it was.
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/packages/ads/AdView.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Laneweaver {

class AdWindow : public engine::ads::AdView {
    LW_COMPONENT(AdWindow)
  public:
    void show(const engine::ads::Card& card, bool bannerShown) override;
    // While held the banner stays out of the picture whatever the service shows; let go, it is back
    // as the service has it.
    void holdBanner(bool held);
    bool bannerHeld() const { return _bannerHeld; }

    // The parts, wired by the builder.
    engine::Handle<engine::GameObject> banner;
    engine::Handle<engine::GameObject> card;    // the dimmed screen and the card (active while one is open)
    engine::Handle<engine::GameObject> houseAd; // the interstitial's content
    engine::Handle<engine::GameObject> video;   // the rewarded video's content
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Image> timeBar;  // the interstitial's time left
    engine::Handle<engine::ui::Image> videoBar; // the video's progress
    engine::Handle<engine::ui::Text> countdown; // the seconds to the reward
    // The countdown's localisation term; "{0}" stands for the whole seconds left.
    std::string countdownTerm;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(banner);
        v(card);
        v(houseAd);
        v(video);
        v(closeButton);
        v(timeBar);
        v(videoBar);
        v(countdown);
    }

    // The close button's listener.
    void closeCard();

  private:
    void showBanner();

    int _shownSeconds = -1;    // the countdown's number as written
    bool _bannerShown = false; // as the service has it
    bool _bannerHeld = false;
};

} // namespace Laneweaver

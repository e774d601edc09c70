#pragma once
// The ad stand-in's window: what the player sees of engine::ads::Advertising. It is one object kept
// across scene loads ("AdWindow", its own canvas above the game's interface), made by the service
// the first time it has something to show, and brought up to date by the service whenever its state
// changes and at every tweens step while a card is open:
//
// - the banner: a slim house-ad strip in the top-left corner (the one corner the menus and the race
//   screen leave free), shown once a banner is shown, never hidden;
// - the card of an interstitial: a house ad over a dimmed screen, with a "Close" button the player
//   can press at once (mouse, Enter or A, Esc or B) and a bar of the time before it closes itself;
// - the card of a rewarded video: a simulated video with its progress bar and "Reward in N s", and
//   a "Close" button (closing early gives no reward).
// While a card is open the keyboard and pad focus is on its "Close" button and nothing behind the
// card takes the pointer; when it closes, the focus goes back to where it was.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ads {

class AdWindow : public Component {
    LW_COMPONENT(AdWindow)
  public:
    static constexpr const char* kObjectName = "AdWindow";
    static constexpr int kSortingOrder = 900; // over the game's canvases, under the loading screen

    // Makes the window (inactive parts) in the kept objects.
    static AdWindow* create();

    // Shows `card` and the banner as they are now.
    void show(const Card& card, bool bannerShown);

    // The parts, for the service and for tests.
    Handle<GameObject> banner;
    Handle<GameObject> card;    // the dimmed screen and the card (active while one is open)
    Handle<GameObject> houseAd; // the interstitial's content
    Handle<GameObject> video;   // the rewarded video's content
    Handle<ui::Button> closeButton;
    Handle<ui::Image> timeBar;  // the interstitial's time left
    Handle<ui::Image> videoBar; // the video's progress
    Handle<ui::Text> countdown; // "Reward in N s"

    void visitReferences(ReferenceVisitor& v) override {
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
    int _shownSeconds = -1; // the countdown's number as written
};

} // namespace engine::ads

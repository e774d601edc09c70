#pragma once
// What the player sees of engine::ads::Advertising: a component the game makes (its banner, its
// cards, their copy and colours are the game's own), told of every change of the service's state.
// The service makes it through its `windowMaker` the first time it has something to show, keeps it
// by handle, and calls show() whenever the card or the banner changes and at every step of the ad
// timers (7b) while a card is open; the view's way out (a close button) calls Advertising::closeCard().
#include "engine/core/Component.h"

namespace engine::ads {

struct Card;

class AdView : public Component {
  public:
    // Shows `card` (CardKind::NONE: no card) and the banner as they are now.
    virtual void show(const Card& card, bool bannerShown) = 0;
};

} // namespace engine::ads

#pragma once
// The game's side of the ad service. When it is made it initialises the service with the player's
// consent given, registers itself as `Instance` (a later ad manager takes the registration) and
// keeps its object alive across scene loads; before its first frame it asks for a rewarded video
// for placement 0, so one is ready when the garage offers a reward.
//
// The registered manager also keeps the race free of ads: a card still open when a race is on
// (the interstitial of the car confirmation outlasting the loading screen, say) is closed at once,
// and the ad window keeps the banner out of the race screen (its game-over panel too, whose
// interstitial comes once the race is over). The service's own state (the banner shown) is left as
// it is; the banner is back on the next screen.
//
// The scenes make one through content::ensureAdManager(), which makes it only while none is
// registered, so a run holds one however often the scenes that hold it start.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdManager : public engine::Component {
    LW_COMPONENT(AdManager)

  public:
    static constexpr int REWARDED_PLACEMENT = 0;
    static inline engine::Handle<AdManager> Instance;

    // Whether the race scene's race is on now (the race master registered and its game on).
    static bool raceIsOn();

  protected:
    void awake() override;
    void start() override;
    void update() override;
};

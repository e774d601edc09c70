#pragma once
// The rating window's rate control: it remembers that the player went to rate ("RateUs" = 6676),
// opens this game's own page in the store (`appPageFormat` with "{0}" standing for the
// application's identifier) and closes the window (its own object). A page that cannot be opened
// says so on the screen (Laneweaver::LinkNotice).
#include "engine/core/Component.h"

#include <string>

class RateUsDialog : public engine::Component {
    LW_COMPONENT(RateUsDialog)

  public:
    static constexpr const char* RATE_US_KEY = "RateUs";
    static constexpr int FLAG_SET = 6676;

    // The store's page of an application; set by the scene from the game's web addresses.
    std::string appPageFormat;

    // The page `appPageFormat` names for this application.
    std::string appPage() const;

    void RateUs();
};

/*
 * Builds the store page's address, records the visit and closes the window.
 */
#include "game/Global/RateUsDialog.h"

#include "game/Laneweaver/LinkNotice.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

std::string RateUsDialog::appPage() const {
    std::string page = appPageFormat;
    // Only the first "{0}" is replaced; without one the format is returned unchanged.
    if (const auto at = page.find("{0}"); at != std::string::npos)
        page.replace(at, 3, engine::Application::identifier());
    return page;
}

void RateUsDialog::RateUs() {
    // Stored before opening, so a failed opening still counts.
    engine::Prefs::setInt(RATE_US_KEY, FLAG_SET);
    Laneweaver::LinkNotice::openOrTell(appPage());
    gameObject()->setActive(false);
}

/*
 * Keeps the cash text in step with the player's profile by polling, with a countdown in update
 * that spaces out the calls to refresh.
 */
#include "game/Assets/Source/UI/Components/CashPanel.h"

#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/Utilities/Constants.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/format.h>
#include <iterator>

namespace Assets::Source::UI::Components {

using DataControl::Profile::ProfileDataContainer;

void CashPanel::initializePanel() {
    if (!cashText) engine::Log::error("Cash text element is null");
}

void CashPanel::start() {
    counter = counterMax;
    // The longest 32-bit number, -2147483648, has 11 characters, so formatting never outgrows this
    // buffer.
    _scratch.reserve(16);
    refresh();
}

void CashPanel::update() {
    // From 5 the counter runs 4, 3, 2, 1, 0, and the fifth call refreshes.
    if (--counter > 0) return;
    counter = counterMax;
    refresh();
}

void CashPanel::refresh() {
    ProfileDataContainer* profile = ProfileDataContainer::instance;
    if (!profile) return;
    const int32_t mirror = engine::Prefs::getInt(Utilities::Constants::PREF_USER_EARNING, 0);
    // An absent or zero mirror must not wipe the profile's cash, so only a positive one is taken.
    if (mirror > 0) profile->userCash = mirror;
    const int32_t cash = profile->getUserCash();
    engine::ui::Text* text = cashText.get();
    if (!text || cash == _shown) return;
    _shown = cash;
    _scratch.clear();
    fmt::format_to(std::back_inserter(_scratch), "{}", cash);
    text->setText(_scratch);
}

} // namespace Assets::Source::UI::Components

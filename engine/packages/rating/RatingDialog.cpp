/*
 * Decides whether to ask for a rating and remembers the answer. start() reads both stored flags;
 * rate() and decline() each write one and deactivate the object, so later starts stay hidden.
 */
#include "engine/packages/rating/RatingDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <string>

namespace engine::rating {

bool RatingDialog::hasRated() {
    return Prefs::getInt(kRatedKey) == kFlagSet;
}
bool RatingDialog::hasDeclined() {
    return Prefs::getInt(kDeclinedKey) == kFlagSet;
}

void RatingDialog::start(int openCount) {
    // A stored answer is tested before the count. With the threshold at 3, start 2 stays hidden
    // and start 3 shows the window.
    const char* hiddenBecause = hasRated()                      ? "the player has rated"
                                : hasDeclined()                 ? "the player declined"
                                : openCount < reminderThreshold ? "below the reminder threshold"
                                                                : nullptr;
    if (hiddenBecause) {
        Log::info("Rating dialog: start " + std::to_string(openCount) + ", hidden (" + hiddenBecause + ")");
        gameObject()->setActive(false);
        return;
    }
    Log::info("Rating dialog: start " + std::to_string(openCount) + ", shown");
    // Reset before the activation, because RatingWindow reads the stars when it is enabled.
    _stars = 0;
    gameObject()->setActive(true);
}

bool RatingDialog::shown() const {
    return gameObject()->activeSelf();
}

void RatingDialog::setStars(int stars) {
    // Out-of-range input is pulled in: 7 becomes 5 and -1 becomes 0.
    _stars = std::clamp(stars, 0, kMaxStars);
}

void RatingDialog::rate() {
    Log::info("Rating dialog: rated with " + std::to_string(_stars) + " stars");
    Prefs::setInt(kRatedKey, kFlagSet);
    gameObject()->setActive(false);
}

void RatingDialog::decline() {
    Log::info("Rating dialog: declined");
    Prefs::setInt(kDeclinedKey, kFlagSet);
    gameObject()->setActive(false);
}

} // namespace engine::rating

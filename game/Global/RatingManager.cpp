/*
 * Stores the raised count before the window gets it, so it grows even with no window assigned.
 */
#include "game/Global/RatingManager.h"

#include "engine/platform/Prefs.h"

void RatingManager::start() {
    const int count = engine::Prefs::getInt(OPEN_COUNTER_KEY) + 1;
    engine::Prefs::setInt(OPEN_COUNTER_KEY, count);
    if (engine::rating::RatingDialog* window = ratingWindow.get()) window->start(count);
}

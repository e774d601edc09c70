/*
 * Turns time spent at or above a target display speed into bonus points and a duration. The
 * constructor takes its settings from the preferences, updateTracker accumulates in floats, and
 * the getters round copies, leaving the sums exact.
 */
#include "game/Assets/Source/Game/Race/HighSpeedTracker.h"

#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"

namespace Assets::Source::Game::Race {

// The settings are copied once, so later changes to the preferences do not reach this tracker.
// Without a preferences container the header's defaults stay, 75 for the speed and 50 points per
// second.
HighSpeedTracker::HighSpeedTracker(const RaceMaster& race) : _race(race) {
    if (const auto* prefs = DataControl::GamePreferences::GamePrefsContainer::instance.get()) {
        _targetSpeedValue = prefs->requiredSpeedForBonus;
        _scoreIncrementValue = static_cast<float>(prefs->highSpeedScoreIncrement);
    }
}

void HighSpeedTracker::updateTracker() {
    const Vehicles::Base::BasePlayerCar* car = _race.playerCarReference.get();
    if (!_race.IsGameOn() || !car) return;
    if (car->RealDrivingSpeed() < static_cast<float>(_targetSpeedValue)) return;
    const float dt = engine::Time::deltaTime();
    // Scaling by the frame time makes the gain independent of the frame rate: at 50 per second a
    // frame of 0.02 s adds 1 point.
    _highSpeedScore += _scoreIncrementValue * dt;
    _highSpeedTime += dt;
}

int32_t HighSpeedTracker::getHighSpeedScore() const {
    return engine::roundToInt(_highSpeedScore);
}

float HighSpeedTracker::getHighSpeedTime() const {
    return engine::roundTo(_highSpeedTime, 1);
}

} // namespace Assets::Source::Game::Race

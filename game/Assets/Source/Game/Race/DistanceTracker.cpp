/*
 * Adds up road movement frame by frame into two running floats, one for distance and one for
 * points, and rounds them when they are read, so fractions of a unit carry over between frames.
 */
#include "game/Assets/Source/Game/Race/DistanceTracker.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"

namespace Assets::Source::Game::Race {

void DistanceTracker::updateTracker() {
    if (!_race.IsGameOn()) return;
    const auto* data = DataControl::GameData::GameDataContainer::instance.get();
    // With no game data present the road counts as standing still, and neither sum grows.
    const float roadSpeed = data ? data->tilesMoveSpeed : 0.0f;
    _time = engine::Time::deltaTime();
    _distancePerDeltaTime = roadSpeed;
    _distanceTravelled += roadSpeed * _time;
    const Vehicles::Base::BasePlayerCar* car = _race.playerCarReference.get();
    // The same step goes into both sums: at a road speed of 20 and a frame of 0.05 s each gains 1,
    // but at a display speed of 59, or with no car, the distance alone grows.
    if (car && car->RealDrivingSpeed() >= SCORING_SPEED) _distanceScore += _distancePerDeltaTime * _time;
}

int32_t DistanceTracker::getDistanceTravelled() const {
    return engine::roundToInt(_distanceTravelled);
}

int32_t DistanceTracker::getDistanceScore() const {
    return engine::roundToInt(_distanceScore);
}

} // namespace Assets::Source::Game::Race

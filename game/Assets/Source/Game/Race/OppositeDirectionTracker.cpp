/*
 * Rewards driving on the wrong side of the road. The lane triggers' events flip a flag, and
 * updateTracker, run once per frame, adds points and time while that flag is set and the car is
 * fast enough. The events and the per-frame update meet only in that flag.
 */
#include "game/Assets/Source/Game/Race/OppositeDirectionTracker.h"

#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"

namespace Assets::Source::Game::Race {

using Components::OppositeDirectionTrigger;

// Settings are copied once and keep the header's defaults, 60 and 50, when no preferences exist.
// Subscribing comes last, when the settings are in place.
OppositeDirectionTracker::OppositeDirectionTracker(const RaceMaster& race) : _race(race) {
    if (const auto* prefs = DataControl::GamePreferences::GamePrefsContainer::instance.get()) {
        _targetSpeedValue = prefs->requiredSpeedOtherDirection;
        _scoreIncrementValue = static_cast<float>(prefs->highSpeedScoreIncrement);
    }
    subscribe();
}

// The subscriptions carry this object's address, so they have to end before it goes; the deleted
// copy operations in the header keep that address tied to one tracker.
OppositeDirectionTracker::~OppositeDirectionTracker() {
    unsubscribe();
}

void OppositeDirectionTracker::subscribe() {
    OppositeDirectionTrigger::onEnter.subscribe<&OppositeDirectionTracker::receiveEnter>(this);
    OppositeDirectionTrigger::onExit.subscribe<&OppositeDirectionTracker::receiveExit>(this);
}

// Has to mirror subscribe pair for pair: a handler added there needs its removal here.
void OppositeDirectionTracker::unsubscribe() {
    OppositeDirectionTrigger::onEnter.unsubscribe<&OppositeDirectionTracker::receiveEnter>(this);
    OppositeDirectionTrigger::onExit.unsubscribe<&OppositeDirectionTracker::receiveExit>(this);
}

void OppositeDirectionTracker::updateTracker() {
    const Vehicles::Base::BasePlayerCar* car = _race.playerCarReference.get();
    if (!_race.IsGameOn() || !car) return;
    // The flag keeps the last trigger event, even one that came while the race was off. Dropping
    // below the target speed pauses the gain without clearing it, so scoring resumes as soon as
    // the car is fast enough again.
    if (!_isEnabled || car->RealDrivingSpeed() < static_cast<float>(_targetSpeedValue)) return;
    const float dt = engine::Time::deltaTime();
    _oppositeDirScore += _scoreIncrementValue * dt;
    _oppositeDirTime += dt;
}

int32_t OppositeDirectionTracker::getOppDirScore() const {
    return engine::roundToInt(_oppositeDirScore);
}

float OppositeDirectionTracker::getOppDirTime() const {
    return engine::roundTo(_oppositeDirTime, 1);
}

} // namespace Assets::Source::Game::Race

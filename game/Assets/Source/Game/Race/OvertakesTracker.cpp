/*
 * Scores close overtakes and keeps the combo that multiplies them. Each trigger event enters
 * through receiveScore, which books the points, hands them to the pop-up and restarts the
 * countdown; updateCombo runs that countdown and resets the multiplier when it ends.
 */
#include "game/Assets/Source/Game/Race/OvertakesTracker.h"

#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Components/ScorePopUp.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"

#include "engine/core/Time.h"

namespace Assets::Source::Game::Race {

using Components::OvertakeTrigger;

OvertakesTracker::OvertakesTracker(const RaceMaster& race) : _race(race) {
    if (const auto* prefs = DataControl::GamePreferences::GamePrefsContainer::instance.get())
        _comboTimerMax = prefs->overtakeComboTimer;
    _comboTimer = _comboTimerMax;
    subscribe();
}

OvertakesTracker::~OvertakesTracker() {
    unsubscribe();
}

void OvertakesTracker::subscribe() {
    OvertakeTrigger::onOvertakeTrigger.subscribe<&OvertakesTracker::receiveScore>(this);
}

void OvertakesTracker::unsubscribe() {
    OvertakeTrigger::onOvertakeTrigger.unsubscribe<&OvertakesTracker::receiveScore>(this);
}

void OvertakesTracker::receiveScore(int32_t score) {
    // A rejected pass changes nothing at all: no points, no count and no extension of a running
    // combo.
    if (!_race.IsGameOn() || !_race.AreTrackersOn()) return;
    _wasScoreSpawned = false;
    // The multiplier is applied before it grows, so the first pass counts once: three quick passes
    // worth 100 give 100, 200 and 300, 600 in total.
    const int32_t value = score * _comboMultiplier;
    _overtakesScore += value;
    _overtakesCount += 1;
    if (Components::ScorePopUp* popUp = Components::ScorePopUp::instance.get()) {
        popUp->receiveScoreCommand(value);
        _wasScoreSpawned = true;
    }
    _isCounterRunning = true;
    // Each pass restores the full time instead of adding to what is left, so the window runs from
    // the latest pass.
    _comboTimer = _comboTimerMax;
    _comboMultiplier += 1;
    _comboStepNum += 1;
}

void OvertakesTracker::updateCombo() {
    if (!_isCounterRunning) return;
    _comboTimer -= engine::Time::deltaTime();
    // Reaching exactly zero already ends the combo. The points earned so far stay; only the
    // combo's own state goes back to its start.
    if (_comboTimer > 0.0f) return;
    _isCounterRunning = false;
    _comboStepNum = 0;
    _comboMultiplier = 1;
    _comboTimer = _comboTimerMax;
}

} // namespace Assets::Source::Game::Race

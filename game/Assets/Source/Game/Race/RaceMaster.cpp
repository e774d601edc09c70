/*
 * Keeps the state of the race in two flags, one for the race and one for scoring, and answers
 * score queries by asking four trackers. The trackers are built in start, each with a reference to
 * this object, and are updated every frame while the scoring flag is set. An accident event clears
 * that flag at once and starts a routine that clears the race flag after a delay. Events arrive
 * only between subscribe and unsubscribe, which must stay mirror images.
 */
#include "game/Assets/Source/Game/Race/RaceMaster.h"

#include "game/Assets/Source/Game/Race/DistanceTracker.h"
#include "game/Assets/Source/Game/Race/HighSpeedTracker.h"
#include "game/Assets/Source/Game/Race/OppositeDirectionTracker.h"
#include "game/Assets/Source/Game/Race/OvertakesTracker.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

namespace Assets::Source::Game::Race {

using Vehicles::Base::BasePlayerCar;
using Vehicles::TrafficCars::TrafficCarEvents;

// The constructors and destructor are defined here, where the tracker headers are included:
// unique_ptr needs the complete types to delete its objects, and the class header only
// forward-declares them.
RaceMaster::RaceMaster() = default;

// Copies the bases alone; the flags, trackers and player reference take their default values. A
// member added later is not copied unless it is named here.
RaceMaster::RaceMaster(const RaceMaster& other)
    : engine::Component(other), ISingleton(other), IMessaging(other) {}

RaceMaster::~RaceMaster() = default;

void RaceMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void RaceMaster::awake() {
    singleton();
}

void RaceMaster::subscribe() {
    BasePlayerCar::onPlayerRef.subscribe<&RaceMaster::receivePlayerReference>(this);
    TrafficCarEvents::onAccident.subscribe<&RaceMaster::receiveHitAccident>(this);
}

void RaceMaster::unsubscribe() {
    BasePlayerCar::onPlayerRef.unsubscribe<&RaceMaster::receivePlayerReference>(this);
    TrafficCarEvents::onAccident.unsubscribe<&RaceMaster::receiveHitAccident>(this);
}

void RaceMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(playerCarReference);
}

void RaceMaster::start() {
    createTrackers();
    _isGameOn = true;
    _areTrackersOn = true;
}

void RaceMaster::update() {
    if (_areTrackersOn) updateTrackers();
}

void RaceMaster::createTrackers() {
    _distanceTracker = std::make_unique<DistanceTracker>(*this);
    _overtakesTracker = std::make_unique<OvertakesTracker>(*this);
    _highSpeedTracker = std::make_unique<HighSpeedTracker>(*this);
    _oppDirTracker = std::make_unique<OppositeDirectionTracker>(*this);
}

void RaceMaster::updateTrackers() {
    if (_distanceTracker) _distanceTracker->updateTracker();
    if (_highSpeedTracker) _highSpeedTracker->updateTracker();
    if (_oppDirTracker) _oppDirTracker->updateTracker();
    if (_overtakesTracker) _overtakesTracker->updateCombo();
}

// ---- scores ----

int32_t RaceMaster::TotalScore() const {
    return DistanceScore() + OvertakesScore() + HighSpeedScore() + OppositeDirScore();
}

int32_t RaceMaster::DistanceScore() const {
    return _distanceTracker ? _distanceTracker->getDistanceScore() : 0;
}

int32_t RaceMaster::DistanceTraveled() const {
    return _distanceTracker ? _distanceTracker->getDistanceTravelled() : 0;
}

int32_t RaceMaster::OvertakesScore() const {
    return _overtakesTracker ? _overtakesTracker->getOvertakesScore() : 0;
}

int32_t RaceMaster::CloseOvertakes() const {
    return _overtakesTracker ? _overtakesTracker->getOvertakesCount() : 0;
}

int32_t RaceMaster::HighSpeedScore() const {
    return _highSpeedTracker ? _highSpeedTracker->getHighSpeedScore() : 0;
}

float RaceMaster::HighSpeedTime() const {
    return _highSpeedTracker ? _highSpeedTracker->getHighSpeedTime() : 0.0f;
}

int32_t RaceMaster::OppositeDirScore() const {
    return _oppDirTracker ? _oppDirTracker->getOppDirScore() : 0;
}

float RaceMaster::OppositeDirTime() const {
    return _oppDirTracker ? _oppDirTracker->getOppDirTime() : 0.0f;
}

void RaceMaster::startGame() {
    _isGameOn = true;
    _areTrackersOn = true;
}

void RaceMaster::receivePlayerReference(BasePlayerCar* car) {
    playerCarReference = car;
}

// Scoring updates stop with the hit, while IsGameOn stays true through the delay. A second hit
// within that delay starts another routine, and the earlier one to finish ends the race.
void RaceMaster::receiveHitAccident() {
    _areTrackersOn = false;
    startRoutine(gameOver());
}

engine::Routine RaceMaster::gameOver() {
    // A hit reported after the race is over, for instance after SetGameOver, ends here without a
    // log line or a wait.
    if (!_isGameOn) co_return;
    engine::Log::info("<b><color=red>Game over!</color></b>");
    co_await engine::seconds(GAME_OVER_DELAY);
    _isGameOn = false;
}

} // namespace Assets::Source::Game::Race

#include "game/Assets/Source/Game/Race/RaceMaster.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

namespace Assets::Source::Game::Race {

using Vehicles::Base::BasePlayerCar;
using Vehicles::TrafficCars::TrafficCarEvents;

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

void RaceMaster::startGame() {
    _isGameOn = true;
    _areTrackersOn = true;
}

void RaceMaster::receivePlayerReference(BasePlayerCar* car) {
    playerCarReference = car;
}

void RaceMaster::receiveHitAccident() {
    _areTrackersOn = false;
    startRoutine(gameOver());
}

engine::Routine RaceMaster::gameOver() {
    if (!_isGameOn) co_return;
    engine::Log::info("<b><color=red>Game over!</color></b>");
    co_await engine::seconds(GAME_OVER_DELAY);
    _isGameOn = false;
}

} // namespace Assets::Source::Game::Race

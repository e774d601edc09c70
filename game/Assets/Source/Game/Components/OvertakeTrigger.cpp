/*
 * Follows the player's contact with the zone through two flags: _isPassing, set on entry and
 * cleared on exit, and _wasTriggered, the lock that update counts down and releases.
 */
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"

#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Assets::Source::Game::Components {

using DataControl::GamePreferences::GamePrefsContainer;

void OvertakeTrigger::start() {
    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
    if (GamePrefsContainer::instance) overtakeScore = GamePrefsContainer::instance->cutOvertakeScore;
}

namespace {

bool isPlayer(const engine::Collider* other) {
    return other && other->gameObject() &&
           other->gameObject()->compareTag(Vehicles::Base::BasePlayerCar::PLAYER_TAG);
}

} // namespace

void OvertakeTrigger::lock() {
    _wasTriggered = true;
    _delayTimer = LOCK_SECONDS;
}

void OvertakeTrigger::onTriggerEnter(engine::Collider* other) {
    // An entry during the lock starts no pass, so the exit that follows scores nothing even if the
    // lock has run out by then.
    if (_wasTriggered || !isPlayer(other)) return;
    _isPassing = true;
}

void OvertakeTrigger::onTriggerExit(engine::Collider* other) {
    if (!_isPassing || !isPlayer(other)) return;
    // The state changes before the events go out, so a listener already finds the zone locked.
    _isPassing = false;
    lock();
    onPassPlace.raise(transform()->position());
    sendScore();
}

void OvertakeTrigger::spoilPass() {
    _isPassing = false;
    lock();
}

void OvertakeTrigger::update() {
    if (!_wasTriggered) return;
    _delayTimer -= engine::Time::deltaTime();
    if (_delayTimer <= 0.0f) _wasTriggered = false;
}

} // namespace Assets::Source::Game::Components

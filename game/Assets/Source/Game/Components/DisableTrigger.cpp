/*
 * Makes the object's box collider, if it has one, a trigger at start, then passes the owning
 * object of each traffic collider that enters to the listeners of a static event shared by every
 * gate.
 */
#include "game/Assets/Source/Game/Components/DisableTrigger.h"

#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include "engine/physics/Collider.h"

namespace Assets::Source::Game::Components {

void DisableTrigger::start() {
    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
}

void DisableTrigger::onTriggerEnter(engine::Collider* other) {
    if (Vehicles::TrafficCars::TrafficCar::isTrafficCollider(other))
        onTouchDisable.raise(other->gameObject());
}

} // namespace Assets::Source::Game::Components

/*
 * Makes the object's box collider a trigger at start, then raises onTouchEnable for an entering
 * collider only if it passes the traffic test.
 */
#include "game/Assets/Source/Game/Components/EnableTrigger.h"

#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include "engine/physics/Collider.h"

namespace Assets::Source::Game::Components {

void EnableTrigger::start() {
    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
}

void EnableTrigger::onTriggerEnter(engine::Collider* other) {
    if (Vehicles::TrafficCars::TrafficCar::isTrafficCollider(other)) onTouchEnable.raise();
}

} // namespace Assets::Source::Game::Components

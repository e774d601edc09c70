#pragma once
// A two-object car as the traffic pool holds them, for tests and benchmarks of pools: a body with a
// rigid body and a collider, and a trigger zone as its child, which the car's `Brain` component
// (one with a `zone` handle to a box collider) refers to, so copies must remap the reference.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace testing_support {

template <class Brain> engine::GameObject* makeTwoObjectCarTemplate() {
    engine::GameObject* car = engine::GameObject::createTemplate("TrafficCarTemplate");
    car->setTag("TrafficCarTag");
    car->addComponent<engine::RigidBody>();
    car->addComponent<engine::BoxCollider>();
    auto* brain = car->addComponent<Brain>();
    engine::GameObject* zone = engine::GameObject::createTemplate("OvertakeTriggerZone");
    zone->transform()->setParent(car->transform(), false);
    zone->transform()->setLocalPosition({0, 0, 3});
    auto* trigger = zone->addComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    brain->zone = trigger;
    return car;
}

} // namespace testing_support

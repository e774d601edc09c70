// A pool's colliders that join the world together once and come back later, all at once, find the
// physics world's lists ready: the step allocates nothing for them.
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::GameObject;

class Counter : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(Counter)
  public:
    int contacts = 0;

  protected:
    void onTriggerEnter(engine::Collider*) override { ++contacts; }
};

using PoolReturnAllocationTest = testing_support::RuntimeTest;

TEST_F(PoolReturnAllocationTest, ParkedCollidersComingBackTogetherAllocateNothing) {
    GameObject* gate = GameObject::create("gate");
    gate->addComponent<engine::BoxCollider>()->size = {200, 2, 2};
    auto* counter = gate->addComponent<Counter>();
    // Made together and parked in the same frame, before any step has seen them.
    std::vector<GameObject*> pool;
    for (int i = 0; i < 50; ++i) {
        GameObject* car = GameObject::create("car");
        car->transform()->setPosition({3.0f * float(i) - 75.0f, 0, 10});
        car->addComponent<engine::BoxCollider>()->isTrigger = true;
        car->addComponent<engine::RigidBody>();
        pool.push_back(car);
    }
    for (GameObject* car : pool)
        car->setActive(false);
    // One pass through the gate beforehand, so that the first dispatch has happened.
    GameObject* first = GameObject::create("first");
    first->transform()->setPosition({0, 0, 2});
    first->addComponent<engine::BoxCollider>()->isTrigger = true;
    first->addComponent<engine::RigidBody>();
    step(2);
    first->transform()->translate({0, 0, -4});
    step(8);
    ASSERT_EQ(counter->contacts, 1);
    counter->contacts = 0;

    for (GameObject* car : pool)
        car->setActive(true);
    testing_support::AllocationScope scope; // the steps, not the objects' own coming back
    for (int frame = 0; frame < 40; ++frame) {
        for (GameObject* car : pool)
            car->transform()->translate({0, 0, -0.5f});
        step();
    }
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(counter->contacts, 50); // every car went through the gate
}

} // namespace

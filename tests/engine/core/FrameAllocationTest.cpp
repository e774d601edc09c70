// Once a scene runs, a frame allocates nothing: the frame loop, trigger contacts and waiting
// routines all reuse what they already have.
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"

#include <gtest/gtest.h>

namespace {

// Moves back and forth through a trigger, so contacts begin and end all the time.
class Shuttle : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(Shuttle)
  public:
    int entered = 0;
    engine::Routine pulse() {
        for (;;)
            co_await engine::seconds(0.05f);
    }

  protected:
    void start() override { startRoutine("pulse", pulse()); }
    void update() override {
        float z = transform()->position().z;
        transform()->setPosition({0, 0, z > 3 ? -3.0f : z + 0.5f});
    }
    void onTriggerEnter(engine::Collider*) override { ++entered; }
};

class FrameAllocation : public testing_support::RuntimeTest {};

TEST_F(FrameAllocation, ASteadyFrameAllocatesNothing) {
    engine::GameObject* gate = engine::GameObject::create("gate");
    gate->addComponent<engine::BoxCollider>()->isTrigger = true;
    std::vector<Shuttle*> shuttles;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* g = engine::GameObject::create("shuttle");
        g->transform()->setPosition({0, 0, -3.0f + 0.1f * float(i)});
        g->addComponent<engine::BoxCollider>();
        g->addComponent<engine::RigidBody>();
        shuttles.push_back(g->addComponent<Shuttle>());
    }
    step(60); // warm up: lists and pools reach their working size

    testing_support::AllocationScope scope;
    step(120);
    EXPECT_EQ(scope.allocations(), 0u);
    int entered = 0;
    for (Shuttle* s : shuttles)
        entered += s->entered;
    EXPECT_GT(entered, 100); // the frames did real contact work
}

} // namespace

// Once a scene runs, a frame allocates nothing: the frame loop, trigger contacts, waiting routines,
// turning pooled objects off and on, destroying objects and copying templates all reuse what the
// runtime already has.
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"
#include "support/TwoObjectCar.h"

#include "engine/core/References.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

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

// A traffic car of the pool: it comes towards the player, blinks with a routine while it is on, and knows its
// overtake zone (a reference the copies remap).
class PoolCar : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(PoolCar)
  public:
    engine::Handle<engine::BoxCollider> zone;
    int contacts = 0;
    void visitReferences(engine::ReferenceVisitor& v) override { v(zone, "Overtake Zone"); }
    engine::Routine blink() {
        for (;;)
            co_await engine::seconds(0.1f);
    }

  protected:
    void onEnable() override { startRoutine("blink", blink()); }
    void update() override { transform()->translate({0, 0, -engine::Time::deltaTime() * 20.0f}); }
    void onTriggerEnter(engine::Collider*) override { ++contacts; }
};

// Counts the trigger contacts its object hears of.
class ContactCounter : public engine::Component, public engine::TriggerListener {
    LW_COMPONENT(ContactCounter)
  public:
    int contacts = 0;

  protected:
    void onTriggerEnter(engine::Collider*) override { ++contacts; }
};

class FrameAllocation : public testing_support::RuntimeTest {
  protected:
    // A two-object car: a body with a rigid body and a collider, and a trigger zone as its child.
    GameObject* makeCarTemplate() { return testing_support::makeTwoObjectCarTemplate<PoolCar>(); }
};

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

// Every frame, all 50 cars of a pool go back to it and come out again (their colliders leave and
// rejoin the world, their routines stop and start), one car is destroyed and a new copy of the
// template takes its place.
class PoolDriver : public engine::Component {
    LW_COMPONENT(PoolDriver)
  public:
    std::vector<engine::Handle<GameObject>> cars;
    const GameObject* carTemplate = nullptr;
    std::size_t next = 0;
    int copies = 0;

  protected:
    void update() override {
        for (auto& h : cars)
            h->setActive(false);
        for (auto& h : cars)
            h->setActive(true);
        engine::destroy(cars[next].get());
        cars[next] = engine::instantiate(*carTemplate, {float(next) * 3.0f, 0, 10}, glm::quat(1, 0, 0, 0));
        ++copies;
        next = (next + 1) % cars.size();
    }
};

TEST_F(FrameAllocation, PoolToggleDestroyAndCopyAllocateNothing) {
    GameObject* tpl = makeCarTemplate();
    GameObject* player = GameObject::create("player");
    player->addComponent<engine::RigidBody>();
    player->addComponent<engine::BoxCollider>()->size = {200, 2, 2}; // across every lane
    auto* witness = player->addComponent<ContactCounter>();
    auto* driver = GameObject::create("pool")->addComponent<PoolDriver>();
    driver->carTemplate = tpl;
    for (int i = 0; i < 50; ++i)
        driver->cars.emplace_back(engine::instantiate(*tpl, {float(i) * 3.0f, 0, 10}, glm::quat(1, 0, 0, 0)));
    step(100); // warm up
    witness->contacts = 0;

    testing_support::AllocationScope scope;
    step(120);
    EXPECT_EQ(scope.allocations(), 0u);

    // The frames did the work: 120 copies were made, and the cars are live, remapped and in contact.
    EXPECT_EQ(driver->copies, 220);
    GameObject* last = driver->cars[(driver->next + 49) % 50].get();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name(), "TrafficCarTemplate(Clone)");
    EXPECT_EQ(last->tag(), "TrafficCarTag");
    auto* brain = last->getComponent<PoolCar>();
    EXPECT_EQ(brain->zone->gameObject()->transform()->parent(), last->transform());
    EXPECT_TRUE(brain->zone->inWorld());
    EXPECT_EQ(runtime.routines().runningFor(*brain), 1u);
    EXPECT_GT(witness->contacts, 20); // the new copies drove through the player's box
}

// Counts the starts of its kind.
class StartCounter : public engine::Component {
    LW_COMPONENT(StartCounter)
  public:
    explicit StartCounter(int* starts = nullptr) : _starts(starts) {}

  protected:
    void start() override { ++*_starts; }

  private:
    int* _starts;
};

// A pool made and parked before its first frame, whose objects all come out for the first time at
// once: their starts all run in one frame, more of them than the lists have room for at first.
TEST_F(FrameAllocation, AWholePoolStartingInOneFrameAllocatesNothing) {
    int starts = 0;
    std::vector<GameObject*> pool;
    for (int i = 0; i < 400; ++i) {
        GameObject* g = GameObject::create("parked");
        g->addComponent<StartCounter>(&starts);
        g->setActive(false);
        pool.push_back(g);
    }
    step(10);
    ASSERT_EQ(starts, 0);
    for (GameObject* g : pool)
        g->setActive(true);

    testing_support::AllocationScope scope; // the starts, not the objects' own coming back
    step(10);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(starts, 400);
}

// Brings a parked pool out, all of it in one frame.
class PoolOpener : public engine::Component {
    LW_COMPONENT(PoolOpener)
  public:
    std::vector<GameObject*> pool;
    bool open = false;

  protected:
    void update() override {
        if (!open) return;
        open = false;
        for (GameObject* g : pool)
            g->setActive(true);
    }
};

// The same pool brought out by a component in the middle of a frame: the starts it queues, more
// than the queue had room for at first, were made room for when the pool was made.
TEST_F(FrameAllocation, APoolFirstComingOutWithinAFrameAllocatesNothing) {
    int starts = 0;
    auto* opener = GameObject::create("opener")->addComponent<PoolOpener>();
    for (int i = 0; i < 150; ++i) {
        GameObject* g = GameObject::create("parked");
        for (int k = 0; k < 3; ++k)
            g->addComponent<StartCounter>(&starts);
        g->setActive(false);
        opener->pool.push_back(g);
    }
    step(10);
    ASSERT_EQ(starts, 0);

    testing_support::AllocationScope scope;
    opener->open = true;
    step(10);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_EQ(starts, 450);
}

} // namespace

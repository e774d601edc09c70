// The road moves past the car, so within one long frame a box can travel further than a trigger is
// deep. Contacts are swept along each frame's moves.
#include "TriggerProbe.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Contact;
using testing_support::entered;
using testing_support::exited;
using testing_support::TriggerProbe;

// Drives its object at a constant velocity, in world units per second of game time.
class Mover : public engine::Component {
    LW_COMPONENT(Mover)
  public:
    explicit Mover(glm::vec3 v = glm::vec3(0.0f)) : velocity(v) {}
    glm::vec3 velocity;

  protected:
    void update() override {
        transform()->translate(velocity * engine::Time::deltaTime(), engine::Space::WORLD);
    }
};

// Every frame lasts the longest a frame may last, a third of a second.
class SweptContacts : public ::testing::Test {
  protected:
    SweptContacts() { engine::Log::setConsoleEnabled(false); }
    void TearDown() override { runtime.shutdown(); }

    // A thin trigger across the road, as a tile's, or a car with a rigid body; either may move.
    GameObject* gate(const std::string& name, glm::vec3 at, glm::vec3 velocity = {}) {
        GameObject* g = object(name, at, velocity);
        auto* c = g->addComponent<engine::BoxCollider>();
        c->isTrigger = true;
        c->size = {4, 2, 0.5f};
        return g;
    }
    GameObject* car(const std::string& name, glm::vec3 at, glm::vec3 velocity = {}) {
        GameObject* g = object(name, at, velocity);
        g->addComponent<engine::BoxCollider>()->size = {2, 1, 4};
        g->addComponent<engine::RigidBody>();
        return g;
    }
    std::vector<Contact> take() {
        std::vector<Contact> out;
        out.swap(contacts);
        return out;
    }

    engine::LogCapture log;
    engine::Runtime runtime{engine::Runtime::Options{double(engine::Time::maximumDeltaTime)}};
    std::vector<Contact> contacts;

  private:
    GameObject* object(const std::string& name, glm::vec3 at, glm::vec3 velocity) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition(at);
        if (velocity != glm::vec3(0.0f)) g->addComponent<Mover>(velocity);
        g->addComponent<TriggerProbe>(&contacts);
        return g;
    }
};

TEST_F(SweptContacts, ATriggerPassedWithinOneFrameEntersThenExitsInThatStepOnce) {
    const struct {
        const char* name;
        glm::vec3 carAt, carVelocity, gateAt, gateVelocity;
        bool passes;
    } cases[] = {
        // 60 units per second make 20 units in a frame: from 8 before the gate to 12 past it.
        {"the car drives through the gate", {0, 0, -8}, {0, 0, 60}, {0, 0, 0}, {0, 0, 0}, true},
        {"the road carries the gate past the car", {0, 0, 0}, {0, 0, 0}, {0, 0, 8}, {0, 0, -60}, true},
        {"both move towards each other", {0, 0, -4}, {0, 0, 30}, {0, 0, 4}, {0, 0, -30}, true},
        {"the car drives by beside the gate", {5, 0, -8}, {0, 0, 60}, {0, 0, 0}, {0, 0, 0}, false},
        {"car and gate move together", {0, 0, -8}, {0, 0, 60}, {0, 0, -2}, {0, 0, 60}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = gate("gate", c.gateAt, c.gateVelocity);
        GameObject* v = car("car", c.carAt, c.carVelocity);
        runtime.step(); // contacts before the move: nothing yet; then the frame's move
        EXPECT_THAT(take(), IsEmpty());
        runtime.step();
        if (c.passes)
            EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate"),
                                            exited("gate", "car"), exited("car", "gate")));
        else
            EXPECT_THAT(take(), IsEmpty());
        runtime.run(3);
        EXPECT_THAT(take(), IsEmpty()) << "each pass is reported once";
        EXPECT_EQ(runtime.service<engine::PhysicsWorld>().contactCount(), 0u);
        engine::destroyImmediate(g);
        engine::destroyImmediate(v);
    }
}

TEST_F(SweptContacts, APlacedBoxIsNotSweptFromWhereItWas) {
    // A tile lifted from behind the car to the front of the road, by placing its root.
    GameObject* tile = GameObject::create("tile");
    GameObject* g = gate("trigger", {0, 0, -6});
    g->transform()->setParent(tile->transform());
    car("car", {0, 0, 0});
    runtime.step();
    tile->transform()->setPosition({0, 0, 40});
    runtime.step();
    EXPECT_THAT(take(), IsEmpty());
    // Moving it back by translation sweeps again.
    tile->transform()->translate({0, 0, -80});
    runtime.step();
    EXPECT_THAT(take(), ElementsAre(entered("trigger", "car"), entered("car", "trigger"),
                                    exited("trigger", "car"), exited("car", "trigger")));
}

TEST_F(SweptContacts, PassesJoinTheEntersAndTheirExitsComeLast) {
    GameObject* g1 = gate("g1", {0, 0, 0});
    GameObject* c1 = car("c1", {0, 0, 0}); // in contact with g1 from the start
    gate("g2", {10, 0, 0});
    GameObject* c2 = car("c2", {10, 0, -8});
    gate("g3", {20, 0, 0});
    GameObject* c3 = car("c3", {20, 0, -8});
    runtime.step();
    ASSERT_THAT(take(), ElementsAre(entered("g1", "c1"), entered("c1", "g1")));
    (void)g1;
    c1->transform()->translate({0, 0, 10}); // leaves g1
    c2->transform()->translate({0, 0, 16}); // passes g2
    c3->transform()->translate({0, 0, 8});  // stops inside g3
    runtime.step();
    EXPECT_THAT(take(), ElementsAre(exited("g1", "c1"), exited("c1", "g1"), entered("g2", "c2"),
                                    entered("c2", "g2"), entered("g3", "c3"), entered("c3", "g3"),
                                    exited("g2", "c2"), exited("c2", "g2")));
}

TEST_F(SweptContacts, AHandlerCanStopThePassItWasToldOf) {
    GameObject* g = gate("gate", {0, 0, 0});
    GameObject* v = car("car", {0, 0, -8});
    g->getComponent<TriggerProbe>()->onEnter = [g](engine::Collider*) {
        g->getComponent<engine::BoxCollider>()->setEnabled(false);
    };
    runtime.step();
    v->transform()->translate({0, 0, 20});
    runtime.step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car")))
        << "the pair left the world with the gate's collider";
}

} // namespace

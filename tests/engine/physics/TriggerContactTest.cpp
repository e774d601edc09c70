/*
 * Checks when the physics step reports that boxes begin or stop touching, to whom and in what
 * order. Tests place objects through box(), gate() and car(), call step(), and compare what take()
 * returns with an exact list. The probes on the objects write into one shared list, contacts, so
 * the order of calls across objects is visible. Since take() empties that list, a check covers
 * only the calls since the one before it. Some of the later tests let handlers destroy, disable or
 * create objects, or step the world, in the middle of the calls.
 */
#include "TriggerProbe.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "support/TestRuntime.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::RigidBody;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Contact;
using testing_support::entered;
using testing_support::exited;
using testing_support::TriggerProbe;

class PhysicsTriggerTest : public testing_support::RuntimeTest {
  protected:
    // The defaults describe a solid box of size 1 without a body; tests name only the fields that
    // differ.
    struct Options {
        bool trigger = false;
        bool body = false;
        glm::vec3 size{1.0f};
    };

    // An object with a box collider, an optional rigid body and a probe.
    GameObject* box(const std::string& name, glm::vec3 position, Options o) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition(position);
        auto* c = g->addComponent<BoxCollider>();
        c->isTrigger = o.trigger;
        c->size = o.size;
        if (o.body) g->addComponent<RigidBody>();
        g->addComponent<TriggerProbe>(&contacts);
        return g;
    }
    GameObject* gate(const std::string& name, glm::vec3 position) {
        return box(name, position, {.trigger = true});
    }
    GameObject* car(const std::string& name, glm::vec3 position) {
        return box(name, position, {.body = true});
    }

    // The calls recorded since the last take().
    std::vector<Contact> take() {
        // Swapping leaves contacts empty but in place, so the probes can go on writing through the
        // address they were given.
        std::vector<Contact> out;
        out.swap(contacts);
        return out;
    }

    engine::PhysicsWorld& world() { return runtime.service<engine::PhysicsWorld>(); }
    std::vector<Contact> contacts;
};

TEST_F(PhysicsTriggerTest, BodyMovingThroughTriggerEntersOnceThenExits) {
    gate("gate", {0, 0, 0});
    GameObject* c = car("car", {0, 0, -3});
    step();
    EXPECT_THAT(take(), IsEmpty());

    // Unit boxes overlap while their centres are less than 0.5 + 0.5 = 1 apart, so 0.8 is a
    // contact and the starting 3 is not.
    c->transform()->setPosition({0, 0, -0.8f});
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
    EXPECT_EQ(world().contactCount(), 1u);

    // Staying inside, even while moving, reports nothing more.
    for (float z : {-0.4f, 0.0f, 0.4f}) {
        c->transform()->setPosition({0, 0, z});
        step();
    }
    EXPECT_THAT(take(), IsEmpty());

    c->transform()->setPosition({0, 0, 3});
    step();
    EXPECT_THAT(take(), ElementsAre(exited("gate", "car"), exited("car", "gate")));
    EXPECT_EQ(world().contactCount(), 0u);
    step(3);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsTriggerTest, PairNeedsATriggerAndARigidBody) {
    const struct {
        const char* name;
        Options a, b;
        bool contact;
    } cases[] = {
        {"static trigger, moving solid", {.trigger = true}, {.body = true}, true},
        {"moving trigger, static solid", {.trigger = true, .body = true}, {}, true},
        {"two moving triggers", {.trigger = true, .body = true}, {.trigger = true, .body = true}, true},
        {"static trigger, static solid", {.trigger = true}, {}, false},
        {"two static triggers", {.trigger = true}, {.trigger = true}, false},
        {"two moving solids", {.body = true}, {.body = true}, false},
        {"moving solid, static solid", {.body = true}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = box("a", {0, 0, 0}, c.a);
        // Half a unit apart, the unit boxes overlap in every case, so only the flags decide.
        GameObject* b = box("b", {0.5f, 0, 0}, c.b);
        step();
        if (c.contact)
            EXPECT_THAT(take(), ElementsAre(entered("a", "b"), entered("b", "a")));
        else
            EXPECT_THAT(take(), IsEmpty());
        // Both are removed so that the next case starts empty; the step that follows shows that
        // destruction brings no exit.
        engine::destroyImmediate(a);
        engine::destroyImmediate(b);
        step();
        EXPECT_THAT(take(), IsEmpty());
    }
}

TEST_F(PhysicsTriggerTest, RigidBodyOnAParentCountsAndPartsOfOneBodyDoNotTouch) {
    GameObject* carRoot = GameObject::create("car");
    // The root has a body and a probe but no collider, so whatever it hears comes from its
    // children's boxes.
    carRoot->addComponent<RigidBody>();
    carRoot->addComponent<TriggerProbe>(&contacts);
    GameObject* hull = box("hull", {0, 0, 0}, {});
    GameObject* sensor = box("sensor", {0, 0, 0.5f}, {.trigger = true});
    hull->transform()->setParent(carRoot->transform());
    sensor->transform()->setParent(carRoot->transform());
    ASSERT_EQ(sensor->getComponent<BoxCollider>()->attachedRigidbody(), carRoot->getComponent<RigidBody>());

    step();
    EXPECT_THAT(take(), IsEmpty()) << "the hull and the sensor share one body";

    // The wall starts at z = 0.7. The hull ends at 0.5 and the sensor at 1, so only the sensor
    // touches it. The wall is told of the sensor, not of the body's object.
    box("wall", {0, 0, 1.2f}, {}); // static solid, reached by the sensor only
    step();
    // The body's object hears of its sensor's contact too, right after the sensor itself.
    EXPECT_THAT(take(),
                ElementsAre(entered("sensor", "wall"), entered("car", "wall"), entered("wall", "sensor")));
}

TEST_F(PhysicsTriggerTest, YawedTriggerIsTestedAsAnOrientedBox) {
    GameObject* g = gate("gate", {0, 0, 0});
    g->transform()->setEulerAngles({0, 45, 0});
    // Inside the yawed gate's axis-aligned bounds but off the gate itself.
    GameObject* c = car("car", {0.9f, 0, 0.9f});
    // The car's nearest corner is (0.4, 0.4), which lies 0.566 from the centre along the diagonal,
    // beyond the yawed face at 0.5. The gate's axis-aligned bounds reach 0.7071 along x and z and
    // would include it.
    step();
    EXPECT_THAT(take(), IsEmpty());

    g->transform()->setEulerAngles({0, 0, 0});
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));

    g->transform()->setEulerAngles({0, 45, 0});
    step();
    EXPECT_THAT(take(), ElementsAre(exited("gate", "car"), exited("car", "gate")));

    // The yawed gate's corner reaches a box its unrotated faces would miss.
    c->transform()->setPosition({1.1f, 0, 0});
    // The car now begins at x = 0.6, which the yawed corner at 0.7071 passes and the unrotated
    // face at 0.5 would not.
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
}

TEST_F(PhysicsTriggerTest, ScaledParentScalesTheChildBox) {
    GameObject* holder = GameObject::create("holder");
    holder->transform()->setLocalScale({3, 1, 1});
    GameObject* g = gate("gate", {0, 0, 0});
    // With false the gate keeps its local size and place and so grows with its parent's scale of
    // 3.
    g->transform()->setParent(holder->transform(), false);
    // World half width 1.5: a unit car at x = 1.9 reaches it (1.5 + 0.5 > 1.9), at 2.1 it does not.
    GameObject* c = car("car", {2.1f, 0, 0});
    step();
    EXPECT_THAT(take(), IsEmpty());
    c->transform()->setPosition({1.9f, 0, 0});
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
    // Moving the parent carries the child box along.
    holder->transform()->setPosition({0, 0, 5});
    step();
    EXPECT_THAT(take(), ElementsAre(exited("gate", "car"), exited("car", "gate")));
}

TEST_F(PhysicsTriggerTest, OnlyEnabledComponentsReceiveInTheirOrder) {
    GameObject* g = gate("gate", {0, 0, 0});
    // The second probe reports under its own label, which tells the calls on one object apart.
    // They come in the order the components were added, before the other side of the pair.
    g->addComponent<TriggerProbe>(&contacts, "gate second");
    auto* off = g->addComponent<TriggerProbe>(&contacts, "gate disabled");
    off->setEnabled(false);
    car("car", {0, 0, 0});
    step();
    EXPECT_THAT(take(),
                ElementsAre(entered("gate", "car"), entered("gate second", "car"), entered("car", "gate")));
}

TEST_F(PhysicsTriggerTest, ExitsComeBeforeEntersAndPairsFollowRegistrationOrder) {
    GameObject* early = car("early", {0, 0, 10}); // joins the world before the gates
    gate("g1", {0, 0, 0});
    gate("g2", {0, 0, 10});
    GameObject* late = car("late", {0, 0, 0});
    step();
    // (early, g2) was registered before (g1, late): early leads its pair, g1 leads the other.
    EXPECT_THAT(take(), ElementsAre(entered("early", "g2"), entered("g2", "early"), entered("g1", "late"),
                                    entered("late", "g1")));

    // Both cars swap gates in one step.
    early->transform()->setPosition({0, 0, 0});
    late->transform()->setPosition({0, 0, 10});
    // The colliders joined in the order early, g1, g2, late. Both exits are told before both
    // enters, and within each group early's pair comes first. g2 joined before late and so leads
    // their new pair.
    step();
    EXPECT_THAT(take(), ElementsAre(exited("early", "g2"), exited("g2", "early"), exited("g1", "late"),
                                    exited("late", "g1"), entered("early", "g1"), entered("g1", "early"),
                                    entered("g2", "late"), entered("late", "g2")));
}

TEST_F(PhysicsTriggerTest, LeavingTheWorldDropsThePairWithoutExit) {
    enum class How { DISABLE_COLLIDER, DEACTIVATE_OBJECT, DEACTIVATE_PARENT };
    const struct {
        const char* name;
        bool onGate; // act on the gate, else on the car
        How how;
    } cases[] = {
        {"car collider disabled", false, How::DISABLE_COLLIDER},
        {"car object deactivated", false, How::DEACTIVATE_OBJECT},
        {"car parent deactivated", false, How::DEACTIVATE_PARENT},
        {"gate collider disabled", true, How::DISABLE_COLLIDER},
        {"gate object deactivated", true, How::DEACTIVATE_OBJECT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = gate("gate", {0, 0, 0});
        GameObject* v = car("car", {0, 0, 0});
        GameObject* holder = GameObject::create("holder");
        // The holder carries the car and not the gate, so the parent case can act only on the car.
        v->transform()->setParent(holder->transform());
        GameObject* target = c.onGate ? g : v;
        auto* collider = target->getComponent<BoxCollider>();
        auto leave = [&](bool inWorld) {
            switch (c.how) {
            case How::DISABLE_COLLIDER:
                collider->setEnabled(inWorld);
                break;
            case How::DEACTIVATE_OBJECT:
                target->setActive(inWorld);
                break;
            case How::DEACTIVATE_PARENT:
                holder->setActive(inWorld);
                break;
            }
        };

        step();
        ASSERT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
        leave(false);
        // Both the flag and the pair change at once, before any step has run.
        EXPECT_FALSE(collider->inWorld());
        EXPECT_EQ(world().contactCount(), 0u);
        step(2);
        EXPECT_THAT(take(), IsEmpty()) << "no exit for a pair whose collider left";

        // Back in the world while still overlapping: a fresh enter. The collider joined anew, after
        // the other one, so the other side now leads the pair.
        leave(true);
        EXPECT_TRUE(collider->inWorld());
        step();
        // When the gate has left and rejoined, the car is the older one and is called first. When
        // the car did, the gate is still older, so the order stays as it was.
        if (c.onGate)
            EXPECT_THAT(take(), ElementsAre(entered("car", "gate"), entered("gate", "car")));
        else
            EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));

        engine::destroyImmediate(g);
        engine::destroyImmediate(holder);
        step();
        EXPECT_THAT(take(), IsEmpty()) << "no exit for destroyed colliders";
        EXPECT_EQ(world().colliderCount(), 0u);
    }
}

TEST_F(PhysicsTriggerTest, ColliderEnabledInsideATriggerEnters) {
    gate("gate", {0, 0, 0});
    GameObject* c = car("car", {0, 0, 0});
    c->getComponent<BoxCollider>()->setEnabled(false);
    step(2);
    EXPECT_THAT(take(), IsEmpty());
    // Nothing moves; coming into the world is enough for an enter on the next step.
    c->getComponent<BoxCollider>()->setEnabled(true);
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
}

TEST_F(PhysicsTriggerTest, HandlerDestroyingTheOtherObjectAtOnceIsSafe) {
    GameObject* g = gate("gate", {0, 0, 0});
    car("car1", {0, 0, 0});
    car("car2", {0, 0, 0.2f});
    // Runs while the step is still making its calls, so the walk over the pairs must survive
    // losing car1: the pair with car2 is still delivered.
    g->getComponent<TriggerProbe>()->onEnter = [](Collider* other) {
        engine::destroyImmediate(other->gameObject());
    };
    step();
    // Each car is gone before its own call, so only the gate hears of them.
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car1"), entered("gate", "car2")));
    EXPECT_EQ(world().colliderCount(), 1u);
    step(2);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsTriggerTest, DeferredDestructionStillDeliversTheFrame) {
    GameObject* g = gate("gate", {0, 0, 0});
    car("car", {0, 0, 0});
    // Unlike destroyImmediate, this leaves the car alive while the step makes its calls, so it
    // still gets its own enter. It is gone by the next step, without an exit.
    g->getComponent<TriggerProbe>()->onEnter = [](Collider* other) { engine::destroy(other->gameObject()); };
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
    step();
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(world().colliderCount(), 1u);
}

TEST_F(PhysicsTriggerTest, HandlerLeavingTheWorldCancelsItsPendingCalls) {
    GameObject* g = gate("gate", {0, 0, 0});
    GameObject* c = car("car", {0, 0, 0});
    // Neither gate has a body, so the two overlapping gates make no pair. That leaves gate with
    // car, then car with gate2.
    gate("gate2", {0, 0, 0.3f});
    // The gate switches its collider off on its first call: its second probe and the car must not
    // hear about that pair, while the car's pair with gate2 is untouched.
    g->getComponent<TriggerProbe>()->onEnter = [g](Collider*) {
        g->getComponent<BoxCollider>()->setEnabled(false);
    };
    g->addComponent<TriggerProbe>(&contacts, "gate second");
    step();
    EXPECT_THAT(take(),
                ElementsAre(entered("gate", "car"), entered("car", "gate2"), entered("gate2", "car")));

    // A handler destroying its own object at once returns safely; the other side is skipped.
    c->getComponent<TriggerProbe>()->onExit = [c](Collider*) { engine::destroyImmediate(c); };
    // Moves out of gate2, so the step has one exit to tell. The car joined before gate2, leads the
    // pair and is called first.
    c->transform()->setPosition({0, 0, 5});
    step();
    EXPECT_THAT(take(), ElementsAre(exited("car", "gate2"))) << "gate2's call is skipped: the car is gone";
    step();
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(PhysicsTriggerTest, CollidersCreatedOrMovedByHandlersCountFromTheNextStep) {
    GameObject* g = gate("gate", {0, 0, 0});
    car("car", {0, 0, 0});
    GameObject* spawned = nullptr;
    g->getComponent<TriggerProbe>()->onEnter = [&](Collider*) {
        // The guard is needed because the spawned car enters the same gate on the next step and
        // calls this handler again; without it one more car would appear.
        if (!spawned) spawned = car("spawned", {0, 0, 0.1f});
    };
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
    // The spawned car overlapped the gate when it was made, yet it is reported only now, because
    // the first step had already found its pairs.
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "spawned"), entered("spawned", "gate")));
}

TEST_F(PhysicsTriggerTest, StepFromAHandlerIsRefused) {
    GameObject* g = gate("gate", {0, 0, 0});
    car("car", {0, 0, 0});
    // The inner call must return with one warning and leave the outer step's calls as they were;
    // the car is still told after it.
    g->getComponent<TriggerProbe>()->onEnter = [this](Collider*) { world().step(); };
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "trigger handler"), 1u);
}

TEST_F(PhysicsTriggerTest, TemplatesStayOutAndCopiesJoin) {
    GameObject* tmpl = GameObject::createTemplate("car");
    auto* c = tmpl->addComponent<BoxCollider>();
    c->size = {2, 1, 2};
    tmpl->addComponent<RigidBody>();
    tmpl->addComponent<TriggerProbe>(&contacts);
    gate("gate", {0, 0, 0});
    EXPECT_FALSE(c->inWorld());
    EXPECT_EQ(world().colliderCount(), 1u);

    // The copy keeps the template's size: at x = 1.4 only a box of half width 1 reaches the gate.
    GameObject* copy = engine::instantiate(*tmpl, {1.4f, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(copy->getComponent<BoxCollider>()->inWorld());
    EXPECT_FALSE(c->inWorld());
    // The copy begins at x = 0.4, inside the gate's 0.5; with the default size of 1 it would begin
    // at 0.9 and miss.
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car(Clone)"), entered("car(Clone)", "gate")));
}

TEST_F(PhysicsTriggerTest, NonFiniteBoxIsLeftOutWithOneWarning) {
    gate("gate", {0, 0, 0});
    GameObject* c = car("car", {0, 0, 0});
    c->getComponent<BoxCollider>()->size = {1, std::numeric_limits<float>::quiet_NaN(), 1};
    // Three steps but one warning: a box that stays non-finite is reported once, not again at each
    // step.
    step(3);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "non-finite world box"), 1u);
    // A finite size is enough to bring the box back into the contact test; the collider need not
    // be switched off and on.
    c->getComponent<BoxCollider>()->size = {1, 1, 1};
    step();
    EXPECT_THAT(take(), ElementsAre(entered("gate", "car"), entered("car", "gate")));
}

} // namespace

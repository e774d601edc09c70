// The layer collision matrix: pairs of layers that make no trigger contacts.
#include "TriggerProbe.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Contact;
using testing_support::entered;
using testing_support::exited;
using testing_support::TriggerProbe;

// Objects made by body() are triggers with a rigid body, so two of them on layers that meet report
// a call on each side. The tests go in rounds: place or change, step(), then take() to see what
// was reported. ElementsAre checks the order of the calls too.
class LayerCollisionTest : public testing_support::RuntimeTest {
  protected:
    engine::PhysicsWorld& world() { return runtime.service<engine::PhysicsWorld>(); }

    // A trigger with a rigid body on `layer`, recording what it hears.
    GameObject* body(const std::string& name, glm::vec3 position, int layer) {
        GameObject* g = GameObject::create(name);
        g->setLayer(layer);
        g->transform()->setPosition(position);
        g->addComponent<BoxCollider>()->isTrigger = true;
        g->addComponent<engine::RigidBody>();
        g->addComponent<TriggerProbe>(&contacts);
        return g;
    }
    // Swapping leaves contacts empty, so each take() returns just the calls since the last one,
    // and the probes' pointer to the vector stays valid.
    std::vector<Contact> take() {
        std::vector<Contact> out;
        out.swap(contacts);
        return out;
    }
    std::vector<Contact> contacts;
};

TEST_F(LayerCollisionTest, EveryPairOfLayersMeetsUntilToldOtherwise) {
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            ASSERT_FALSE(world().getIgnoreLayerCollision(a, b)) << a << " " << b;
    EXPECT_EQ(world().collisionMask(13), engine::LayerMask::all);
}

TEST_F(LayerCollisionTest, IgnoredLayersMakeNoContactsInEitherOrderAndOthersStillDo) {
    world().ignoreLayerCollision(13, 16);
    // Set as (13, 16) and read as (16, 13): the pair has no order.
    EXPECT_TRUE(world().getIgnoreLayerCollision(16, 13));
    EXPECT_EQ(world().collisionMask(16), engine::LayerMask::all & ~engine::LayerMask::of(13));
    body("traffic", {0, 0, 0}, 13);
    body("lane", {0.5f, 0, 0}, 16);
    body("player", {-0.5f, 0, 0}, 10);
    step();
    // The player meets both; traffic and the lane never meet.
    EXPECT_THAT(take(), ElementsAre(entered("traffic", "player"), entered("player", "traffic"),
                                    entered("lane", "player"), entered("player", "lane")));
}

TEST_F(LayerCollisionTest, ALayerCanIgnoreItself) {
    world().ignoreLayerCollision(14, 14);
    body("a", {0, 0, 0}, 14);
    body("b", {0.5f, 0, 0}, 14);
    body("c", {0.2f, 0, 0}, 15);
    step();
    EXPECT_THAT(take(),
                ElementsAre(entered("a", "c"), entered("c", "a"), entered("b", "c"), entered("c", "b")));
}

TEST_F(LayerCollisionTest, AnIgnoredLayerMovingFastStillPassesNothing) {
    // Swept passes obey the matrix too.
    world().ignoreLayerCollision(13, 16);
    body("lane", {0, 0, 0}, 16);
    GameObject* car = body("car", {0, 0, -10}, 13);
    // Lets the world see the starting positions, so that the next step has a path to sweep.
    step();
    car->transform()->translate({0, 0, 20});
    step();
    EXPECT_THAT(take(), IsEmpty());
    world().ignoreLayerCollision(13, 16, false);
    car->transform()->translate({0, 0, -20});
    step();
    // From z = 10 back to -10 the car passes the lane at 0 within one step, so that step reports
    // both enter and exit.
    EXPECT_THAT(take(), ElementsAre(entered("lane", "car"), entered("car", "lane"), exited("lane", "car"),
                                    exited("car", "lane")));
}

TEST_F(LayerCollisionTest, APairInContactPartsWhenItsLayersBecomeIgnored) {
    body("a", {0, 0, 0}, 3);
    GameObject* b = body("b", {0.5f, 0, 0}, 4);
    step();
    ASSERT_EQ(take().size(), 2u);
    world().ignoreLayerCollision(3, 4);
    // Nothing has moved; the changed matrix alone parts the pair.
    step();
    EXPECT_THAT(take(), ElementsAre(exited("a", "b"), exited("b", "a")));
    // A change of an object's layer counts from the next step as well.
    world().ignoreLayerCollision(3, 4, false);
    b->setLayer(5);
    // Layers 3 and 4 may meet again, but b is now on layer 5, which is ignored as well before the
    // step runs, so the pair stays parted without a call.
    world().ignoreLayerCollision(3, 5);
    step();
    EXPECT_THAT(take(), IsEmpty());
    // Layer 4 still meets layer 3, so returning there reports the contact anew.
    b->setLayer(4);
    step();
    EXPECT_THAT(take(), ElementsAre(entered("a", "b"), entered("b", "a")));
}

TEST_F(LayerCollisionTest, LayersOutsideTheRangeAreRefusedAndNeverFiltered) {
    world().ignoreLayerCollision(32, 1);
    world().ignoreLayerCollision(-1, 1);
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "layers run from 0 to 31"), 2u);
    EXPECT_FALSE(world().getIgnoreLayerCollision(40, 1));
    // Layer 40 lies outside the matrix, so nothing filters this body: two calls, one per side.
    body("odd", {0, 0, 0}, 40);
    body("b", {0.5f, 0, 0}, 1);
    step();
    EXPECT_EQ(take().size(), 2u);
}

TEST_F(LayerCollisionTest, QueriesIgnoreTheMatrix) {
    world().ignoreLayerCollision(13, 13);
    body("a", {0, 0, 0}, 13);
    step();
    // Layer 13 ignores itself for contacts, yet the query still finds the body by its mask.
    EXPECT_TRUE(world().checkSphere({0, 0, 0}, 1.0f, engine::LayerMask::of(13)));
}

} // namespace

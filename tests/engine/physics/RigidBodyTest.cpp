/*
 * Checks the rigid body component as stored data: the bit operations on its constraints, its
 * default values, how it is copied with its object, and which body a collider reports as its own.
 * The body answer depends on the parent chain, so one test adds, removes and reparents objects and
 * asks the same collider again after each change.
 */
#include "engine/physics/RigidBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::RigidBody;
using C = engine::RigidbodyConstraints;

TEST(PhysicsConstraintsTest, BitOperations) {
    const C singles[] = {C::FREEZE_POSITION_X, C::FREEZE_POSITION_Y, C::FREEZE_POSITION_Z,
                         C::FREEZE_ROTATION_X, C::FREEZE_ROTATION_Y, C::FREEZE_ROTATION_Z};
    C combined = C::NONE;
    for (C s : singles) {
        // Each bit is tested before it is added, so two constraints sharing a bit would fail at
        // the second of them.
        EXPECT_FALSE(hasAny(combined, s)) << "each axis has its own bit";
        combined |= s;
        EXPECT_TRUE(hasAll(C::FREEZE_ALL, s));
    }
    EXPECT_EQ(combined, C::FREEZE_ALL);
    EXPECT_EQ(C::FREEZE_POSITION | C::FREEZE_ROTATION, C::FREEZE_ALL);

    C c = C::FREEZE_POSITION | C::FREEZE_ROTATION_Y;
    EXPECT_TRUE(hasAll(c, C::FREEZE_POSITION_X | C::FREEZE_POSITION_Z));
    EXPECT_FALSE(hasAll(c, C::FREEZE_ROTATION));
    EXPECT_TRUE(hasAny(c, C::FREEZE_ROTATION));
    // From here c loses one bit at a time: clearing the y position leaves x, z and the y rotation,
    // and the XOR below then turns that rotation off because it was set.
    c &= ~C::FREEZE_POSITION_Y;
    EXPECT_FALSE(hasAny(c, C::FREEZE_POSITION_Y));
    EXPECT_TRUE(hasAll(c, C::FREEZE_POSITION_X | C::FREEZE_POSITION_Z | C::FREEZE_ROTATION_Y));
    c ^= C::FREEZE_ROTATION_Y;
    EXPECT_EQ(c, C::FREEZE_POSITION_X | C::FREEZE_POSITION_Z);
    // The complement stays within the six defined bits; a plain integer complement would set the
    // unused ones as well and compare unequal.
    EXPECT_EQ(~C::NONE, C::FREEZE_ALL);
    EXPECT_EQ(~C::FREEZE_ALL, C::NONE);
}

class PhysicsBodyTest : public testing_support::RuntimeTest {};

TEST_F(PhysicsBodyTest, DefaultsAndCopies) {
    GameObject* g = GameObject::create("car");
    auto* body = g->addComponent<RigidBody>();
    EXPECT_EQ(body->mass, 1.0f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->constraints, C::NONE);
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
    auto* box = g->addComponent<BoxCollider>();
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(box->center, glm::vec3(0.0f));
    EXPECT_EQ(box->size, glm::vec3(1.0f));

    body->mass = 1200.0f;
    body->isKinematic = true;
    body->constraints = C::FREEZE_ROTATION;
    body->velocity = {0, 0, 30};
    box->isTrigger = true;
    box->size = {2, 1, 4};
    step(); // velocity is stored, never integrated
    EXPECT_EQ(g->transform()->position(), glm::vec3(0.0f));

    // Every field checked below was first moved away from its default, so a copy made with fresh
    // components would fail.
    GameObject* copy = engine::instantiate(*g);
    auto* copyBody = copy->getComponent<RigidBody>();
    auto* copyBox = copy->getComponent<BoxCollider>();
    EXPECT_EQ(copyBody->mass, 1200.0f);
    EXPECT_TRUE(copyBody->isKinematic);
    EXPECT_EQ(copyBody->constraints, C::FREEZE_ROTATION);
    EXPECT_EQ(copyBody->velocity, glm::vec3(0, 0, 30));
    EXPECT_TRUE(copyBox->isTrigger);
    EXPECT_EQ(copyBox->size, glm::vec3(2, 1, 4));
    // The copied collider must find the body on its own object and not keep pointing at the
    // original's.
    EXPECT_EQ(copyBox->attachedRigidbody(), copyBody);
    EXPECT_EQ(runtime.service<engine::PhysicsWorld>().colliderCount(), 2u);
}

TEST_F(PhysicsBodyTest, AttachedRigidbodyIsTheNearestUpTheChain) {
    GameObject* top = GameObject::create("top");
    GameObject* mid = GameObject::create("mid");
    GameObject* leaf = GameObject::create("leaf");
    mid->transform()->setParent(top->transform());
    // The chain is leaf, mid, top, and only the leaf has a collider. Bodies are added from the top
    // down, so each new one is nearer to the leaf and must take over from the one before.
    leaf->transform()->setParent(mid->transform());
    auto* leafBox = leaf->addComponent<BoxCollider>();
    EXPECT_EQ(leafBox->attachedRigidbody(), nullptr);

    auto* topBody = top->addComponent<RigidBody>();
    EXPECT_EQ(leafBox->attachedRigidbody(), topBody);
    auto* midBody = mid->addComponent<RigidBody>();
    EXPECT_EQ(leafBox->attachedRigidbody(), midBody);
    auto* ownBody = leaf->addComponent<RigidBody>();
    EXPECT_EQ(leafBox->attachedRigidbody(), ownBody);

    engine::destroyImmediate(ownBody);
    engine::destroyImmediate(midBody);
    // With the leaf's and mid's bodies gone, the search passes both objects and ends at the top.
    EXPECT_EQ(leafBox->attachedRigidbody(), topBody);
    leaf->transform()->setParent(nullptr);
    // Leaving the parent cuts off the top's body at once, with no step needed.
    EXPECT_EQ(leafBox->attachedRigidbody(), nullptr);
    // The answer is kept between changes: a removal at the end of the frame is seen after it.
    leaf->transform()->setParent(top->transform());
    EXPECT_EQ(leafBox->attachedRigidbody(), topBody);
    // Unlike destroyImmediate above, this removes the body only when the frame ends, so the answer
    // must change with the step and not with this call.
    engine::destroy(topBody);
    EXPECT_EQ(leafBox->attachedRigidbody(), topBody) << "still there until the frame ends";
    step();
    EXPECT_EQ(leafBox->attachedRigidbody(), nullptr);
}

} // namespace

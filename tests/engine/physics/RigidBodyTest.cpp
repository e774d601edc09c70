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
    const C singles[] = {C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ,
                         C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ};
    C combined = C::None;
    for (C s : singles) {
        EXPECT_FALSE(hasAny(combined, s)) << "each axis has its own bit";
        combined |= s;
        EXPECT_TRUE(hasAll(C::FreezeAll, s));
    }
    EXPECT_EQ(combined, C::FreezeAll);
    EXPECT_EQ(C::FreezePosition | C::FreezeRotation, C::FreezeAll);

    C c = C::FreezePosition | C::FreezeRotationY;
    EXPECT_TRUE(hasAll(c, C::FreezePositionX | C::FreezePositionZ));
    EXPECT_FALSE(hasAll(c, C::FreezeRotation));
    EXPECT_TRUE(hasAny(c, C::FreezeRotation));
    c &= ~C::FreezePositionY;
    EXPECT_FALSE(hasAny(c, C::FreezePositionY));
    EXPECT_TRUE(hasAll(c, C::FreezePositionX | C::FreezePositionZ | C::FreezeRotationY));
    c ^= C::FreezeRotationY;
    EXPECT_EQ(c, C::FreezePositionX | C::FreezePositionZ);
    EXPECT_EQ(~C::None, C::FreezeAll);
    EXPECT_EQ(~C::FreezeAll, C::None);
}

class PhysicsBodyTest : public testing_support::RuntimeTest {};

TEST_F(PhysicsBodyTest, DefaultsAndCopies) {
    GameObject* g = GameObject::create("car");
    auto* body = g->addComponent<RigidBody>();
    EXPECT_EQ(body->mass, 1.0f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->constraints, C::None);
    EXPECT_EQ(body->velocity, glm::vec3(0.0f));
    auto* box = g->addComponent<BoxCollider>();
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(box->center, glm::vec3(0.0f));
    EXPECT_EQ(box->size, glm::vec3(1.0f));

    body->mass = 1200.0f;
    body->isKinematic = true;
    body->constraints = C::FreezeRotation;
    body->velocity = {0, 0, 30};
    box->isTrigger = true;
    box->size = {2, 1, 4};
    step(); // velocity is stored, never integrated
    EXPECT_EQ(g->transform()->position(), glm::vec3(0.0f));

    GameObject* copy = engine::instantiate(*g);
    auto* copyBody = copy->getComponent<RigidBody>();
    auto* copyBox = copy->getComponent<BoxCollider>();
    EXPECT_EQ(copyBody->mass, 1200.0f);
    EXPECT_TRUE(copyBody->isKinematic);
    EXPECT_EQ(copyBody->constraints, C::FreezeRotation);
    EXPECT_EQ(copyBody->velocity, glm::vec3(0, 0, 30));
    EXPECT_TRUE(copyBox->isTrigger);
    EXPECT_EQ(copyBox->size, glm::vec3(2, 1, 4));
    EXPECT_EQ(copyBox->attachedRigidbody(), copyBody);
    EXPECT_EQ(runtime.physics().colliderCount(), 2u);
}

TEST_F(PhysicsBodyTest, AttachedRigidbodyIsTheNearestUpTheChain) {
    GameObject* top = GameObject::create("top");
    GameObject* mid = GameObject::create("mid");
    GameObject* leaf = GameObject::create("leaf");
    mid->transform()->setParent(top->transform());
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
    EXPECT_EQ(leafBox->attachedRigidbody(), topBody);
    leaf->transform()->setParent(nullptr);
    EXPECT_EQ(leafBox->attachedRigidbody(), nullptr);
}

} // namespace

/*
 * Checks a cache that a component fills once, in awake, with its own object, transform, rigid body
 * and box collider. The tests add physics parts first and the Probe last, then read the cached
 * fields without stepping a frame. They also cover parts that are absent, a part destroyed after
 * caching, and a copy made from a template.
 */
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// What every scene component does: fill the cache first thing in awake.
class Probe : public Assets::Source::Utilities::CustomMono {
    LW_COMPONENT(Probe)

  protected:
    void awake() override { initializeCustomMono(); }
};

class CustomMonoTest : public testing_support::RuntimeTest {};

TEST_F(CustomMonoTest, CachesTheObjectItsTransformAndThePhysicsPartsItHas) {
    engine::GameObject* car = engine::GameObject::create("car");
    auto* body = car->addComponent<engine::RigidBody>();
    auto* box = car->addComponent<engine::BoxCollider>();
    // Added last on purpose: awake runs inside addComponent, so the cache can only find parts that
    // are already on the object.
    auto* probe = car->addComponent<Probe>();

    EXPECT_EQ(probe->cGameObject, car);
    EXPECT_EQ(probe->cTransform, car->transform());
    EXPECT_EQ(probe->cRigidBody.get(), body);
    EXPECT_EQ(probe->cBoxCollider.get(), box);
}

TEST_F(CustomMonoTest, LeavesThePhysicsPartsEmptyWhenTheObjectHasNone) {
    engine::GameObject* sign = engine::GameObject::create("sign");
    auto* probe = sign->addComponent<Probe>();
    EXPECT_EQ(probe->cGameObject, sign);
    EXPECT_FALSE(probe->cRigidBody);
    EXPECT_FALSE(probe->cBoxCollider);
}

TEST_F(CustomMonoTest, APhysicsPartRemovedLaterReadsEmpty) {
    engine::GameObject* car = engine::GameObject::create("car");
    auto* body = car->addComponent<engine::RigidBody>();
    auto* probe = car->addComponent<Probe>();
    // The body goes at once and nothing fills the cache again, so the cached handle itself has to
    // notice and turn empty.
    engine::destroyImmediate(body);
    EXPECT_FALSE(probe->cRigidBody);
}

TEST_F(CustomMonoTest, ACopyOfATemplateCachesItsOwnParts) {
    engine::GameObject* prefab = engine::GameObject::createTemplate("car");
    prefab->addComponent<engine::RigidBody>();
    prefab->addComponent<Probe>();

    // The copy wakes before instantiate returns. Its cache must point at the copy's parts, not at
    // those of the template.
    engine::GameObject* copy = engine::instantiate(*prefab);
    auto* probe = copy->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->cGameObject, copy);
    EXPECT_EQ(probe->cTransform, copy->transform());
    EXPECT_EQ(probe->cRigidBody.get(), copy->getComponent<engine::RigidBody>());
    // The template itself runs no hooks, so its cache stays empty.
    EXPECT_EQ(prefab->getComponent<Probe>()->cGameObject, nullptr);
}

} // namespace

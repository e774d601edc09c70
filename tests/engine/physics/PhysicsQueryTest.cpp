/*
 * Checks the physics world's ray and sphere queries against a small scene of boxes. The fixture's
 * constructor lays three boxes out along +z, and the tests then query them, move them, switch them
 * off or replace them with boxes of their own. Expected distances and normals follow from the
 * faces of those boxes, and lists of colliders are compared in order, so sorting and tie-breaking
 * are tested along with the hits. Most queries go through the world service; the last test sends
 * the same kinds of query through the static Physics functions.
 */
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestRuntime.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;

constexpr float inf = std::numeric_limits<float>::infinity();
// Every ordered comparison with NaN is false, so a range check such as radius < 0 does not catch
// it by itself.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Keeps the order of the input, so comparing the result also checks the order in which a query
// lists its colliders. Each pointer is dereferenced, so a null left over from an earlier list must
// be gone by now.
std::vector<std::string> names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (const Collider* c : colliders)
        out.push_back(c->gameObject()->name());
    return out;
}

TEST(PhysicsLayerMaskTest, MasksOfLayers) {
    EXPECT_EQ(LayerMask::of(0), 1u);
    // Layer 31 takes the top bit of the 32-bit mask, which is why the mask has to be unsigned.
    EXPECT_EQ(LayerMask::of(31), 0x80000000u);
    EXPECT_EQ(LayerMask::of(2, 5), (1u << 2) | (1u << 5));
    // A layer outside 0 to 31 adds no bit. Shifting by a negative count or by 32 is undefined in
    // C++, so the range has to be checked before the shift.
    EXPECT_EQ(LayerMask::of(-1), 0u);
    EXPECT_EQ(LayerMask::of(32), 0u);
    EXPECT_TRUE(LayerMask::contains(LayerMask::of(4, 9), 9));
    EXPECT_FALSE(LayerMask::contains(LayerMask::of(4, 9), 5));
    // Even a mask with every bit set does not contain a layer that has no bit.
    EXPECT_FALSE(LayerMask::contains(LayerMask::all, 40));
}

// Along +z from the origin: a trigger, a solid on layer 3, a big solid.
class PhysicsQueryTest : public testing_support::RuntimeTest {
  protected:
    // The sizes are full edge lengths, so along z the trigger spans 1.5 to 2.5, near 4.5 to 5.5
    // and far 9 to 11; the expected distances below come from these faces. The order of creation
    // matters too, since sphere queries are expected to list trigger, near, far.
    PhysicsQueryTest() {
        trigger = box("trigger", {0, 0, 2}, {1, 1, 1}, 0, true);
        near = box("near", {0, 0, 5}, {1, 1, 1}, 3, false);
        far = box("far", {0, 0, 10}, {2, 2, 2}, 0, false);
    }

    // The size and the trigger flag are set after the collider has been added, so queries must go
    // by the fields' current values rather than by those at the moment of joining.
    GameObject* box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer, bool isTrigger) {
        GameObject* g = GameObject::create(name);
        g->setLayer(layer);
        g->transform()->setPosition(position);
        auto* c = g->addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = isTrigger;
        return g;
    }

    engine::PhysicsWorld& world() { return runtime.service<engine::PhysicsWorld>(); }
    // These stay plain pointers to objects that a test may destroy; after destroyImmediate the
    // pointer must not be used again.
    GameObject* trigger;
    GameObject* near;
    GameObject* far;
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestAcceptedCollider) {
    const std::uint32_t all = LayerMask::all;
    // Clears bit 3 alone, so every other layer still passes.
    const std::uint32_t notLayer3 = ~LayerMask::of(3);
    const struct {
        const char* name;
        // The direction need not have unit length. The first case uses (0, 0, 4) and still expects
        // 1.5, because distances are measured in world units and not in multiples of the
        // direction.
        glm::vec3 origin, direction;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggers triggers;
        const char* expected; // null: no hit
        // In the slanted case the ray covers 4 units in x, from -5 to the face at -1, and 1 unit
        // in z, which makes sqrt(17), or 4 * sqrt(1.0625). A ray that starts inside a box does not
        // report that box: from z = 5 inside near, the answer is far, at 9 - 5 = 4.
        float distance;
        glm::vec3 normal;
    } cases[] = {
        {"triggers are hit by default",
         {0, 0, 0},
         {0, 0, 4},
         inf,
         all,
         QueryTriggers::COLLIDE,
         "trigger",
         1.5f,
         {0, 0, -1}},
        {"triggers ignored", {0, 0, 0}, {0, 0, 1}, inf, all, QueryTriggers::IGNORE, "near", 4.5f, {0, 0, -1}},
        {"mask skips layer 3",
         {0, 0, 0},
         {0, 0, 1},
         inf,
         notLayer3,
         QueryTriggers::IGNORE,
         "far",
         9.0f,
         {0, 0, -1}},
        {"mask of layer 3 only",
         {0, 0, 0},
         {0, 0, 1},
         inf,
         LayerMask::of(3),
         QueryTriggers::COLLIDE,
         "near",
         4.5f,
         {0, 0, -1}},
        {"empty mask", {0, 0, 0}, {0, 0, 1}, inf, LayerMask::none, QueryTriggers::COLLIDE, nullptr, 0, {}},
        {"maxDistance short of the face",
         {0, 0, 0},
         {0, 0, 1},
         4.4f,
         all,
         QueryTriggers::IGNORE,
         nullptr,
         0,
         {}},
        {"maxDistance reaching the face",
         {0, 0, 0},
         {0, 0, 1},
         4.5f,
         all,
         QueryTriggers::IGNORE,
         "near",
         4.5f,
         {0, 0, -1}},
        {"pointing sideways", {0, 0, 0}, {1, 0, 0}, inf, all, QueryTriggers::COLLIDE, nullptr, 0, {}},
        {"starting inside near",
         {0, 0, 5},
         {0, 0, 1},
         inf,
         all,
         QueryTriggers::COLLIDE,
         "far",
         4.0f,
         {0, 0, -1}},
        {"from behind", {0, 0, 20}, {0, 0, -2}, inf, all, QueryTriggers::COLLIDE, "far", 9.0f, {0, 0, 1}},
        {"slanted into the side of far",
         {-5, 0.5f, 10},
         {1, 0, 0.25f},
         inf,
         all,
         QueryTriggers::COLLIDE,
         "far",
         4.0f * std::sqrt(1.0625f),
         {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = world().raycast(c.origin, c.direction, &hit, c.maxDistance, c.mask, c.triggers);
        // A wrong answer ends the whole test here, so the lines below never read a collider that
        // was not filled in.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The direction is normalised before scaling. With (0, 0, 4) and a distance of 1.5, the
        // raw product would land at z = 6 instead of on the face at z = 1.5.
        const glm::vec3 point = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit.point - point), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-5f);
    }
}

TEST_F(PhysicsQueryTest, RaycastRejectsBadInput) {
    RaycastHit hit;
    // A marker that no real hit could produce, so any write to the result by the failing calls
    // below would show.
    hit.distance = -7.0f;
    // A zero direction has no unit vector, and an infinite component, as two lines below, turns
    // into NaN when normalised. Both have to be refused before any box is tested.
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 0}, &hit));
    EXPECT_FALSE(world().raycast({nan, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, inf, 1}, &hit));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, &hit, -1.0f));
    EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, &hit, nan));
    EXPECT_EQ(hit.distance, -7.0f) << "a miss leaves the hit untouched";
    EXPECT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, nullptr)) << "the hit is optional";
}

TEST_F(PhysicsQueryTest, RaycastIntoAYawedBoxReportsItsFaceNormal) {
    // The trigger lies in front of near and would take the first ray at 1.5.
    engine::destroyImmediate(trigger);
    // Turned by 45 degrees, the unit box reaches half its diagonal, 0.7071, from its centre in
    // both x and z.
    near->transform()->setEulerAngles({0, 45, 0});
    // The front corner of the yawed box sits at z = 5 - 0.7071; right of it, the face facing (1, 0, -1).
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0.2f, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    // Along the turned face z grows by as much as x, so at x = 0.2 the ray meets it 0.2 behind the
    // corner: 4.2929 + 0.2 = 4.4929.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f) + 0.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-5f);
    // Beside the corner, where the unrotated box would have been hit, the ray passes it.
    ASSERT_TRUE(world().raycast({0.6f, 0, 0}, {0, 0, 1}, &hit, 8.0f));
    // x = 0.6 is beyond the half width of 0.5 that the box has unturned, but within 0.7071, so
    // only the turned shape is hit, at 4.8929.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f) + 0.6f, 1e-4f);
    // x = 0.75 is past the corner at 0.7071. The limit of 8 keeps far out of the answer; its face
    // at z = 9 spans x from -1 to 1 and would be hit otherwise.
    EXPECT_FALSE(world().raycast({0.75f, 0, 0}, {0, 0, 1}, &hit, 8.0f));
}

TEST_F(PhysicsQueryTest, RaycastAllListsHitsNearestFirst) {
    std::vector<RaycastHit> hits(5); // stale entries are cleared
    // Looking back from z = 20 reverses the order of creation: far at 20 - 11 = 9, near at 20 -
    // 5.5 = 14.5 and the trigger at 20 - 2.5 = 17.5. A list left in joining order would fail here.
    ASSERT_EQ(world().raycastAll({0, 0, 20}, {0, 0, -1}, hits), 3u);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), far);
    EXPECT_EQ(hits[1].collider->gameObject(), near);
    EXPECT_EQ(hits[2].collider->gameObject(), trigger);
    EXPECT_FLOAT_EQ(hits[1].distance, 14.5f);

    // The limit of 9.5 still takes in far, whose front face is at 9; the trigger is left out by
    // the filter, not by distance.
    const std::vector<RaycastHit> solids =
        world().raycastAll({0, 0, 0}, {0, 0, 1}, 9.5f, LayerMask::all, QueryTriggers::IGNORE);
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_EQ(solids[0].collider->gameObject(), near);
    EXPECT_EQ(solids[1].collider->gameObject(), far);
}

TEST_F(PhysicsQueryTest, SphereQueriesHonourMasksAndTriggers) {
    const struct {
        const char* name;
        glm::vec3 center;
        // The centre z = 3.5 lies exactly 1 from the trigger's back face at 2.5 and from near's
        // front face at 4.5, so 1.01 reaches both and 0.9 neither. Zero is a valid radius and
        // tests a single point, while a negative or NaN radius finds nothing.
        float radius;
        std::uint32_t mask;
        QueryTriggers triggers;
        std::vector<std::string> expected;
    } cases[] = {
        {"reaches trigger and near",
         {0, 0, 3.5f},
         1.01f,
         LayerMask::all,
         QueryTriggers::COLLIDE,
         {"trigger", "near"}},
        {"triggers ignored", {0, 0, 3.5f}, 1.01f, LayerMask::all, QueryTriggers::IGNORE, {"near"}},
        {"layer 0 only", {0, 0, 3.5f}, 1.01f, LayerMask::of(0), QueryTriggers::COLLIDE, {"trigger"}},
        {"between them", {0, 0, 3.5f}, 0.9f, LayerMask::all, QueryTriggers::COLLIDE, {}},
        {"point inside far", {0.9f, 0.9f, 10.9f}, 0.0f, LayerMask::all, QueryTriggers::COLLIDE, {"far"}},
        {"touching a face counts", {0, 0, 12}, 1.0f, LayerMask::all, QueryTriggers::COLLIDE, {"far"}},
        {"big sphere, everything",
         {0, 0, 6},
         10.0f,
         LayerMask::all,
         QueryTriggers::COLLIDE,
         {"trigger", "near", "far"}},
        {"negative radius", {0, 0, 5}, -1.0f, LayerMask::all, QueryTriggers::COLLIDE, {}},
        {"NaN radius", {0, 0, 5}, nan, LayerMask::all, QueryTriggers::COLLIDE, {}},
        {"NaN centre", {nan, 0, 5}, 1.0f, LayerMask::all, QueryTriggers::COLLIDE, {}},
    };
    std::vector<Collider*> found{nullptr, nullptr}; // stale entries are cleared
    // The list is reused from case to case, so an answer that added to it instead of replacing it
    // would carry names over. For the case with three colliders, the limits 0 to 4 give counts of
    // 0, 1, 2, 3 and 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(world().checkSphere(c.center, c.radius, c.mask, c.triggers), !c.expected.empty());
        EXPECT_EQ(world().overlapSphere(c.center, c.radius, found, c.mask, c.triggers), c.expected.size());
        EXPECT_EQ(names(found), c.expected);
        EXPECT_EQ(names(world().overlapSphere(c.center, c.radius, c.mask, c.triggers)), c.expected);
        // A count stops at its limit.
        for (std::size_t limit = 0; limit <= 4; ++limit)
            EXPECT_EQ(world().countSphere(c.center, c.radius, limit, c.mask, c.triggers),
                      std::min(limit, c.expected.size()))
                << "limit " << limit;
    }
}

TEST_F(PhysicsQueryTest, EqualAnswersGoInTheOrderTheCollidersJoined) {
    // Two boxes in one place, away from the others: every query finds both at once.
    box("first", {4, 0, 30}, {1, 1, 1}, 0, false);
    // Both front faces are at z = 29.5, so a ray from z = 20 meets them at the same distance of
    // 9.5 and only the order of joining can decide between them.
    box("second", {4, 0, 30}, {1, 1, 1}, 0, false);
    // The same expectations run with brute force off and on, since both ways of searching must
    // settle ties alike.
    for (const bool bruteForce : {false, true}) {
        SCOPED_TRACE(bruteForce ? "brute force" : "index");
        world().setBruteForce(bruteForce);
        RaycastHit hit;
        ASSERT_TRUE(world().raycast({4, 0, 20}, {0, 0, 1}, &hit));
        EXPECT_EQ(hit.collider->gameObject()->name(), "first");
        std::vector<RaycastHit> hits;
        ASSERT_EQ(world().raycastAll({4, 0, 20}, {0, 0, 1}, hits), 2u);
        EXPECT_EQ(hits[0].collider->gameObject()->name(), "first");
        EXPECT_EQ(hits[1].collider->gameObject()->name(), "second");
        // The centre is 0.5 from both front faces, well within the radius of 1.
        EXPECT_EQ(names(world().overlapSphere({4, 0, 29}, 1.0f)),
                  (std::vector<std::string>{"first", "second"}));
    }
}

TEST_F(PhysicsQueryTest, DisabledAndInactiveCollidersAreNotFound) {
    // One collider is switched off by its component and the other through its whole object. Both
    // leave the world at once, with no step in between.
    near->getComponent<BoxCollider>()->setEnabled(false);
    trigger->setActive(false);
    EXPECT_EQ(world().colliderCount(), 1u);
    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 0, 0}, {0, 0, 1}, &hit));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // near's face is 1.0 from this centre and the trigger's as well, so a radius of 1.2 would find
    // either if it were still in the world.
    EXPECT_FALSE(world().checkSphere({0, 0, 3.5f}, 1.2f));

    near->getComponent<BoxCollider>()->setEnabled(true);
    // The trigger's object is still inactive, so only near can give this answer.
    EXPECT_TRUE(world().checkSphere({0, 0, 3.5f}, 1.2f));
}

TEST_F(PhysicsQueryTest, ParentChainPlacesScalesAndTurnsTheBox) {
    for (GameObject* g : {trigger, near, far})
        engine::destroyImmediate(g);
    GameObject* rig = GameObject::create("rig");
    rig->transform()->setPosition({10, 0, 0});
    rig->transform()->setEulerAngles({0, 90, 0}); // +x turns to -z
    rig->transform()->setLocalScale({2, 2, 2});
    GameObject* part = GameObject::create("part");
    // With false the part takes on the rig's scale, so its unit box becomes 2 units wide in the
    // world.
    part->transform()->setParent(rig->transform(), false);
    part->transform()->setLocalPosition({1, 0, 0});
    // Along the rig's x axis the offsets add up to 1 + 0.5 = 1.5; scaled by 2 that is 3, and the
    // turn sends it to -z.
    part->addComponent<BoxCollider>()->center = {0.5f, 0, 0};
    // World box: centre (10, 0, -3), half extent 1 along every axis.

    RaycastHit hit;
    ASSERT_TRUE(world().raycast({10, 0, 10}, {0, 0, -1}, &hit));
    // From z = 10 down to the face at z = -2.
    EXPECT_NEAR(hit.distance, 12.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);
    ASSERT_TRUE(world().raycast({0, 0.5f, -3.5f}, {1, 0, 0}, &hit));
    // The ray runs off the box's centre line but within its y range of -1 to 1 and z range of -4
    // to -2, and meets the face at x = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);

    // Tells whether the collider's own centre is applied: without it the box would end at z = -3
    // and this small sphere would miss.
    EXPECT_TRUE(world().checkSphere({10, 0, -3.9f}, 0.05f));
    EXPECT_FALSE(world().checkSphere({10, 0, -4.2f}, 0.1f));
    // The centre is 0.1 outside the face at x = 11, so 0.15 reaches it and 0.05 on the next line
    // does not.
    EXPECT_TRUE(world().checkSphere({11.1f, 0, -3}, 0.15f));
    EXPECT_FALSE(world().checkSphere({11.1f, 0, -3}, 0.05f));
}

TEST_F(PhysicsQueryTest, StaticQueriesUseTheCurrentRuntime) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, &hit, inf, LayerMask::all, QueryTriggers::IGNORE));
    EXPECT_EQ(hit.collider->gameObject(), near);
    std::vector<RaycastHit> hits;
    // Without a filter argument the static functions include triggers, so all three boxes count.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, hits), 3u);
    // near is on layer 3, so the same sphere finds it with that mask and nothing with the mask of
    // layer 0.
    EXPECT_TRUE(Physics::checkSphere({0, 0, 5}, 0.1f, LayerMask::of(3)));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 5}, 0.1f, LayerMask::of(0)));
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::overlapSphere({0, 0, 2}, 0.1f, found), 1u);
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2}, 0.1f, LayerMask::all, QueryTriggers::IGNORE)),
              std::vector<std::string>{});
}

} // namespace

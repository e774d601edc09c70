/*
 * Pins down the engine's rotation conventions and how transforms combine along a parent chain. The
 * first tests use the math functions alone: forward is +z, right is +x, up is +y, and angles are
 * in degrees. The later ones build small hierarchies in a runtime and compare world values with
 * hand-worked numbers, often changing one link and reading another so that a stale cached value
 * would show. The last two cover the counters that tell callers whether an object was placed or
 * its world placement may have changed.
 */
#include "support/TestRuntime.h"

#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using engine::GameObject;
namespace math = engine::math;

namespace {

// Compares each component with an absolute tolerance and prints both vectors on failure. The
// failure is reported at the line in here, so a loop needs a trace to tell its cases apart.
void expectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, eps)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(EulerConvention, PositiveYawTurnsForwardTowardRightAndPitchTipsNoseDown) {
    expectNear(math::euler(0, 90, 0) * math::forward, math::right);
    expectNear(math::euler(90, 0, 0) * math::forward, -math::up);
    expectNear(math::euler(0, 0, 90) * math::right, math::up);
}

TEST(EulerConvention, AppliesZThenXThenY) {
    // The rightmost factor of a quaternion product acts first, so this turns 10 about z, then 20
    // about x, then 30 about y. euler() takes the same angles in x, y, z order.
    glm::quat composed =
        math::angleAxis(30, math::up) * math::angleAxis(20, math::right) * math::angleAxis(10, math::forward);
    EXPECT_LT(math::angleBetween(math::euler(20, 30, 10), composed), 1e-3f);
}

TEST(EulerConvention, AnglesRoundTripIntoZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    // Results come back from 0 up to 360, so -10 returns as 350 and 370 as 10. The pitch of 89.9
    // sits just short of the pole, where small float errors grow into larger angle errors.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{45, 180, 5}, {45, 180, 5}}, {{0, 370, 0}, {0, 10, 0}},
        {{89.9f, 0, 0}, {89.9f, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        expectNear(math::eulerAngles(math::euler(c.in)), c.out, 2e-2f);
    }
    // Gimbal lock: the angles differ but the rotation is the same.
    glm::quat locked = math::euler(90, 30, 10);
    // At a pitch of 90, yaw and roll turn about the same line, so many pairs of them describe this
    // rotation. Only the rebuilt rotation can be compared.
    EXPECT_LT(math::angleBetween(math::euler(math::eulerAngles(locked)), locked), 0.05f);
}

TEST(EulerConvention, LookRotationPointsForwardAndKeepsUp) {
    // The direction need not have unit length.
    glm::quat q = math::lookRotation({1, 0, 1});
    expectNear(q * math::forward, glm::normalize(glm::vec3{1, 0, 1}));
    expectNear(q * math::up, math::up);
    expectNear(math::eulerAngles(q), {0, 45, 0}, 1e-3f);
    // A zero direction has nothing to point at and gives the unturned rotation.
    expectNear(math::lookRotation({0, 0, 0}) * math::forward, math::forward);
    // Straight up is parallel to the up direction, so the usual cross product for the right axis
    // vanishes. The result must still point the right way.
    expectNear(math::lookRotation({0, 1, 0}) * math::forward, math::up);
}

class Transforms : public testing_support::RuntimeTest {};

TEST_F(Transforms, WorldPlacementFollowsTheParentChain) {
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setEulerAngles({0, 90, 0});
    parent->transform()->setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("child");
    child->transform()->setParent(parent->transform(), false);
    child->transform()->setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then moved by
    // the parent's (10, 0, 0).
    expectNear(child->transform()->position(), {12, 0, 0});
    expectNear(child->transform()->forward(), math::right);
    expectNear(parent->transform()->inverseTransformPoint({12, 0, 0}), {0, 0, 1});
    expectNear(child->transform()->inverseTransformPoint({12, 0, 0}), {0, 0, 0});

    child->transform()->setPosition({10, 0, 4});
    // The same steps undone: the world offset (0, 0, 4) turns back to (-4, 0, 0), and dividing by
    // the scale of 2 gives (-2, 0, 0).
    expectNear(child->transform()->localPosition(), {-2, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition({0, 5, 0});
    parent->transform()->setEulerAngles({0, 45, 0});
    GameObject* a = GameObject::create("a");
    a->transform()->setPosition({1, 2, 3});
    a->transform()->setParent(parent->transform(), true);
    expectNear(a->transform()->position(), {1, 2, 3});
    // The world turn stays zero, so the local yaw has become -45 to cancel the parent's 45.
    expectNear(a->transform()->eulerAngles(), {0, 0, 0}, 1e-3f);

    GameObject* b = GameObject::create("b");
    b->transform()->setPosition({1, 2, 3});
    b->transform()->setParent(parent->transform(), false);
    // With false the local numbers are kept, and it is the world placement that changes.
    expectNear(b->transform()->localPosition(), {1, 2, 3});
    EXPECT_EQ(parent->transform()->childCount(), 2u);
    EXPECT_EQ(parent->transform()->find("b"), b->transform());

    b->transform()->setParent(nullptr, true);
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_EQ(parent->transform()->childCount(), 1u);
    // A parent cannot become a child of its own child.
    parent->transform()->setParent(a->transform());
    // Accepting it would close a loop, and a walk up the parent chain would have no end.
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(Transforms, TranslateAndRotateInOwnOrWorldAxes) {
    engine::Transform* t = GameObject::create("car")->transform();
    t->setEulerAngles({0, 90, 0});
    // Without a Space argument the move follows the object's own axes.
    t->translate({0, 0, 1}); // own forward is world right
    expectNear(t->position(), {1, 0, 0});
    t->translate({0, 0, 1}, engine::Space::WORLD);
    expectNear(t->position(), {1, 0, 1});

    t->setEulerAngles({0, 0, 0});
    t->rotate({0, 90, 0});
    t->rotate({90, 0, 0}, engine::Space::SELF); // pitch about the own right axis (now world -z)
    expectNear(t->forward(), -math::up);
    t->setEulerAngles({0, 90, 0});
    t->rotate({90, 0, 0}, engine::Space::WORLD); // pitch about world x: forward (+x) stays
    expectNear(t->forward(), math::right);
}

// The cached world values must follow every change up the chain, however reads and writes interleave.
TEST_F(Transforms, CachedWorldValuesFollowMovesTurnsScalesAndParentChanges) {
    engine::Transform* root = GameObject::create("root")->transform();
    engine::Transform* mid = GameObject::create("mid")->transform();
    engine::Transform* leaf = GameObject::create("leaf")->transform();
    mid->setParent(root, false);
    leaf->setParent(mid, false);
    mid->setLocalPosition({0, 0, 1});
    leaf->setLocalPosition({1, 0, 0});
    expectNear(leaf->position(), {1, 0, 1}); // the cache is fresh here

    root->translate({0, 5, 0});
    expectNear(leaf->position(), {1, 5, 1});
    root->setEulerAngles({0, 90, 0}); // +z turns to +x, +x to -z
    // Seen from the root the leaf is at (1, 0, 1), which the yaw turns to (1, 0, -1). The root's
    // height of 5 is added after that.
    expectNear(leaf->position(), {1, 5, -1});
    mid->setLocalScale({2, 2, 2});
    // Mid's scale doubles the leaf's offset of 1, which points along -z after the yaw. Mid's own
    // offset from the root is not scaled by it, so x stays 1.
    expectNear(leaf->position(), {1, 5, -2});
    expectNear(leaf->lossyScale(), {2, 2, 2});
    // Reading the middle first must not leave the leaf stale.
    expectNear(mid->position(), {1, 5, 0});
    root->setPosition({0, 0, 0});
    expectNear(mid->position(), {1, 0, 0});
    expectNear(leaf->position(), {1, 0, -2});

    // A new parent, keeping the world placement, then keeping the local values.
    engine::Transform* other = GameObject::create("other")->transform();
    other->setPosition({10, 0, 0});
    leaf->setParent(other, true);
    expectNear(leaf->position(), {1, 0, -2});
    // Keeping the world placement includes the scale: other has scale 1, so the leaf's own local
    // scale has become 2.
    expectNear(leaf->lossyScale(), {2, 2, 2});
    other->translate({0, 1, 0}, engine::Space::WORLD);
    expectNear(leaf->position(), {1, 1, -2});
    // The leaf's (1, 1, -2) less other's (10, 1, 0). Other is neither turned nor scaled, so the
    // difference is the local position.
    expectNear(leaf->localPosition(), {-9, 0, -2});
    // Back under mid with the local values it had under other: mid sits at (1, 0, 0), turned 90
    // degrees and scaled by 2, so (-9, 0, -2) lands at (1, 0, 0) + turned (-18, 0, -4) = (-3, 0, 18).
    leaf->setParent(mid, false);
    expectNear(leaf->position(), {-3, 0, 18});
}

TEST_F(Transforms, MatricesComposeTheChainAndInvertEachOther) {
    engine::Transform* parent = GameObject::create("parent")->transform();
    parent->setPosition({3, -2, 7});
    parent->setEulerAngles({10, 70, -20});
    // An uneven scale above a turned child shears it, which no single position, rotation and scale
    // can express. World values put together from just those three would fail the comparisons
    // below.
    parent->setLocalScale({2, 0.5f, 3});
    engine::Transform* child = GameObject::create("child")->transform();
    child->setParent(parent, false);
    child->setLocalPosition({1, 2, 3});
    child->setLocalEulerAngles({0, -30, 45});
    child->setLocalScale({1, 4, 0.25f});

    const glm::vec3 p{0.3f, -1.2f, 2.0f};
    // Worked out from the local parts: scale, turn and shift by the child's values, then the
    // parent's own transform. The matrix and both point methods are held against this value.
    const glm::vec3 byChain =
        parent->transformPoint(child->localRotation() * (child->localScale() * p) + child->localPosition());
    expectNear(glm::vec3(child->localToWorldMatrix() * glm::vec4(p, 1)), byChain, 1e-3f);
    expectNear(child->transformPoint(p), byChain, 1e-3f);
    expectNear(child->inverseTransformPoint(byChain), p, 1e-3f);
    // The inverse is multiplied on the left, so a point goes to world space and back, which must
    // leave it where it was.
    const glm::mat4 identity = child->worldToLocalMatrix() * child->localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(identity[c][r], c == r ? 1.0f : 0.0f, 1e-4f);

    // A flattened axis maps to 0 rather than to infinity.
    parent->setLocalScale({2, 0, 3});
    // The child was read before the parent was flattened, so this also needs its cached inverse to
    // be rebuilt.
    const glm::vec3 local = child->inverseTransformPoint({5, 5, 5});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

TEST_F(Transforms, TranslateMovesAndSettingAPositionPlaces) {
    engine::Transform* parent = GameObject::create("parent")->transform();
    engine::Transform* child = GameObject::create("child")->transform();
    child->setParent(parent, true);
    // A stamp to compare with: placedSince(before) asks whether this object or one above it was
    // placed after this moment. translate and rotate do not count as placing, while setPosition
    // does.
    const std::uint64_t before = engine::Transform::placementCount();
    parent->translate({0, 0, -1});
    child->rotate({0, 10, 0});
    EXPECT_FALSE(child->placedSince(before));
    parent->setPosition({0, 0, 40});
    EXPECT_TRUE(child->placedSince(before)) << "a placed parent carries its children along";
    // A stamp taken now already includes the last placement, so nothing has been placed since.
    EXPECT_FALSE(parent->placedSince(engine::Transform::placementCount()));
}

// The world version moves with every change that can move the world placement, the parent's
// included, and stays put while nothing changes, also through repeated reads.
TEST_F(Transforms, WorldVersionMovesWithEveryChangeOfTheWorldPlacement) {
    engine::Transform* root = GameObject::create("root")->transform();
    engine::Transform* leaf = GameObject::create("leaf")->transform();
    engine::Transform* other = GameObject::create("other")->transform();
    leaf->setParent(root, false);
    // The cases run in order on the same three objects, each starting from what the one before
    // left. The last needs the leaf to be under other. Lambdas without captures convert to the
    // plain function pointer.
    const struct {
        const char* name;
        void (*change)(engine::Transform& root, engine::Transform& leaf, engine::Transform& other);
    } cases[] = {
        {"own position",
         [](auto&, auto& l, auto&) {
             l.setLocalPosition({1, 2, 3});
         }},
        {"own turn",
         [](auto&, auto& l, auto&) {
             l.rotate({0, 10, 0});
         }},
        {"own scale",
         [](auto&, auto& l, auto&) {
             l.setLocalScale({2, 2, 2});
         }},
        {"parent's move",
         [](auto& r, auto&, auto&) {
             r.translate({0, 0, 5});
         }},
        {"parent's turn",
         [](auto& r, auto&, auto&) {
             r.setEulerAngles({0, 45, 0});
         }},
        {"parent's scale",
         [](auto& r, auto&, auto&) {
             r.setLocalScale({3, 3, 3});
         }},
        {"new parent", [](auto&, auto& l, auto& o) { l.setParent(&o, false); }},
        {"back to the old parent", [](auto& r, auto& l, auto&) { l.setParent(&r, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, so that a change is measured only against the state just before
        // it.
        const std::uint64_t before = leaf->worldVersion();
        EXPECT_EQ(leaf->worldVersion(), before) << "reading it changes nothing";
        (void)leaf->position();
        EXPECT_EQ(leaf->worldVersion(), before);
        c.change(*root, *leaf, *other);
        // The last case keeps the world placement and still moves the version. An equal version
        // therefore means nothing changed, but a different one does not prove that the object
        // moved.
        EXPECT_NE(leaf->worldVersion(), before);
    }
    const std::uint64_t settled = leaf->worldVersion();
    other->translate({0, 1, 0}); // not in the leaf's chain any more
    // A counter shared by all transforms would fail here, since other did move.
    EXPECT_EQ(leaf->worldVersion(), settled);
}

} // namespace

/*
 * Checks the box geometry functions, mostly by tables of cases: overlap of two boxes, boxes in
 * motion, closest point, sphere against box and ray against box. The boxes come mainly from
 * unitBox(), which takes full edge lengths, so a default box reaches 0.5 from its centre along its
 * own axes. Touching counts as meeting throughout, and many cases come in pairs that lie just
 * either side of a boundary.
 */
#include "engine/physics/BoxGeometry.h"
#include "engine/core/Math.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

// The scalar part comes first in this constructor: 1, 0, 0, 0 is no rotation.
const glm::quat identity{1.0f, 0.0f, 0.0f, 0.0f};

// make() takes half extents, hence the halving: a size of {4, 4, 0} becomes {2, 2, 0}, a plate
// without thickness.
OrientedBox unitBox(glm::vec3 center, glm::quat rotation = identity, glm::vec3 size = glm::vec3(1.0f)) {
    return OrientedBox::make(center, rotation, size * 0.5f);
}

TEST(PhysicsGeometryTest, BoxOverlapCases) {
    const struct {
        const char* name;
        OrientedBox a, b;
        bool overlap;
    } cases[] = {
        {"same place", unitBox({0, 0, 0}), unitBox({0, 0, 0}), true},
        {"partly overlapping", unitBox({0, 0, 0}), unitBox({0.7f, 0.2f, -0.3f}), true},
        {"apart along x", unitBox({0, 0, 0}), unitBox({1.2f, 0, 0}), false},
        {"apart along y", unitBox({0, 0, 0}), unitBox({0, -3, 0}), false},
        {"touching faces count", unitBox({0, 0, 0}), unitBox({1, 0, 0}), true},
        {"touching corners count", unitBox({0, 0, 0}), unitBox({1, 1, 1}), true},
        {"just apart", unitBox({0, 0, 0}), unitBox({1.001f, 0, 0}), false},
        {"small box inside big one", unitBox({0, 0, 0}, identity, {10, 10, 10}), unitBox({2, 3, -4}), true},
        // A yawed 45 degrees reaches 0.707 along x: overlaps a box its axis-aligned self would miss...
        {"45 yaw reaches past its faces", unitBox({0, 0, 0}, math::euler(0, 45, 0)), unitBox({1.1f, 0, 0}),
         true},
        // ...and misses a box near its bounding-box corner that its axis-aligned self would hit.
        {"45 yaw misses near corner", unitBox({0, 0, 0}, math::euler(0, 45, 0)), unitBox({0.9f, 0, 0.9f}),
         false},
        {"unrotated hits near corner", unitBox({0, 0, 0}), unitBox({0.9f, 0, 0.9f}), true},
        // Two cubes turned so that an edge along x (top of a) crosses an edge along z (bottom of b):
        // the gap of 0.086 shows only on the axis x cross z, none of the six face normals.
        {"crossed edges apart", unitBox({0, 0, 0}, math::euler(45, 0, 0)),
         unitBox({0, 1.5f, 0}, math::euler(0, 0, 45)), false},
        {"crossed edges overlapping", unitBox({0, 0, 0}, math::euler(45, 0, 0)),
         unitBox({0, 1.35f, 0}, math::euler(0, 0, 45)), true},
        {"flat gate crossed by a box", unitBox({0, 0, 0}, identity, {4, 4, 0}), unitBox({0, 0, 0.3f}), true},
        {"flat gate in front of a box", unitBox({0, 0, 0}, identity, {4, 4, 0}), unitBox({0, 0, 0.6f}),
         false},
        {"negative size is its magnitude", OrientedBox::make({0, 0, 0}, identity, {-1, -1, -1}),
         unitBox({1.4f, 0, 0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxesOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(boxesOverlap(c.b, c.a), c.overlap);
    }
}

// A box starting at z = -5 has its leading face at -4.5 and the other's face is at -0.5, so a
// motion of 4 just touches and 3.9 stops short. In the diagonal miss, b has reached x = 1.2 by the
// time its z is -1, and contact needs x within 1. The gate is crossed in one jump of 60 with both
// end positions clear of it, which a test of the ends alone would miss.
TEST(PhysicsGeometryTest, SweptBoxesMeetWhenTheirPathsCross) {
    const struct {
        const char* name;
        OrientedBox a, b;
        glm::vec3 motion; // of b, relative to a
        bool meet;
    } cases[] = {
        {"straight through", unitBox({0, 0, 0}), unitBox({0, 0, -5}), {0, 0, 10}, true},
        {"stops short", unitBox({0, 0, 0}), unitBox({0, 0, -5}), {0, 0, 3.9f}, false},
        {"ends touching", unitBox({0, 0, 0}), unitBox({0, 0, -5}), {0, 0, 4}, true},
        {"starts inside", unitBox({0, 0, 0}), unitBox({0.5f, 0, 0}), {0, 0, 10}, true},
        {"moves away", unitBox({0, 0, 0}), unitBox({0, 0, 2}), {0, 0, 10}, false},
        {"passes beside", unitBox({0, 0, 0}), unitBox({1.2f, 0, -5}), {0, 0, 10}, false},
        {"diagonal through a corner region", unitBox({0, 0, 0}), unitBox({-3, 0, -3}), {6, 0, 6}, true},
        {"diagonal missing the corner", unitBox({0, 0, 0}), unitBox({-1, 0, -3.2f}), {4, 0, 4}, false},
        // Yawed 45 degrees, the box's corner reaches 0.707 along x: a box sliding by at x = 1.15
        // clips it, the same box at x = 1.25 clears it.
        {"clips a yawed corner",
         unitBox({0, 0, 0}, math::euler(0, 45, 0)),
         unitBox({1.15f, 0, -5}),
         {0, 0, 10},
         true},
        {"clears a yawed corner",
         unitBox({0, 0, 0}, math::euler(0, 45, 0)),
         unitBox({1.25f, 0, -5}),
         {0, 0, 10},
         false},
        {"no motion, apart", unitBox({0, 0, 0}), unitBox({3, 0, 0}), {0, 0, 0}, false},
        {"a flat gate crossed",
         unitBox({0, 0, 0}, identity, {4, 2, 0}),
         unitBox({0, 0, -30}),
         {0, 0, 60},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(boxesMeetAlong(c.a, c.b, c.motion), c.meet);
        // The same seen from the other box.
        OrientedBox movedB = c.b;
        // With b at its end, moving a by the same vector runs through the same relative positions
        // in reverse order, so the answer must be equal. In the case that stops short, b ends at z
        // = -1.1 and a moves from 0 away from it.
        movedB.center += c.motion;
        EXPECT_EQ(boxesMeetAlong(movedB, c.a, c.motion), c.meet);
    }
}

TEST(PhysicsGeometryTest, NonFiniteBoxesAreFlagged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(unitBox({1, 2, 3}, math::euler(10, 20, 30)).isFinite());
    EXPECT_FALSE(unitBox({nan, 0, 0}).isFinite());
    // Infinity halved is still infinity, so the check has to cover the half extents as well as the
    // centre.
    EXPECT_FALSE(unitBox({0, 0, 0}, identity, {1, inf, 1}).isFinite());
}

TEST(PhysicsGeometryTest, ClosestPointFollowsTheBoxAxes) {
    const OrientedBox box = unitBox({0, 0, 0}, math::euler(0, 45, 0), {2, 2, 2});
    // Inside points are their own closest point.
    const glm::vec3 inside{0.3f, -0.5f, 0.2f};
    const glm::vec3 same = closestPointOnBox(box, inside);
    EXPECT_NEAR(same.x, inside.x, 1e-5f);
    EXPECT_NEAR(same.y, inside.y, 1e-5f);
    EXPECT_NEAR(same.z, inside.z, 1e-5f);
    // Straight out along the diagonal (1, 0, 1): the face centre at distance 1.
    const glm::vec3 out = closestPointOnBox(box, {3, 0, 3});
    // The query point lies about 4.24 out on the diagonal and is clamped to 1, which is 0.707 in x
    // and in z.
    EXPECT_NEAR(out.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(out.y, 0.0f, 1e-5f);
    EXPECT_NEAR(out.z, std::sqrt(0.5f), 1e-5f);
    // Above the box the height clamps to the top face.
    EXPECT_NEAR(closestPointOnBox(box, {0, 5, 0}).y, 1.0f, 1e-5f);
}

TEST(PhysicsGeometryTest, SphereOverlapCases) {
    const OrientedBox yawed = unitBox({0, 0, 0}, math::euler(0, 45, 0));
    const struct {
        const char* name;
        glm::vec3 center;
        float radius;
        bool overlap;
    } cases[] = {
        {"centre inside", {0.1f, 0.1f, 0.1f}, 0.0f, true},
        {"reaching the corner", {std::sqrt(0.5f) + 0.24f, 0, 0}, 0.25f, true},
        {"short of the corner", {std::sqrt(0.5f) + 0.26f, 0, 0}, 0.25f, false},
        {"in the bounding box, off the rotated box", {0.6f, 0, 0.6f}, 0.1f, false},
        {"reaching the face", {0.6f, 0, 0.6f}, 0.35f, true},
        {"negative radius", {0, 0, 0}, -1.0f, false},
        {"NaN radius", {0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sphereOverlapsBox(yawed, c.center, c.radius), c.overlap);
    }
}

// maxDistance is inclusive: the face at 4 is hit with 4.0 and missed with 3.99. The angled ray
// covers 2 in x and 0.5 in z to the side face, a length of sqrt(4.25). A start inside the box is
// no hit, while one on the face pointing inwards hits at distance 0.
TEST(PhysicsGeometryTest, RayBoxCases) {
    const OrientedBox box = unitBox({0, 0, 5}, identity, {2, 2, 2}); // z from 4 to 6
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        glm::vec3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        glm::vec3 normal;
    } cases[] = {
        {"straight at the front face", {0, 0, 0}, {0, 0, 1}, inf, true, 4.0f, {0, 0, -1}},
        {"from behind, back face", {0.5f, 0.5f, 10}, {0, 0, -1}, inf, true, 4.0f, {0, 0, 1}},
        {"side face at an angle",
         {-3, 0, 5},
         glm::normalize(glm::vec3{1, 0, 0.25f}),
         inf,
         true,
         std::sqrt(4.25f),
         {-1, 0, 0}},
        {"grazing along the top face", {0, 1, 0}, {0, 0, 1}, inf, true, 4.0f, {0, 0, -1}},
        {"just above the top face", {0, 1.01f, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, inf, false, 0, {}},
        {"parallel, beside it", {3, 0, 0}, {0, 0, 1}, inf, false, 0, {}},
        {"within maxDistance (reaches the face exactly)", {0, 0, 0}, {0, 0, 1}, 4.0f, true, 4.0f, {0, 0, -1}},
        {"beyond maxDistance", {0, 0, 0}, {0, 0, 1}, 3.99f, false, 0, {}},
        {"starting inside", {0, 0, 5}, {0, 0, 1}, inf, false, 0, {}},
        {"starting on the face, pointing in", {0, 0, 4}, {0, 0, 1}, inf, true, 0.0f, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RayBoxHit hit;
        // A mismatch ends the test here, so the checks below read hit only after a call that
        // reported one.
        ASSERT_EQ(rayHitsBox(box, c.origin, c.direction, c.maxDistance, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-5f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-5f);
    }
}

TEST(PhysicsGeometryTest, RayHitsFlatBox) {
    const OrientedBox gate = unitBox({0, 0, 3}, identity, {4, 4, 0});
    RayBoxHit hit;
    ASSERT_TRUE(rayHitsBox(gate, {1, 1, 0}, {0, 0, 1}, 10.0f, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);
    // The gate spans -2 to 2 in x, so a ray at x = 3 passes beside it.
    EXPECT_FALSE(rayHitsBox(gate, {3, 0, 0}, {0, 0, 1}, 10.0f, hit));
}

} // namespace
} // namespace engine

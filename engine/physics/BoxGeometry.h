#pragma once
// Oriented boxes in world space and the tests the physics world runs on them.
//
// Boxes are closed: boxes that only touch (at a face, an edge or a corner) overlap, a sphere whose
// surface touches a box overlaps it, and a ray that grazes a box hits it. That keeps flat boxes
// (size 0 along an axis, used as gates and lines) working with every test.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct OrientedBox {
    glm::vec3 center{0.0f};
    // Unit axes of the box in world space, a right-handed rotation of x, y, z.
    glm::vec3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    glm::vec3 halfExtents{0.5f};

    // A box centred at `center`, turned by `rotation`, reaching `halfExtents` along its own axes
    // (negative extents count as their magnitude).
    static OrientedBox make(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);
    // False when any number in the box is NaN or infinite; such boxes take part in nothing.
    bool isFinite() const;
};

// The radius of the sphere around the box, centred on it. The overlap tests below first rule out
// boxes whose spheres are apart.
float outerRadius(const OrientedBox& box);

// Separating axis test over the 15 candidate axes (3 + 3 face normals, 9 edge cross products).
bool boxesOverlap(const OrientedBox& a, const OrientedBox& b);
// Whether the boxes overlap at some moment while `b` moves in a straight line by `motion` relative
// to `a` (starting where it is): the same 15 axes, each giving the span of the motion during which
// the projections overlap, and the boxes meet when those spans share a moment.
bool boxesMeetAlong(const OrientedBox& a, const OrientedBox& b, glm::vec3 motion);

// The point of the box (surface or inside) nearest to `point`.
glm::vec3 closestPointOnBox(const OrientedBox& box, glm::vec3 point);
bool sphereOverlapsBox(const OrientedBox& box, glm::vec3 center, float radius);

struct RayBoxHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f}; // outward normal of the face the ray enters through
};
// Slab test in the box's own frame. `unitDirection` must be normalised. A ray that starts inside
// the box does not hit it (as on the platform the game was made for); one that starts on its surface
// and points inward hits at distance 0.
bool rayHitsBox(const OrientedBox& box, glm::vec3 origin, glm::vec3 unitDirection, float maxDistance,
                RayBoxHit& hit);

} // namespace engine

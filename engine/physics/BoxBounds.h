#pragma once
// Axis-aligned bounds around oriented boxes: the physics world's cheap first tests, which rule out
// the boxes a ray, a sphere or another box cannot reach before the exact tests of BoxGeometry.h run.
//
// They only ever rule out what the exact tests reject as well: the bounds, and the reach of the
// tests on them, are padded by far more than the rounding of either side, so a box the exact test
// would hit (grazing rays and touching spheres included) always passes.
#include "engine/physics/BoxGeometry.h"

namespace engine {

struct BoxBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // The padded bounds of a finite box.
    static BoxBounds around(const OrientedBox& box);
};

// A ray's values for the tests below, worked out once per query. The origin and direction must be
// finite.
struct RayProbe {
    RayProbe(glm::vec3 origin, glm::vec3 unitDirection);
    glm::vec3 origin;
    glm::vec3 direction;
    float slack; // the exact test also rounds at the scale of the ray's origin
};

// Whether the ray may hit a box within these bounds within `maxDistance` (which may be infinite).
bool rayMayHit(const BoxBounds& bounds, const RayProbe& ray, float maxDistance);
// Whether a sphere (finite centre, radius 0 or more) may touch a box within these bounds.
bool sphereMayTouch(const BoxBounds& bounds, glm::vec3 center, float radius);

} // namespace engine

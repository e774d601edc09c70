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

// Whether a ray from `origin` along `unitDirection` may hit a box within these bounds within
// `maxDistance` (which may be infinite). The origin and direction must be finite.
bool rayMayHit(const BoxBounds& bounds, glm::vec3 origin, glm::vec3 unitDirection, float maxDistance);
// Whether a sphere (finite centre, radius 0 or more) may touch a box within these bounds.
bool sphereMayTouch(const BoxBounds& bounds, glm::vec3 center, float radius);

} // namespace engine

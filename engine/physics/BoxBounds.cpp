/*
 * Wraps oriented boxes in padded axis-aligned bounds and tests rays and spheres against them axis
 * by axis. The padding in the bounds scales with the box, while each test adds slack for its own
 * origin, or for its centre and radius.
 */
#include "engine/physics/BoxBounds.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Relative padding. The exact tests round at a few parts in 10^7 of the magnitudes they work with
// (coordinates, extents, distances); 10^-5 of them leaves a wide margin.
constexpr float relativePad = 1e-5f;

float largest(glm::vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

BoxBounds BoxBounds::around(const OrientedBox& box) {
    // Half the size along each world axis: half extents (1, 1, 1) turned 45 degrees about y reach
    // 0.707 + 0.707 = 1.414 along x and z.
    glm::vec3 reach{0.0f};
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(box.axes[i]) * box.halfExtents[i];
    const float pad = relativePad * (box.halfExtents.x + box.halfExtents.y + box.halfExtents.z +
                                     largest(box.center) + 1.0f);
    reach += glm::vec3(pad);
    return BoxBounds{box.center - reach, box.center + reach};
}

RayProbe::RayProbe(glm::vec3 o, glm::vec3 unitDirection)
    : origin(o), direction(unitDirection), slack(relativePad * (largest(o) + 1.0f)) {}

bool rayMayHit(const BoxBounds& bounds, const RayProbe& ray, float maxDistance) {
    float from = 0.0f, to = maxDistance;
    for (int k = 0; k < 3; ++k) {
        const float lo = bounds.min[k] - ray.slack, hi = bounds.max[k] + ray.slack;
        const float o = ray.origin[k], v = ray.direction[k];
        // Dividing by zero would give NaN for an origin exactly on a plane, so only the origin's
        // place counts here.
        if (v == 0.0f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float t1 = (lo - o) / v, t2 = (hi - o) / v;
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        if (from > to) return false;
    }
    return true;
}

bool sphereMayTouch(const BoxBounds& bounds, glm::vec3 center, float radius) {
    // The bounds grow as a box with square corners, so a sphere near a corner may pass here and
    // still fail the exact test.
    const float reach = radius + relativePad * (largest(center) + radius + 1.0f);
    for (int k = 0; k < 3; ++k)
        if (center[k] < bounds.min[k] - reach || center[k] > bounds.max[k] + reach) return false;
    return true;
}

} // namespace engine

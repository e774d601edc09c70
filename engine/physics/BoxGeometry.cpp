#include "engine/physics/BoxGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Added to |cos| of axis pairs so that near-parallel edges, whose cross product is close to zero,
// cannot produce a false separating axis out of rounding noise.
constexpr float parallelSlack = 1e-6f;

} // namespace

OrientedBox OrientedBox::make(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
    OrientedBox b;
    b.center = center;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    for (int i = 0; i < 3; ++i)
        b.axes[i] = m[i];
    b.halfExtents = glm::abs(halfExtents);
    return b;
}

bool OrientedBox::isFinite() const {
    return finite(center) && finite(axes[0]) && finite(axes[1]) && finite(axes[2]) && finite(halfExtents);
}

namespace {

// Walks the separating axis candidates of a and b. For each axis, `test(distance, speed, reach)`
// gets the projection of b's centre relative to a's, the projection of b's relative motion and the
// sum of the two boxes' projected radii; it returns false when the axis separates them. Returns
// false as soon as one axis separates the boxes.
template <class Test>
bool forEachAxis(const OrientedBox& a, const OrientedBox& b, glm::vec3 motion, Test&& test) {
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    // r[i][j]: cosine between a's axis i and b's axis j; t, m: b's centre and motion in a's frame.
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + parallelSlack;
        }
    const glm::vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const float m[3] = {glm::dot(motion, a.axes[0]), glm::dot(motion, a.axes[1]),
                        glm::dot(motion, a.axes[2])};

    // Face normals of a.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (!test(t[i], m[i], ea[i] + rb)) return false;
    }
    // Face normals of b.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const float speed = m[0] * r[0][j] + m[1] * r[1][j] + m[2] * r[2][j];
        if (!test(dist, speed, ra + eb[j])) return false;
    }
    // Cross products a_i x b_j. In a's frame, (e_i x v) has component i1 = -v[i2] and i2 = v[i1];
    // b's axes form a right-handed set, so |b_j1 . L| = |a_i . b_j2| and |b_j2 . L| = |a_i . b_j1|.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const float speed = m[i2] * r[i1][j] - m[i1] * r[i2][j];
            if (!test(dist, speed, ra + rb)) return false;
        }
    }
    return true;
}

} // namespace

float outerRadius(const OrientedBox& box) {
    return glm::length(box.halfExtents);
}

bool boxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    // Boxes whose outer spheres are apart cannot overlap (the slack keeps touching boxes in).
    const float reach = (outerRadius(a) + outerRadius(b)) * (1.0f + 1e-5f);
    const glm::vec3 d = b.center - a.center;
    if (glm::dot(d, d) > reach * reach) return false;
    return forEachAxis(a, b, glm::vec3(0.0f),
                       [](float dist, float, float reachOnAxis) { return std::abs(dist) <= reachOnAxis; });
}

bool boxesMeetAlong(const OrientedBox& a, const OrientedBox& b, glm::vec3 motion) {
    // Early out: the path of b's centre never comes within the outer spheres' reach of a's centre.
    const float reach = (outerRadius(a) + outerRadius(b)) * (1.0f + 1e-5f);
    const glm::vec3 d = b.center - a.center;
    const float mm = glm::dot(motion, motion);
    const float along = mm > 0.0f ? std::clamp(-glm::dot(d, motion) / mm, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 nearest = d + motion * along;
    if (glm::dot(nearest, nearest) > reach * reach) return false;

    // The moments of the motion (0 at the start, 1 at the end) at which the boxes overlap.
    float from = 0.0f, to = 1.0f;
    return forEachAxis(a, b, motion, [&](float dist, float speed, float reachOnAxis) {
        if (std::abs(speed) < 1e-12f) return std::abs(dist) <= reachOnAxis;
        float t1 = (-reachOnAxis - dist) / speed;
        float t2 = (reachOnAxis - dist) / speed;
        if (t1 > t2) std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        return from <= to;
    });
}

glm::vec3 closestPointOnBox(const OrientedBox& box, glm::vec3 point) {
    const glm::vec3 d = point - box.center;
    glm::vec3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        out += glm::clamp(glm::dot(d, box.axes[i]), -h, h) * box.axes[i];
    }
    return out;
}

bool sphereOverlapsBox(const OrientedBox& box, glm::vec3 center, float radius) {
    if (!(radius >= 0.0f)) return false; // negative or NaN
    // Distance outside the box measured along its own axes, so that a point inside gives exactly 0
    // (going through the closest point in world space would leave rounding noise).
    const glm::vec3 d = center - box.center;
    float outside = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float excess = std::abs(glm::dot(d, box.axes[i])) - box.halfExtents[i];
        if (excess > 0.0f) outside += excess * excess;
    }
    return outside <= radius * radius;
}

bool rayHitsBox(const OrientedBox& box, glm::vec3 origin, glm::vec3 unitDirection, float maxDistance,
                RayBoxHit& hit) {
    const glm::vec3 d = origin - box.center;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axes[i]);
        const float v = glm::dot(unitDirection, box.axes[i]);
        const float h = box.halfExtents[i];
        if (std::abs(v) < 1e-12f) {
            if (std::abs(o) > h) return false; // parallel to this slab and outside it
            continue;
        }
        float tNear = (-h - o) / v;
        float tFar = (h - o) / v;
        // Entering through the face whose outward normal points against the ray.
        const float sign = v > 0.0f ? -1.0f : 1.0f;
        if (tNear > tFar) std::swap(tNear, tFar);
        if (tNear > enter) {
            enter = tNear;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, tFar);
        if (enter > exit) return false;
    }
    // enter < 0: the origin is inside the box (or the box lies behind it).
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = box.axes[enterAxis] * enterSign;
    return true;
}

} // namespace engine

/*
 * Tests bounding spheres against the six planes taken from a matrix, with worldSphere to carry a
 * local sphere into world space first.
 */
#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Frustum::Frustum(const glm::mat4& m) {
    // Gribb and Hartmann: each plane is the last row of the matrix plus or minus another row.
    glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    glm::vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    glm::vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Unit normals make the plane equation a distance, which intersectsSphere compares with the
    // radius.
    for (glm::vec4& p : _planes) {
        float len = glm::length(glm::vec3(p));
        if (len > 0.0f) p /= len;
    }
}

// Rejects a sphere whose centre lies more than a radius outside one plane; one near a corner may
// pass without touching.
bool Frustum::intersectsSphere(glm::vec3 center, float radius) const {
    for (const glm::vec4& p : _planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

void worldSphere(const glm::mat4& world, glm::vec3 localCenter, float localRadius, glm::vec3& center,
                 float& radius) {
    center = glm::vec3(world * glm::vec4(localCenter, 1.0f));
    float sx = glm::length(glm::vec3(world[0])), sy = glm::length(glm::vec3(world[1])),
          sz = glm::length(glm::vec3(world[2]));
    // The largest axis scale keeps the shape enclosed: radius 0.5 under scale (1, 2, 3) becomes
    // 1.5.
    radius = localRadius * std::max({sx, sy, sz});
}

} // namespace engine::render

#pragma once
// The six planes of a view volume, for skipping what the camera cannot see.
#include <array>
#include <glm/glm.hpp>

namespace engine::render {

class Frustum {
  public:
    // From an OpenGL-style clip matrix (projection * view).
    explicit Frustum(const glm::mat4& clipFromWorld);
    // True when any part of the sphere may be inside.
    bool intersectsSphere(glm::vec3 center, float radius) const;

  private:
    std::array<glm::vec4, 6> _planes; // inside where dot(plane.xyz, p) + plane.w >= 0
};

// The sphere around a mesh's bounds moved by `world` (the radius grows with the largest scale).
void worldSphere(const glm::mat4& world, glm::vec3 localCenter, float localRadius, glm::vec3& center,
                 float& radius);

} // namespace engine::render

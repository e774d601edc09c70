#pragma once
// The one place that fixes our spatial conventions.
//
// Axes: +x right, +y up, +z forward. The player looks toward +z; the road moves toward -z. This is
// a left-handed system; the renderer flips z once when it converts to OpenGL's clip space.
//
// Euler angles are in degrees and are applied about z first, then x, then y:
//     euler(v) = angleAxis(v.y, up) * angleAxis(v.x, right) * angleAxis(v.z, forward)
// A positive angle about +y turns +z toward +x (clockwise seen from above), so +5 degrees of yaw
// turns the nose to the right; a positive angle about +x tips +z toward -y (nose down).
// Rotating by Euler angles v about an object's own axes is `rotation * euler(v)`; about the world
// axes it is `euler(v) * rotation`.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

inline constexpr glm::vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 forward{0.0f, 0.0f, 1.0f};

glm::quat angleAxis(float degrees, glm::vec3 axis);
glm::quat euler(glm::vec3 degrees);
inline glm::quat euler(float x, float y, float z) {
    return euler(glm::vec3{x, y, z});
}
// The Euler angles (degrees, each in [0, 360)) that give back `rotation` through euler().
glm::vec3 eulerAngles(const glm::quat& rotation);
// The rotation whose forward axis points along `direction` and whose up axis is as close to `upward`
// as possible. A zero direction gives the identity.
glm::quat lookRotation(glm::vec3 direction, glm::vec3 upward = up);
// Angle in degrees between two rotations.
float angleBetween(const glm::quat& a, const glm::quat& b);

} // namespace engine::math

#pragma once
// The one conversion between our world axes and OpenGL's.
//
// Our axes are left-handed: +x right, +y up, +z forward (engine/core/Math.h). OpenGL's eye space is
// right-handed and looks along -z. A camera's view matrix in OpenGL form is therefore the inverse of
// its world placement followed by a flip of z; with it, a camera looking along +z shows +x on the
// right and +y at the top. Projection matrices (Camera::projectionMatrix) are OpenGL-style and
// apply to that eye space, so the usual perspective matrices and mirror tricks work unchanged.
//
// Flipping one axis turns the handedness, so a face that is clockwise on screen in our world stays
// clockwise after the conversion: the renderer treats clockwise triangles as front faces.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::render {

// World (our axes) to OpenGL eye space for a camera at `position` with `rotation`.
glm::mat4 glViewFromWorld(glm::vec3 position, const glm::quat& rotation);
// The z flip itself: our camera space to OpenGL eye space (its own inverse).
glm::mat4 glEyeFromCamera();
// An OpenGL-style perspective projection (clip z in [-1, 1]); field of view vertical, degrees.
glm::mat4 perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

} // namespace engine::render

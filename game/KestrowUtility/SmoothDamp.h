#pragma once
// Critically damped easing toward a target, frame by frame (a spring that does not overshoot).
//
// The caller keeps `velocity` between frames. smoothTime is roughly the time to reach the target
// (taken as at least 0.0001). With ω = 2 / smoothTime and x = ω·dt, the decay over the frame is the
// series approximation e = 1 / (1 + x + 0.48x² + 0.235x³) of exp(-x). A result that would pass the
// target lands on it instead, with the velocity set to 0. There is no speed limit.
#include <glm/glm.hpp>

namespace KestrowUtility {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// Each axis on its own, with its own velocity component (so each axis stops at its own target).
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

} // namespace KestrowUtility

/*
 * Moves a value one frame toward its target with a damped spring step; the vector form runs the
 * scalar one per axis, and the caller's velocity is the only state carried between frames.
 */
#include "game/KestrowUtility/SmoothDamp.h"

#include <algorithm>

namespace KestrowUtility {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    // From 0 toward 10 at rest, with smoothTime 1 and deltaTime 0.5: x is 1, e about 0.368, temp
    // -10, so the result is about 2.63 and the velocity 7.37.
    float result = target + (change + temp) * e;
    // Passed the target: it lies on the other side of the target from where this frame started.
    const bool passed = (current < target && result > target) || (current > target && result < target);
    if (passed) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace KestrowUtility

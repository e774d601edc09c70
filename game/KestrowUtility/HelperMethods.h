#pragma once
// Small helpers of the game code: curve reads, a random sign and a tolerant vector comparison.
#include "engine/animation/AnimationCurve.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace KestrowUtility {

class HelperMethods {
  public:
    static float getCurveValue(const engine::AnimationCurve& _curve, float _t);
    // +1 or -1, as a float drawn uniformly from [-10, 10] is above 0 or not (0 itself gives -1).
    static std::int32_t getRandomSign();
    // True when a and b are closer than 0.01 (squared distance below 0.0001).
    static bool Vector3Equal(glm::vec3 a, glm::vec3 b);
};

} // namespace KestrowUtility

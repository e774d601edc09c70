/*
 * Stateless helpers that need no instance.
 */
#include "game/KestrowUtility/HelperMethods.h"

#include "engine/core/Random.h"

namespace KestrowUtility {

float HelperMethods::getCurveValue(const engine::AnimationCurve& _curve, float _t) {
    return _curve.evaluate(_t);
}

std::int32_t HelperMethods::getRandomSign() {
    return engine::Random::range(-10.0f, 10.0f) > 0.0f ? 1 : -1;
}

bool HelperMethods::Vector3Equal(glm::vec3 a, glm::vec3 b) {
    // Comparing squared lengths saves a square root: a difference of (0.006, 0.006, 0) gives
    // 0.000072, which counts as equal.
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 0.0001f;
}

} // namespace KestrowUtility

/*
 * Stores keyframes sorted by time and reads values between them. The constructor and addKey both
 * keep that order, which the binary search in evaluate depends on.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), earlier);
}

AnimationCurve AnimationCurve::constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0.0f, 0.0f}, Keyframe{timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // With both ends at one time there is no slope to compute; 0 avoids the division.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

// A key whose time is already present goes in after the existing one. Indices returned earlier for
// later keys move up by one.
std::size_t AnimationCurve::addKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, earlier);
    const auto inserted = _keys.insert(at, key);
    return static_cast<std::size_t>(inserted - _keys.begin());
}

float AnimationCurve::evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // NaN fails every comparison, so the search below would run off the end.
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The first key strictly after `time`; the one before it starts the stretch.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time; // > 0: a.time <= time < b.time
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights; the tangents are slopes per unit of time, hence the factor span. For a line
    // from 0 to 10 over 2 seconds (slope 5), time 0.5 gives s = 0.25 and 1.406 + 1.5625 - 0.469 =
    // 2.5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine

#pragma once
// A curve of keyframes: each key has a time, a value and the slopes on its left (inTangent) and
// right (outTangent). Between two keys the curve is the cubic Hermite spline through both values
// with the left key's outTangent and the right key's inTangent; an infinite tangent on either side
// makes that stretch a step that holds the left key's value. Before the first key the curve holds
// the first value, after the last key the last value. An empty curve reads 0 everywhere.
// Evaluating allocates nothing.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time (keys with equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A flat curve at `value` from `timeStart` to `timeEnd`.
    static AnimationCurve constant(float timeStart, float timeEnd, float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); both tangents are its slope.
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    // Inserts a key at its place by time; returns its index.
    std::size_t addKey(Keyframe key);

  private:
    std::vector<Keyframe> _keys;
};

} // namespace engine

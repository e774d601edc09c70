/*
 * Collects the curves and timed events of a clip and keeps its length up to date: both ways of
 * adding end in measure, which goes through everything again.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip& AnimationClip::curve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (CurveBinding& c : _curves)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            measure();
            return *this;
        }
    _curves.push_back({std::move(path), property, std::move(curve)});
    measure();
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    AnimationEvent e{time, std::move(name)};
    // upper_bound places an event after those with the same time, so they keep the order they were
    // added in.
    auto at =
        std::upper_bound(_events.begin(), _events.end(), e,
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    _events.insert(at, std::move(e));
    measure();
    return *this;
}

void AnimationClip::measure() {
    float end = 0.0f;
    bool any = false;
    for (const CurveBinding& c : _curves)
        if (!c.curve.keys().empty()) {
            // Keys are sorted by time, so the last one is the latest.
            end = std::max(end, c.curve.keys().back().time);
            any = true;
        }
    for (const AnimationEvent& e : _events) {
        end = std::max(end, e.time);
        any = true;
    }
    // A clip with everything at time 0 also gets 1 second, as animators divide by the length.
    _length = any && end > 0.0f ? end : 1.0f;
}

} // namespace engine

#pragma once
// Two buttons turned into one value that never jumps: a positive channel R in [0, 1] that rises
// while the positive button is held and falls otherwise, and a negative channel L in [-1, 0] that
// does the same downwards; the value is R + L. Each button's own sensitivity is its rate per second.
#include <algorithm>

namespace Assets::Source::InputControl::Base {

struct ChannelRamp {
    // Advances both channels by one frame and returns R + L.
    static float step(float& positive, float& negative, bool positiveHeld, bool negativeHeld,
                      float positiveSensitivity, float negativeSensitivity, float dt) {
        positive += positiveHeld ? positiveSensitivity * dt : -positiveSensitivity * dt;
        positive = std::clamp(positive, 0.0f, 1.0f);
        negative += negativeHeld ? -negativeSensitivity * dt : negativeSensitivity * dt;
        negative = std::clamp(negative, -1.0f, 0.0f);
        return negative + positive;
    }
};

} // namespace Assets::Source::InputControl::Base

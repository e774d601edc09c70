#pragma once
// Easing curves for tweens: each maps the linear progress t in [0, 1] to the eased progress, with
// ease(0) = 0 and ease(1) = 1.
#include <cstdint>

namespace engine::tween {

enum class Ease : std::uint8_t {
    LINEAR,
    IN_OUT_SINE, // smooth start and end; the default
    OUT_QUAD,    // fast start, soft landing (pop-ups, slides)
    IN_QUAD,     // soft start, fast end (fades out)
};

float ease(Ease curve, float t);

} // namespace engine::tween

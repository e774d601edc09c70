#include "engine/packages/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Ease::LINEAR:
        return t;
    case Ease::IN_OUT_SINE:
        // Exact at both ends, where the cosine would leave a rounding residue.
        if (t <= 0.0f || t >= 1.0f) return t;
        return 0.5f - 0.5f * std::cos(3.14159265358979f * t);
    case Ease::OUT_QUAD:
        return t * (2.0f - t);
    case Ease::IN_QUAD:
        return t * t;
    }
    return t;
}

} // namespace engine::tween

#include "engine/input/TiltEmulator.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TiltEmulator::update(float target, float dt) {
    target = std::clamp(target, -1.0f, 1.0f);
    if (!(dt > 0)) return;
    const float tiltRate = 1.0f / std::max(_settings.tiltTime, 1e-4f);
    const float returnRate = 1.0f / std::max(_settings.returnTime, 1e-4f);
    // Moving away from level uses the tilt rate, moving toward it the return rate; a reversal
    // first returns to level, then tilts the other way.
    float remaining = dt;
    while (remaining > 0 && _progress != target) {
        bool towardLevel = (_progress > 0 && target < _progress) || (_progress < 0 && target > _progress);
        float rate = towardLevel ? returnRate : tiltRate;
        float stop = towardLevel && (target > 0) != (_progress > 0) ? 0.0f : target;
        float distance = std::fabs(stop - _progress);
        float step = rate * remaining;
        if (step >= distance) {
            _progress = stop;
            remaining -= distance / rate;
        } else {
            _progress += stop > _progress ? step : -step;
            remaining = 0;
        }
    }
}

float TiltEmulator::x() const {
    float u = std::fabs(_progress);
    float eased = u * u * (3.0f - 2.0f * u);
    float tilt = std::min(_settings.maxTilt, 1.0f) * eased;
    return _progress < 0 ? -tilt : tilt;
}

glm::vec3 TiltEmulator::reading() const {
    float tx = x();
    return {tx, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - tx * tx))};
}

} // namespace engine

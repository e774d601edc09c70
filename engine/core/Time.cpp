/*
 * Steps the game clock by one frame and supplies the motionless clock used between runtimes.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Clock::advance(double realSeconds) {
    // A 2 second stall counts as a third of a second.
    const double dt = _fixedDelta ? *_fixedDelta : std::clamp(realSeconds, 0.0, double(maximumDeltaTime));
    _unscaledDeltaTime = static_cast<float>(dt);
    _deltaTime = static_cast<float>(dt * _timeScale);
    _unscaledTime += dt;
    _time += dt * _timeScale;
    ++_frameCount;
}

Clock& Time::resting() {
    static Clock c; // never advanced
    return c;
}

} // namespace engine

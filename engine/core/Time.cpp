#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::setTimeScale(float scale) {
    if (scale >= 0.0f) state().timeScale = scale;
}

void Time::reset(std::optional<double> fixedDelta) {
    state() = State{};
    state().fixedDelta = fixedDelta;
}

void Time::advance(double realSeconds) {
    State& s = state();
    double dt = s.fixedDelta ? *s.fixedDelta : std::clamp(realSeconds, 0.0, double(maximumDeltaTime));
    s.unscaledDeltaTime = static_cast<float>(dt);
    s.deltaTime = static_cast<float>(dt * s.timeScale);
    s.unscaledTime += dt;
    s.time += dt * s.timeScale;
    ++s.frameCount;
}

} // namespace engine

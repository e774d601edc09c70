/*
 * Exposes the engine's time scale as a property with a restricted setter.
 */
#include "game/Assets/Source/Timing/TimeMaster.h"

#include "engine/core/Time.h"

namespace Assets::Source::Timing {

float TimeMaster::TimeFlow() const {
    return engine::Time::timeScale();
}

void TimeMaster::TimeFlow(float value) {
    // A refused value, NaN included, leaves the scale unchanged: 1.5 is not cut to 1.
    if (value >= 0.0f && value <= 1.0f) engine::Time::setTimeScale(value);
}

void TimeMaster::slowDownGradually() {}

} // namespace Assets::Source::Timing

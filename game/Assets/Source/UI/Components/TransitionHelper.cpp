/*
 * Samples the game clock once a frame and reports the elapsed time as a fraction of the total.
 */
#include "game/Assets/Source/UI/Components/TransitionHelper.h"

#include "engine/core/Time.h"

namespace Assets::Source::UI::Components {

engine::Routine TransitionHelper::Transition(float totalTime, std::function<void(float)> transition,
                                             std::function<void()> callback) {
    const double start = engine::Time::timeAsDouble();
    const double end = start + double(totalTime);
    if (totalTime > 0.0f) {
        while (engine::Time::timeAsDouble() <= end) {
            if (transition) transition(float((engine::Time::timeAsDouble() - start) / double(totalTime)));
            co_await engine::endOfFrame();
        }
    }
    // The loop stops at the first sample past the end, so its last fraction may fall short of 1;
    // this call supplies the exact end value.
    if (transition) transition(1.0f);
    if (callback) callback();
}

} // namespace Assets::Source::UI::Components

#pragma once
// A timed transition: the routine calls `transition` with the progress (0 to 1) once a frame, at the
// end of the frame, over `totalTime` seconds of game time, then with 1, and then `callback` if
// there is one. A total time of 0 or less calls transition(1) and the callback at once. The caller
// starts the routine on one of its components (which stops it with its object):
//
//     startRoutine(TransitionHelper::Transition(0.3f, [this](float t) { fade(t); }));
#include "engine/core/Routine.h"

#include <functional>

namespace Assets::Source::UI::Components {

class TransitionHelper {
  public:
    static engine::Routine Transition(float totalTime, std::function<void(float)> transition,
                                      std::function<void()> callback = {});
};

} // namespace Assets::Source::UI::Components

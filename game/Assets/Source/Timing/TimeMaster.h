#pragma once
// The game's hold on the flow of time: the engine's time scale, limited to [0, 1] (0 pauses,
// 1 is real time; the game never speeds time up).
#include "engine/core/Component.h"

namespace Assets::Source::Timing {

class TimeMaster : public engine::Component {
    LW_COMPONENT(TimeMaster)

  public:
    // Property TimeFlow: the engine's time scale. Values outside [0, 1] are ignored.
    float TimeFlow() const;
    void TimeFlow(float value);

    // Kept for the scenes that call it; slowing down is not done gradually (yet), so it does nothing.
    void slowDownGradually();
};

} // namespace Assets::Source::Timing

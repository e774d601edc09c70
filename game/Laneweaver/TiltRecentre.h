#pragma once
// In the race, the recentre key (R) or pad button (Back) takes the tilt the device reads now as
// level for tilt steering, and keeps it with the settings: a pad held at a comfortable angle then
// steers straight. Not while the race is paused.
#include "engine/core/Component.h"

namespace Laneweaver {

class TiltRecentre : public engine::Component {
    LW_COMPONENT(TiltRecentre)

  protected:
    void update() override;
};

} // namespace Laneweaver

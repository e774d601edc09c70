#pragma once
// A mission's figures as a scene can hold them on an object (reward, distance in metres, time
// limit, kind as a number). Nothing reads them: the missions themselves come from the mission
// tables (game/Laneweaver/MissionTables.h).
#include "engine/core/Component.h"

#include <cstdint>

class ReachDestination : public engine::Component {
    LW_COMPONENT(ReachDestination)

  public:
    int32_t reward = 0;
    int32_t distance = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t type = 0;
};

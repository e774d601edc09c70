#pragma once
// The race's worlds, as the game data's WORLD_TYPE numbers them: the city highway at dusk, the desert
// highway by day and the island bridge.
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

namespace Laneweaver {

using Assets::Source::DataControl::GameData::WORLD_TYPE;

inline constexpr int WORLD_COUNT = 3;
static_assert(int(WORLD_TYPE::WORLD_C) + 1 == WORLD_COUNT, "every world of WORLD_TYPE is counted");

} // namespace Laneweaver

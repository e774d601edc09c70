#pragma once
// The scenery of the road tiles, per world: what stands beside and over the road of every tile of
// a world (ground, barriers or rails, lamps or poles, water and bridge deck), and what sets each
// tile kind apart. The road itself and the tiles' structure (points, gate) are TileTemplates'.
#include "engine/core/Transform.h"

#include <string_view>

namespace content::visuals {

enum class TILE_SCENERY {
    HIGHWAY_STRAIGHT,
    HIGHWAY_OVERPASS,
    HIGHWAY_TUNNEL,
    HIGHWAY_EXIT,
    DESERT_STRAIGHT,
    DESERT_CANYON,
    DESERT_MESA,
    BRIDGE_SPAN,
    BRIDGE_PYLON,
    BRIDGE_SUSPENSION,
    BRIDGE_APPROACH,
};

// World A: the city highway at dusk.
void addCityScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind);
// World B: the desert highway by day.
void addDesertScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind);
// World C: the island bridge.
void addBridgeScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind);

} // namespace content::visuals

#pragma once
// The road tiles of the three worlds: the tile's component (one kind per world), its connection
// point one tile length ahead, its edge point, its trigger gate and its visible parts (road,
// world-wide sides, the tile's own scenery). Measures in content/RoadLayout.h.
#include "engine/core/GameObject.h"

namespace content {

// Gives the road-tile template `tile` (named as in the template table) its parts.
void buildTileTemplate(engine::GameObject* tile);

} // namespace content

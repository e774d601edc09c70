#pragma once
// The road tiles' opposite-lane triggers: the road left of the centre line (the lane of the
// oncoming traffic on a two-way road) holds an OppositeDirectionTrigger on layer 16, which switches
// itself off on a one-way road. Measures in content/RoadLayout.h.
//
// The trigger of one tile is shorter than the tile by a gap a little longer than the longest
// player car: a car driving on from one tile's trigger into the next leaves the first (onExit) in the
// same physics step as it enters the next (onEnter), or a step before, never after, so the
// opposite-lane state never turns off while the car stays in the lane.
#include "content/RoadLayout.h"

#include "engine/core/Transform.h"

namespace content {

// The inner edge of the opposite lanes' trigger: a car counts as in the opposite lane once its
// side is a metre past the centre line.
inline constexpr float OPPOSITE_LANE_INNER_X = road::CENTRE_LINE_X - 1.0f;
// Longer than the longest car of the catalogue (5.2 m).
inline constexpr float OPPOSITE_LANE_GAP = 5.4f;

// Adds the tile's triggers under the tile template's root `tile`.
void addTileTriggers(engine::Transform* tile);

} // namespace content

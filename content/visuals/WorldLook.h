#pragma once
// The light and air of the three worlds: the sun's colour, the ambient light (about a third of the
// sun), the sky's gradient and the fog, which takes the horizon's colour so tiles come out of the
// haze instead of popping in. The sun's direction comes from the "Sun" object of each world's
// environment (behind-left of the driving direction, 40 degrees up).
#include "engine/render/FrameList.h"

namespace content::visuals {

enum class WORLD_LOOK { CITY_DUSK, DESERT_DAY, ISLAND_BRIDGE };

// The road reaches 160 to 220 m ahead of the car: it is nearly all haze by its far end, and the
// camera draws no farther than the fog's end.
inline constexpr float FOG_END = 190.0f;
inline constexpr float CAMERA_FAR = FOG_END + 10.0f;

engine::render::Environment worldEnvironment(WORLD_LOOK world, glm::vec3 sunTravel);

} // namespace content::visuals

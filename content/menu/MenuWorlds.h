#pragma once
// The light and air of the three worlds as the menu's showroom shows them (the sky gradient, the
// fog in the horizon's colour, the sun and the ambient light at about a third of it) and the colour
// of the showroom's floor in each: the city at dusk, the desert by day, the island's turquoise sea.
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Laneweaver/Worlds.h"

#include "engine/render/FrameList.h"

#include <array>
#include <glm/glm.hpp>

namespace content::menu {

using Assets::Source::DataControl::GameData::WORLD_TYPE;

struct WorldLook {
    WORLD_TYPE world;
    const char* objectName;
    const char* term; // the world's name in the interface
    engine::render::Environment environment;
    glm::vec4 floor;
};

using Laneweaver::WORLD_COUNT;

// City, desert, island, in the order of WORLD_TYPE; `sunTravel` is the way the showroom's light goes.
std::array<WorldLook, WORLD_COUNT> worldLooks(glm::vec3 sunTravel);

} // namespace content::menu

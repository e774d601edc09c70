#pragma once
// The title menu's showroom: the player's car on a turntable that turns it slowly, with the soft
// shadow of both on a floor that runs into the haze of the chosen world's sky; the game's name in
// 3D letters behind it; a glowing ring round the turntable and two light streaks sweeping round it
// the other way; and warm motes drifting up through the light. Laneweaver::Showroom
// (game/Laneweaver/Showroom.h) puts the car on the turntable and turns it.
#include "content/menu/MenuWorlds.h"

#include "game/Laneweaver/Showroom.h"

#include "engine/core/GameObject.h"

#include <array>

namespace content::menu {

struct ShowroomParts {
    engine::GameObject* camera = nullptr;
    engine::GameObject* title = nullptr; // the game's name in 3D letters behind the car
    // Where a car model stands on the turntable (its ground at the turntable's top).
    glm::vec3 carStand{0.0f};
    std::array<engine::GameObject*, WORLD_COUNT> worlds{}; // sky, fog and floor; one is active
    Laneweaver::Showroom* showroom = nullptr;
};

// Builds the showroom in the scene being built, with the world `world` active.
ShowroomParts buildShowroom(WORLD_TYPE world);

} // namespace content::menu

#include "content/menu/MenuWorlds.h"

namespace content::menu {

namespace {

// The showroom is small: the floor goes into the haze a few car lengths behind the turntable, so
// it meets the sky's horizon without an edge.
constexpr float FOG_START = 18.0f;
constexpr float FOG_END = 75.0f;

engine::render::Environment air(glm::vec3 sunTravel, glm::vec3 sun, glm::vec3 horizon, glm::vec3 zenith) {
    engine::render::Environment e;
    e.sunDirection = sunTravel;
    e.sunColor = sun;
    e.ambient = sun * 0.35f + horizon * 0.08f;
    e.fog = true;
    e.fogStart = FOG_START;
    e.fogEnd = FOG_END;
    e.skyHorizon = horizon;
    e.skyZenith = zenith;
    return e;
}

} // namespace

std::array<WorldLook, WORLD_COUNT> worldLooks(glm::vec3 sunTravel) {
    return {{
        {WORLD_TYPE::WORLD_A,
         "World_CityDusk",
         "City Highway",
         air(sunTravel, {1.0f, 0.74f, 0.52f}, {0.96f, 0.55f, 0.33f}, {0.09f, 0.13f, 0.32f}),
         {0.15f, 0.16f, 0.21f, 1.0f}},
        {WORLD_TYPE::WORLD_B,
         "World_DesertDay",
         "Desert Highway",
         air(sunTravel, {1.0f, 0.96f, 0.86f}, {0.93f, 0.86f, 0.74f}, {0.34f, 0.58f, 0.9f}),
         {0.84f, 0.68f, 0.48f, 1.0f}},
        {WORLD_TYPE::WORLD_C,
         "World_IslandBridge",
         "Ice Land Highway",
         air(sunTravel, {1.0f, 0.98f, 0.92f}, {0.66f, 0.89f, 0.95f}, {0.16f, 0.46f, 0.88f}),
         {0.08f, 0.52f, 0.62f, 1.0f}},
    }};
}

} // namespace content::menu

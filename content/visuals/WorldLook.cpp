#include "content/visuals/WorldLook.h"

#include <glm/glm.hpp>

namespace content::visuals {

engine::render::Environment worldEnvironment(WORLD_LOOK world, glm::vec3 sunTravel) {
    engine::render::Environment e;
    e.sunDirection = sunTravel;
    e.fog = true;
    e.fogEnd = FOG_END;
    switch (world) {
    case WORLD_LOOK::CITY_DUSK:
        // A low orange sun under a deep blue sky; the haze glows orange over the skyline.
        e.sunColor = {1.00f, 0.66f, 0.42f};
        e.ambient = {0.24f, 0.24f, 0.36f};
        e.skyHorizon = {1.00f, 0.55f, 0.26f};
        e.skyZenith = {0.02f, 0.06f, 0.42f};
        e.fogStart = 30.0f;
        break;
    case WORLD_LOOK::DESERT_DAY:
        // A white midday sun, pale blue sky, a warm pale haze over the sand.
        e.sunColor = {1.00f, 0.96f, 0.88f};
        e.ambient = {0.40f, 0.38f, 0.38f}; // the sand throws light back up
        e.skyHorizon = {0.90f, 0.88f, 0.80f};
        e.skyZenith = {0.36f, 0.60f, 0.90f};
        e.fogStart = 45.0f;
        break;
    case WORLD_LOOK::ISLAND_BRIDGE:
        // Bright sea light: a clear sky, a light blue haze over the water.
        e.sunColor = {1.00f, 0.97f, 0.92f};
        e.ambient = {0.33f, 0.36f, 0.40f};
        e.skyHorizon = {0.78f, 0.90f, 0.97f};
        e.skyZenith = {0.20f, 0.50f, 0.92f};
        e.fogStart = 45.0f;
        break;
    }
    return e;
}

} // namespace content::visuals

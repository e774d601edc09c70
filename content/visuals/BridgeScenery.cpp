// World C, the island bridge: a white deck high over turquoise water that deepens to blue further
// out, white railings and lamp posts, piers into the water, a cable-stayed pylon, a suspension span,
// palm islands, buoys, and a green coast in the haze.
#include "content/visuals/Scenery.h"
#include "content/visuals/SceneryKit.h"

namespace content::visuals {

namespace {

using S = PART_SHAPE;
constexpr float L = 60.0f;
constexpr float WATER_Y = -12.0f;

// From the deck the near water lies hidden below its edges (within some 30 m of the road even
// with the car at the side): the water starts beyond that, so nothing is drawn that never shows.
constexpr float WATER_FROM = 28.0f;
constexpr float SHALLOW_TO = 150.0f;

void sides(SceneryKit& k) {
    // Turquoise near the bridge, deep blue further out.
    const float shallow = SHALLOW_TO - WATER_FROM;
    k.named("WaterLeft", S::BOX, "water", {-(WATER_FROM + shallow / 2), WATER_Y, 0}, {shallow, 0.2f, L});
    k.named("WaterRight", S::BOX, "water", {WATER_FROM + shallow / 2, WATER_Y, 0}, {shallow, 0.2f, L});
    k.named("DeepWaterLeft", S::BOX, "deepWater", {-(SHALLOW_TO + 120), WATER_Y - 0.02f, 0}, {240, 0.2f, L});
    k.named("DeepWaterRight", S::BOX, "deepWater", {SHALLOW_TO + 120, WATER_Y - 0.02f, 0}, {240, 0.2f, L});
    k.named("DeckEdgeLeft", S::BOX, "bridgeDeck", {-8.75f, -0.05f, 0}, {3.5f, 0.3f, L});
    k.named("DeckEdgeRight", S::BOX, "bridgeDeck", {8.75f, -0.05f, 0}, {3.5f, 0.3f, L});
    k.named("RailingLeft", S::BOX, "railing", {-10.3f, 1.1f, 0}, {0.12f, 0.12f, L});
    k.named("RailingRight", S::BOX, "railing", {10.3f, 1.1f, 0}, {0.12f, 0.12f, L});
    k.named("RailingLowLeft", S::BOX, "railing", {-10.3f, 0.6f, 0}, {0.06f, 0.06f, L});
    k.named("RailingLowRight", S::BOX, "railing", {10.3f, 0.6f, 0}, {0.06f, 0.06f, L});
    for (int i = 0; i < 12; ++i) {
        const float z = -27.5f + 5.0f * static_cast<float>(i);
        k.numbered("RailPostLeft", S::BOX, "railing", {-10.3f, 0.6f, z}, {0.08f, 1.1f, 0.08f});
        k.numbered("RailPostRight", S::BOX, "railing", {10.3f, 0.6f, z}, {0.08f, 1.1f, 0.08f});
    }
    k.streetLamp(-1, 0, 9.9f, "railing", "lampOff", false);
    k.streetLamp(1, -30, 9.9f, "railing", "lampOff", false);
    // The old stone viaduct alongside, far enough out to be seen whole: its piers stand in the water.
    const float viaductX = -64.0f, top = -5.6f;
    k.named("ViaductDeck", S::BOX, "stone", {viaductX, top - 0.7f, 0}, {8, 1.4f, L});
    k.named("ViaductParapet", S::BOX, "stone", {viaductX + 3.8f, top + 0.4f, 0}, {0.4f, 0.8f, L});
    for (int p = 0; p < 3; ++p) {
        const float z = -20.0f + 20.0f * static_cast<float>(p);
        const float height = top - 1.4f - WATER_Y;
        k.numbered("ViaductPier", S::BOX, "stone", {viaductX, WATER_Y + height / 2, z}, {5, height, 2.4f});
        // Haunches under the deck either side of the pier: wedges turned upside down, thick at the pier.
        k.numbered("ViaductArch", S::WEDGE, "stone", {viaductX, top - 2.2f, z + 3.2f}, {5, 1.6f, 4.0f},
                   {0, 0, 180});
        k.numbered("ViaductArch", S::WEDGE, "stone", {viaductX, top - 2.2f, z - 3.2f}, {5, 1.6f, 4.0f},
                   {0, 180, 180});
    }
}

// The deck's own piers, under its edges, down to the water's depth.
void piers(SceneryKit& k, float z, const char* left, const char* right) {
    const float top = -0.2f, height = top - WATER_Y;
    k.named(left, S::CYLINDER, "bridgeDeck", {-8.5f, WATER_Y + height / 2, z}, {3, height, 3});
    k.named(right, S::CYLINDER, "bridgeDeck", {8.5f, WATER_Y + height / 2, z}, {3, height, 3});
}

void buoy(SceneryKit& k, const char* name, glm::vec3 at, const char* colour) {
    k.named(name, S::SPHERE, colour, at, {1.3f, 1.0f, 1.3f});
    k.numbered("BuoyMast", S::CYLINDER, colour, at + glm::vec3(0, 1.0f, 0), {0.25f, 1.6f, 0.25f});
    k.numbered("BuoyBand", S::CYLINDER, "buoyWhite", at + glm::vec3(0, 1.3f, 0), {0.3f, 0.35f, 0.3f});
}

// A sandy island in its ring of shallows, with palms.
void island(SceneryKit& k, glm::vec3 centre, float size, int palms, std::uint32_t key) {
    k.numbered("Shallows", S::DISC, "shallowWater", {centre.x, WATER_Y + 0.12f, centre.z},
               {size * 1.6f, 1, size * 1.4f});
    k.numbered("Island", S::SPHERE, "beachSand", {centre.x, WATER_Y - 1.0f, centre.z},
               {size, 6.0f, size * 0.85f});
    k.numbered("IslandGrass", S::SPHERE, "coastHills", {centre.x + 2, WATER_Y + 0.2f, centre.z},
               {size * 0.55f, 3.4f, size * 0.45f});
    for (int p = 0; p < palms; ++p) {
        const std::uint32_t kk = key * 13 + static_cast<std::uint32_t>(p);
        const glm::vec3 at{centre.x + k.between(kk, -0.25f, 0.25f) * size, WATER_Y + 1.6f,
                           centre.z + k.between(kk + 1, -0.2f, 0.2f) * size};
        k.palm(at, k.between(kk + 2, 7, 10), kk);
    }
}

// Hills of the far shore, low in the haze.
void coast(SceneryKit& k, float x, std::uint32_t key) {
    k.numbered("CoastBeach", S::BOX, "beachSand", {x, WATER_Y + 0.3f, 0}, {40, 0.8f, L});
    for (int h = 0; h < 3; ++h) {
        const std::uint32_t kk = key * 7 + static_cast<std::uint32_t>(h);
        const glm::vec3 size{k.between(kk, 50, 80), k.between(kk + 1, 26, 48), k.between(kk + 2, 34, 46)};
        k.numbered(
            "CoastHill", S::SPHERE, "coastHills",
            {x + (x < 0 ? -1.0f : 1.0f) * size.x * 0.35f, WATER_Y, -20.0f + 20.0f * static_cast<float>(h)},
            size);
    }
}

void pylon(SceneryKit& k) {
    const float top = 40.0f;
    k.named("PylonLeft", S::BOX, "bridgeDeck", {-11.5f, (top + WATER_Y) / 2, 0}, {2, top - WATER_Y, 3});
    k.named("PylonRight", S::BOX, "bridgeDeck", {11.5f, (top + WATER_Y) / 2, 0}, {2, top - WATER_Y, 3});
    k.named("PylonBeam", S::BOX, "bridgeDeck", {0, top - 1, 0}, {25, 2, 3});
    k.named("PylonBeamLow", S::BOX, "bridgeDeck", {0, -4.2f, 0}, {25, 1.6f, 3});
    // Stay cables fan from the pylon heads down to the deck's edges, both ways.
    for (float side : {-1.0f, 1.0f})
        for (float dir : {-1.0f, 1.0f})
            for (int c = 0; c < 4; ++c) {
                const float anchorZ = dir * (8.0f + 6.5f * static_cast<float>(c));
                const glm::vec3 from{side * 11.0f, top - 3.0f - 2.2f * static_cast<float>(c), dir * 0.8f};
                k.beam(side < 0 ? "StayCableLeft" : "StayCableRight", "cable", from,
                       {side * 10.3f, 1.2f, anchorZ}, 0.16f, S::CYLINDER);
            }
}

void suspension(SceneryKit& k) {
    const float top = 26.0f;
    // The towers stand on the tile's ends: two suspension tiles in a row share the one between them
    // (their copies coincide).
    for (float z : {-30.0f, 30.0f}) {
        for (float side : {-1.0f, 1.0f})
            k.numbered("SuspensionTower", S::BOX, "bridgeDeck", {side * 11.2f, (top + WATER_Y) / 2, z},
                       {1.6f, top - WATER_Y, 2.2f});
        k.numbered("SuspensionBeam", S::BOX, "bridgeDeck", {0, top - 0.8f, z}, {24, 1.6f, 2.2f});
    }
    // The main cables sag from tower to tower; hangers drop from them to the deck's edges.
    const float sag = top - 1.0f - 3.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 10.6f;
        const char* name = side < 0 ? "MainCableLeft" : "MainCableRight";
        k.wire(name, "cable", {x, top - 1.0f, -30}, {x, top - 1.0f, 30}, sag, 10, 0.4f);
        for (int h = 1; h < 11; ++h) {
            const float z = -30.0f + 60.0f * static_cast<float>(h) / 11.0f;
            const float t = (z + 30.0f) / 60.0f;
            const float y = top - 1.0f - 4.0f * sag * t * (1.0f - t);
            k.beam(side < 0 ? "HangerLeft" : "HangerRight", "cable", {x, y, z}, {x, 1.1f, z}, 0.09f,
                   S::CYLINDER);
        }
    }
}

} // namespace

void addBridgeScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind) {
    SceneryKit k(tile, tileName);
    sides(k);
    switch (kind) {
    case TILE_SCENERY::BRIDGE_SPAN:
        piers(k, 0, "PierLeft", "PierRight");
        buoy(k, "Buoy_0", {42, WATER_Y + 0.3f, 10}, "buoyRed");
        buoy(k, "Buoy_1", {-46, WATER_Y + 0.3f, -20}, "buoyRed");
        island(k, {72, 0, -4}, 34, 3, 1);
        coast(k, -135, 1);
        break;
    case TILE_SCENERY::BRIDGE_PYLON:
        pylon(k);
        buoy(k, "Buoy_0", {48, WATER_Y + 0.3f, 18}, "buoyRed");
        island(k, {-112, 0, 6}, 40, 4, 2);
        coast(k, 150, 2);
        break;
    case TILE_SCENERY::BRIDGE_SUSPENSION:
        suspension(k);
        piers(k, 0, "PierLeft", "PierRight");
        buoy(k, "Buoy_0", {45, WATER_Y + 0.3f, -12}, "buoyWhite");
        coast(k, -135, 3);
        island(k, {95, 0, 10}, 30, 2, 3);
        break;
    case TILE_SCENERY::BRIDGE_APPROACH:
        island(k, {60, 0, 0}, 40, 4, 4);
        k.named("Coastline", S::BOX, "beachSand", {0, WATER_Y + 0.5f, 400}, {800, 4, 60});
        coast(k, -120, 4);
        piers(k, 0, "PierLeft", "PierRight");
        break;
    default:
        break;
    }
}

} // namespace content::visuals

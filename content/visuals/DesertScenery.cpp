// World B, the desert highway by day: warm sand to the horizon, bleached guard rails on short
// posts, telegraph poles whose wires sag from pole to pole, dunes, red-brown rocks, saguaros, and
// mesas standing in the haze.
#include "content/visuals/Scenery.h"
#include "content/visuals/SceneryKit.h"

namespace content::visuals {

namespace {

using S = PART_SHAPE;
constexpr float L = 60.0f;
constexpr float POLE_X = 13.0f;
constexpr float WIRE_Y = 8.3f;

void sides(SceneryKit& k) {
    k.named("GroundLeft", S::BOX, "sand", {-104.25f, -0.13f, 0}, {191.5f, 0.1f, L});
    k.named("GroundRight", S::BOX, "sand", {104.25f, -0.13f, 0}, {191.5f, 0.1f, L});
    // Guard rails: a pale beam on short posts every 5 m.
    k.named("GuardRailLeft", S::BOX, "bleachedRail", {-8.7f, 0.62f, 0}, {0.08f, 0.32f, L});
    k.named("GuardRailRight", S::BOX, "bleachedRail", {8.7f, 0.62f, 0}, {0.08f, 0.32f, L});
    for (int i = 0; i < 12; ++i) {
        const float z = -27.5f + 5.0f * static_cast<float>(i);
        k.numbered("GuardPostLeft", S::BOX, "wood", {-8.8f, 0.36f, z}, {0.12f, 0.72f, 0.12f});
        k.numbered("GuardPostRight", S::BOX, "wood", {8.8f, 0.36f, z}, {0.12f, 0.72f, 0.12f});
    }
    // Telegraph poles on the right, 30 m apart; each tile carries the wires from its poles to the
    // next one, so the line runs on from tile to tile.
    const char* poles[] = {"TelegraphPole_0", "TelegraphPole_1"};
    const char* arms[] = {"TelegraphArm_0", "TelegraphArm_1"};
    for (int p = 0; p < 2; ++p) {
        const float z = -15.0f + 30.0f * static_cast<float>(p);
        k.named(poles[p], S::CYLINDER, "wood", {POLE_X, 4.5f, z}, {0.28f, 9, 0.28f});
        k.named(arms[p], S::BOX, "wood", {POLE_X, 8.5f, z}, {2.4f, 0.14f, 0.14f});
        for (float dx : {-1.0f, 1.0f})
            k.wire("TelegraphWire", "wire", {POLE_X + dx, WIRE_Y, z}, {POLE_X + dx, WIRE_Y, z + 30.0f}, 1.1f,
                   5, 0.05f);
    }
    // Scrub and stones by the road.
    for (std::uint32_t i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const glm::vec3 at{side * k.between(i * 13 + 1, 11, 26), 0, k.between(i * 13 + 2, -28, 28)};
        if (i % 3 == 0)
            k.rock(at, k.between(i * 13 + 3, 0.8f, 1.8f), i);
        else
            k.numbered("Scrub", S::SPHERE, "scrub", at + glm::vec3(0, 0.25f, 0), {1.4f, 0.7f, 1.2f});
    }
}

void dunes(SceneryKit& k, std::uint32_t key) {
    for (std::uint32_t i = 0; i < 4; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const glm::vec3 size{k.between(key + i * 5, 28, 44), k.between(key + i * 5 + 1, 7, 12),
                             k.between(key + i * 5 + 2, 22, 34)};
        const float x = side * (k.between(key + i * 5 + 3, 22, 40) + size.x / 2);
        k.numbered("Dune", S::SPHERE, "duneSand",
                   {x, -size.y * 0.3f, -18.0f + 36.0f * static_cast<float>(i / 2)}, size,
                   {0, k.between(key + i * 5 + 4, -25, 25), 0});
    }
}

void cacti(SceneryKit& k, std::uint32_t key, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t kk = key * 17 + static_cast<std::uint32_t>(i);
        const float side = i % 2 ? 1.0f : -1.0f;
        k.cactus({side * k.between(kk, 12, 30), 0, k.between(kk + 1, -28, 28)}, k.between(kk + 2, 2.6f, 4.6f),
                 kk);
    }
}

} // namespace

void addDesertScenery(engine::Transform* tile, std::string_view tileName, TILE_SCENERY kind) {
    SceneryKit k(tile, tileName);
    sides(k);
    switch (kind) {
    case TILE_SCENERY::DESERT_STRAIGHT:
        dunes(k, 1);
        // Low drifts near the road.
        k.numbered("Dune", S::SPHERE, "duneSand", {-19, -1.2f, 6}, {14, 4, 10}, {0, 20, 0});
        k.numbered("Dune", S::SPHERE, "duneSand", {21, -1.0f, -14}, {12, 3.5f, 9}, {0, -30, 0});
        cacti(k, 1, 7);
        k.rock({-18, 0, 24}, 4.0f, 1);
        k.rock({24, 0, -6}, 5.0f, 2);
        // Table mountains in the haze.
        k.mesa({-95, 0, 0}, {46, 26, 40});
        k.mesa({120, 0, 10}, {20, 38, 18});
        break;
    case TILE_SCENERY::DESERT_CANYON:
        // Walls of layered rock close by the road, in buttresses of uneven depth and height.
        for (float side : {-1.0f, 1.0f})
            for (int b = 0; b < 4; ++b) {
                const std::uint32_t kk = (side < 0 ? 40u : 80u) + static_cast<std::uint32_t>(b) * 3;
                const float z = -22.5f + 15.0f * static_cast<float>(b);
                const float face = k.between(kk, 17, 24);
                const float height = k.between(kk + 1, 16, 26);
                const float x = side * (face + 8.0f);
                k.numbered(side < 0 ? "CanyonWallLeft" : "CanyonWallRight", S::BOX, "redRock",
                           {x, height / 2, z}, {16, height, 15.2f});
                k.numbered("CanyonBand", S::BOX, "darkRock", {x + side * 0.6f, height + 1.6f, z},
                           {14.8f, 3.2f, 14.6f});
                k.numbered("CanyonTop", S::BOX, "redRock", {x + side * 1.8f, height + 4.4f, z},
                           {12.4f, k.between(kk + 2, 1.5f, 4.5f), 14.0f});
                // Sand drifted against the foot of the wall.
                k.numbered("CanyonScree", S::WEDGE, "duneSand", {x - side * 9.2f, 0.8f, z},
                           {15.0f, 1.6f, 2.6f}, {0, side * -90.0f, 0});
            }
        k.rock({-16, 0, -12}, 5.0f, 3);
        k.rock({18, 0, 18}, 6.0f, 4);
        k.rock({-17, 0, 20}, 3.0f, 5);
        cacti(k, 2, 3);
        break;
    case TILE_SCENERY::DESERT_MESA:
        k.mesa({-70, 0, 0}, {40, 30, 50});
        k.mesa({80, 0, -10}, {50, 24, 40});
        dunes(k, 3);
        cacti(k, 3, 3);
        break;
    default:
        break;
    }
}

} // namespace content::visuals

#include "content/TileTemplates.h"

#include "content/Parts.h"
#include "content/RoadLayout.h"
#include "content/TileTriggers.h"

#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"
#include "game/Assets/Source/TileControl/Tiles/DesertTile.h"
#include "game/Assets/Source/TileControl/Tiles/GrassTile.h"
#include "game/Assets/Source/TileControl/Tiles/SpecificTile.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <array>
#include <string>
#include <string_view>

namespace content {

namespace {

using namespace road;
using Assets::Source::TileControl::Base::BaseTile;
using Assets::Source::TileControl::Components::TilesTrigger;
using S = PART_SHAPE;

constexpr float L = TILE_LENGTH;

enum class WORLD { CITY, DESERT, BRIDGE };

// ---- scenery, per tile ----

// World A, the city highway at dusk.
constexpr PartPlan HIGHWAY_STRAIGHT[] = {
    {"Tower_0", S::BOX, "towerLitWindows", {-30, 20, -10}, {16, 40, 16}},
    {"Tower_1", S::BOX, "towerLitWindows", {34, 14, 12}, {14, 28, 18}},
    {"Tower_2", S::BOX, "towerLitWindows", {-48, 30, 20}, {18, 60, 14}},
    {"Tower_3", S::BOX, "towerLitWindows", {52, 24, -18}, {20, 48, 20}},
    {"SignGantryPostLeft", S::BOX, "steel", {-9.2f, 3.75f, 20}, {0.3f, 7.5f, 0.3f}},
    {"SignGantryPostRight", S::BOX, "steel", {9.2f, 3.75f, 20}, {0.3f, 7.5f, 0.3f}},
    {"SignGantryBeam", S::BOX, "steel", {0, 7.3f, 20}, {18.7f, 0.4f, 0.4f}},
    {"SignBoard", S::BOX, "signGreen", {3.5f, 6.2f, 20}, {5, 1.8f, 0.15f}},
};
constexpr PartPlan HIGHWAY_OVERPASS[] = {
    {"OverpassDeck", S::BOX, "concrete", {0, 7.5f, 0}, {44, 1.2f, 10}},
    {"OverpassRailing", S::BOX, "concrete", {0, 8.6f, -4.8f}, {44, 1.0f, 0.3f}},
    {"OverpassPillarLeft", S::BOX, "concrete", {-11, 3.45f, 0}, {1.2f, 6.9f, 1.2f}},
    {"OverpassPillarRight", S::BOX, "concrete", {11, 3.45f, 0}, {1.2f, 6.9f, 1.2f}},
    {"Tower_0", S::BOX, "towerLitWindows", {-36, 26, 18}, {18, 52, 16}},
    {"Tower_1", S::BOX, "towerLitWindows", {40, 18, -14}, {16, 36, 20}},
};
constexpr PartPlan HIGHWAY_TUNNEL[] = {
    {"TunnelWallLeft", S::BOX, "concrete", {-9.5f, 3.5f, 0}, {1, 7, L}},
    {"TunnelWallRight", S::BOX, "concrete", {9.5f, 3.5f, 0}, {1, 7, L}},
    {"TunnelRoof", S::BOX, "concrete", {0, 7.3f, 0}, {20, 0.6f, L}},
    {"TunnelLights_0", S::BOX, "sodiumLamp", {0, 6.9f, -15}, {0.4f, 0.15f, 6}},
    {"TunnelLights_1", S::BOX, "sodiumLamp", {0, 6.9f, 15}, {0.4f, 0.15f, 6}},
    {"Tower_0", S::BOX, "towerLitWindows", {-30, 34, 0}, {20, 68, 20}},
};
constexpr PartPlan HIGHWAY_EXIT[] = {
    {"ExitRamp", S::WEDGE, "asphalt", {12, 1.5f, 10}, {5, 3, 40}},
    {"ExitSign", S::BOX, "signGreen", {9.5f, 5, -20}, {3, 1.5f, 0.15f}},
    {"Tower_0", S::BOX, "towerLitWindows", {40, 22, 0}, {22, 44, 22}},
};

// World B, the desert highway by day.
constexpr PartPlan DESERT_STRAIGHT[] = {
    {"Dune_0", S::SPHERE, "sand", {-28, -2, -10}, {30, 8, 24}},
    {"Dune_1", S::SPHERE, "sand", {30, -2, 15}, {26, 7, 30}},
    {"Cactus_0", S::CYLINDER, "cactus", {-14, 1.5f, 5}, {0.5f, 3, 0.5f}},
    {"CactusArm_0", S::CYLINDER, "cactus", {-13.6f, 2.0f, 5}, {0.3f, 1.2f, 0.3f}},
    {"Cactus_1", S::CYLINDER, "cactus", {16, 1.8f, -20}, {0.6f, 3.6f, 0.6f}},
    {"Rock_0", S::SPHERE, "redRock", {-18, 0.6f, 24}, {4, 2.4f, 3}},
    {"Rock_1", S::SPHERE, "redRock", {22, 0.8f, -4}, {5, 3, 4}},
};
constexpr PartPlan DESERT_CANYON[] = {
    {"CanyonWallLeft", S::BOX, "redRock", {-24, 10, 0}, {14, 20, L}},
    {"CanyonWallRight", S::BOX, "redRock", {26, 12, 0}, {14, 24, L}},
    {"Rock_0", S::SPHERE, "redRock", {-15, 1, -12}, {6, 3, 5}},
    {"Rock_1", S::SPHERE, "redRock", {16, 1.2f, 18}, {7, 3.5f, 6}},
};
constexpr PartPlan DESERT_MESA[] = {
    {"Mesa_0", S::BOX, "redRock", {-70, 15, 0}, {40, 30, 50}},
    {"Mesa_1", S::BOX, "redRock", {80, 12, -10}, {50, 24, 40}},
    {"Cactus_0", S::CYLINDER, "cactus", {14, 1.5f, 10}, {0.5f, 3, 0.5f}},
};

// World C, the island bridge.
constexpr PartPlan BRIDGE_SPAN[] = {
    {"PierLeft", S::CYLINDER, "bridgeDeck", {-6, -6.5f, 0}, {3, 11, 3}},
    {"PierRight", S::CYLINDER, "bridgeDeck", {6, -6.5f, 0}, {3, 11, 3}},
    {"Buoy_0", S::SPHERE, "buoyRed", {28, -11.6f, 10}, {1, 1, 1}},
    {"Buoy_1", S::SPHERE, "buoyRed", {-34, -11.6f, -20}, {1, 1, 1}},
};
constexpr PartPlan BRIDGE_PYLON[] = {
    {"PylonLeft", S::BOX, "bridgeDeck", {-11.5f, 14, 0}, {2, 52, 3}},
    {"PylonRight", S::BOX, "bridgeDeck", {11.5f, 14, 0}, {2, 52, 3}},
    {"PylonBeam", S::BOX, "bridgeDeck", {0, 38, 0}, {25, 2, 3}},
    {"StayCableLeft_0", S::CYLINDER, "cable", {-10.8f, 20, -15}, {0.15f, 40, 0.15f}, {-40, 0, 0}},
    {"StayCableLeft_1", S::CYLINDER, "cable", {-10.8f, 20, 15}, {0.15f, 40, 0.15f}, {40, 0, 0}},
    {"StayCableRight_0", S::CYLINDER, "cable", {10.8f, 20, -15}, {0.15f, 40, 0.15f}, {-40, 0, 0}},
    {"StayCableRight_1", S::CYLINDER, "cable", {10.8f, 20, 15}, {0.15f, 40, 0.15f}, {40, 0, 0}},
};
constexpr PartPlan BRIDGE_SUSPENSION[] = {
    {"MainCableLeft", S::CYLINDER, "cable", {-10.5f, 14, 0}, {0.4f, L, 0.4f}, {90, 0, 0}},
    {"MainCableRight", S::CYLINDER, "cable", {10.5f, 14, 0}, {0.4f, L, 0.4f}, {90, 0, 0}},
    {"HangerLeft_0", S::CYLINDER, "cable", {-10.5f, 7, -20}, {0.08f, 14, 0.08f}},
    {"HangerLeft_1", S::CYLINDER, "cable", {-10.5f, 7, 0}, {0.08f, 14, 0.08f}},
    {"HangerLeft_2", S::CYLINDER, "cable", {-10.5f, 7, 20}, {0.08f, 14, 0.08f}},
    {"HangerRight_0", S::CYLINDER, "cable", {10.5f, 7, -20}, {0.08f, 14, 0.08f}},
    {"HangerRight_1", S::CYLINDER, "cable", {10.5f, 7, 0}, {0.08f, 14, 0.08f}},
    {"HangerRight_2", S::CYLINDER, "cable", {10.5f, 7, 20}, {0.08f, 14, 0.08f}},
};
constexpr PartPlan BRIDGE_APPROACH[] = {
    {"PalmIsland", S::SPHERE, "sand", {70, -12, 0}, {40, 6, 40}},
    {"PalmTrunk_0", S::CYLINDER, "palmTrunk", {66, -6, 4}, {0.5f, 8, 0.5f}, {0, 0, 8}},
    {"PalmLeaves_0", S::SPHERE, "palmLeaves", {65.4f, -1.8f, 4}, {5, 1.2f, 5}},
    {"Coastline", S::BOX, "sand", {0, -11.5f, 400}, {800, 4, 60}},
};

// ---- what every tile of a world has ----

constexpr PartPlan CITY_SIDES[] = {
    {"BarrierLeft", S::BOX, "concrete", {-8.75f, 0.45f, 0}, {0.5f, 0.9f, L}},
    {"BarrierRight", S::BOX, "concrete", {8.75f, 0.45f, 0}, {0.5f, 0.9f, L}},
    {"LampPostLeft_0", S::CYLINDER, "steel", {-9.3f, 4.5f, -15}, {0.2f, 9, 0.2f}},
    {"LampHeadLeft_0", S::BOX, "sodiumLamp", {-8.0f, 8.8f, -15}, {2.4f, 0.2f, 0.4f}},
    {"LampPostLeft_1", S::CYLINDER, "steel", {-9.3f, 4.5f, 15}, {0.2f, 9, 0.2f}},
    {"LampHeadLeft_1", S::BOX, "sodiumLamp", {-8.0f, 8.8f, 15}, {2.4f, 0.2f, 0.4f}},
    {"LampPostRight_0", S::CYLINDER, "steel", {9.3f, 4.5f, -15}, {0.2f, 9, 0.2f}},
    {"LampHeadRight_0", S::BOX, "sodiumLamp", {8.0f, 8.8f, -15}, {2.4f, 0.2f, 0.4f}},
    {"LampPostRight_1", S::CYLINDER, "steel", {9.3f, 4.5f, 15}, {0.2f, 9, 0.2f}},
    {"LampHeadRight_1", S::BOX, "sodiumLamp", {8.0f, 8.8f, 15}, {2.4f, 0.2f, 0.4f}},
};
constexpr PartPlan DESERT_SIDES[] = {
    {"GuardRailLeft", S::BOX, "bleachedRail", {-8.6f, 0.6f, 0}, {0.15f, 0.35f, L}},
    {"GuardRailRight", S::BOX, "bleachedRail", {8.6f, 0.6f, 0}, {0.15f, 0.35f, L}},
    {"TelegraphPole_0", S::CYLINDER, "wood", {12, 4.5f, -15}, {0.25f, 9, 0.25f}},
    {"TelegraphArm_0", S::BOX, "wood", {12, 8.6f, -15}, {2, 0.12f, 0.12f}},
    {"TelegraphPole_1", S::CYLINDER, "wood", {12, 4.5f, 15}, {0.25f, 9, 0.25f}},
    {"TelegraphArm_1", S::BOX, "wood", {12, 8.6f, 15}, {2, 0.12f, 0.12f}},
    {"TelegraphWire_0", S::BOX, "wire", {11.1f, 8.2f, 0}, {0.03f, 0.03f, L}},
    {"TelegraphWire_1", S::BOX, "wire", {12.9f, 8.2f, 0}, {0.03f, 0.03f, L}},
};
constexpr PartPlan BRIDGE_SIDES[] = {
    {"Water", S::BOX, "water", {0, -12, 0}, {600, 0.2f, L}},
    {"DeckUnder", S::BOX, "bridgeDeck", {0, -0.9f, 0}, {21, 1.0f, L}},
    {"DeckEdgeLeft", S::BOX, "bridgeDeck", {-8.75f, -0.2f, 0}, {3.5f, 0.4f, L}},
    {"DeckEdgeRight", S::BOX, "bridgeDeck", {8.75f, -0.2f, 0}, {3.5f, 0.4f, L}},
    {"RailingLeft", S::BOX, "railing", {-10.3f, 0.55f, 0}, {0.1f, 1.1f, L}},
    {"RailingRight", S::BOX, "railing", {10.3f, 0.55f, 0}, {0.1f, 1.1f, L}},
};

struct TileInfo {
    const char* name;
    WORLD world;
    std::span<const PartPlan> scenery;
};

constexpr TileInfo TILES[] = {
    {"Tile_Highway_Straight", WORLD::CITY, HIGHWAY_STRAIGHT},
    {"Tile_Highway_Overpass", WORLD::CITY, HIGHWAY_OVERPASS},
    {"Tile_Highway_Tunnel", WORLD::CITY, HIGHWAY_TUNNEL},
    {"Tile_Highway_Exit", WORLD::CITY, HIGHWAY_EXIT},
    {"Tile_Desert_Straight", WORLD::DESERT, DESERT_STRAIGHT},
    {"Tile_Desert_Canyon", WORLD::DESERT, DESERT_CANYON},
    {"Tile_Desert_Mesa", WORLD::DESERT, DESERT_MESA},
    {"Tile_Bridge_Span", WORLD::BRIDGE, BRIDGE_SPAN},
    {"Tile_Bridge_Pylon", WORLD::BRIDGE, BRIDGE_PYLON},
    {"Tile_Bridge_Suspension", WORLD::BRIDGE, BRIDGE_SUSPENSION},
    {"Tile_Bridge_Approach", WORLD::BRIDGE, BRIDGE_APPROACH},
};

const TileInfo* tileInfo(std::string_view name) {
    for (const TileInfo& info : TILES)
        if (name == info.name) return &info;
    return nullptr;
}

// The road itself: asphalt, shoulders, edge lines and dashed lane lines (3 m dashes every 12 m).
void addRoad(engine::Transform* tile, WORLD world) {
    const char* asphalt = world == WORLD::DESERT ? "fadedAsphalt" : "asphalt";
    const PartPlan surface[] = {
        {"Road", S::BOX, asphalt, {0, -0.05f, 0}, {2 * HALF_WIDTH, 0.1f, L}},
        {"ShoulderLeft",
         S::BOX,
         world == WORLD::DESERT ? "sand" : "shoulder",
         {-HALF_WIDTH - 0.75f, -0.06f, 0},
         {1.5f, 0.1f, L}},
        {"ShoulderRight",
         S::BOX,
         world == WORLD::DESERT ? "sand" : "shoulder",
         {HALF_WIDTH + 0.75f, -0.06f, 0},
         {1.5f, 0.1f, L}},
        {"EdgeLineLeft", S::BOX, "lanePaint", {-HALF_WIDTH + 0.15f, 0.005f, 0}, {0.15f, 0.01f, L}},
        {"EdgeLineRight", S::BOX, "lanePaint", {HALF_WIDTH - 0.15f, 0.005f, 0}, {0.15f, 0.01f, L}},
    };
    addParts(tile, surface);
    for (int line = 1; line < LANE_COUNT; ++line) {
        const float x = -HALF_WIDTH + LANE_WIDTH * static_cast<float>(line);
        for (int dash = 0; dash < 5; ++dash) {
            const std::string name = "LaneDash_" + std::to_string(line) + "_" + std::to_string(dash);
            const float z = -L / 2 + 6.0f + 12.0f * static_cast<float>(dash);
            addPart(tile, {name.c_str(), S::BOX, "lanePaint", {x, 0.005f, z}, {0.15f, 0.01f, 3.0f}});
        }
    }
}

BaseTile* addTileComponent(engine::GameObject* tile, WORLD world) {
    using namespace Assets::Source::TileControl::Tiles;
    switch (world) {
    case WORLD::CITY:
        return tile->addComponent<GrassTile>();
    case WORLD::DESERT:
        return tile->addComponent<DesertTile>();
    case WORLD::BRIDGE:
        return tile->addComponent<SpecificTile>();
    }
    return nullptr;
}

} // namespace

void buildTileTemplate(engine::GameObject* tile) {
    const TileInfo* info = tileInfo(tile->name());
    if (!info) {
        engine::Log::error("No layout for road tile template '" + tile->name() + "'");
        return;
    }
    engine::Transform* root = tile->transform();
    BaseTile* component = addTileComponent(tile, info->world);
    component->tileConnectionPoint = addNode(root, "ConnectionPoint", {0, 0, L})->transform();
    component->edgePoint = addNode(root, "EdgePoint", {EDGE_X, 0, 0})->transform();

    // The gate: 2 m deep, so even at the top speed the car's box overlaps it for a few frames.
    engine::GameObject* gate = addNode(root, "Trigger", {0, 1.5f, TRIGGER_Z});
    auto* box = gate->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2 * HALF_WIDTH + 6.0f, 3.0f, 2.0f};
    gate->addComponent<TilesTrigger>()->rootGameObject = tile;
    addTileTriggers(root);

    addRoad(root, info->world);
    switch (info->world) {
    case WORLD::CITY:
        addParts(root, CITY_SIDES);
        break;
    case WORLD::DESERT:
        addParts(root, DESERT_SIDES);
        break;
    case WORLD::BRIDGE:
        addParts(root, BRIDGE_SIDES);
        break;
    }
    addParts(root, info->scenery);
}

} // namespace content

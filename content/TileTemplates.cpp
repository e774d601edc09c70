/*
 * Fills an empty template object with a road tile, chosen by looking up the object's name in a
 * constant table that gives its world and scenery. buildTileTemplate adds the tile component and
 * its reference points, then the gate, the road surface and the world's scenery, and merges the
 * static parts. The centre line comes last, in two versions that RoadMarkings holds.
 */
#include "content/TileTemplates.h"

#include "content/Parts.h"
#include "content/RoadLayout.h"
#include "content/TileTriggers.h"
#include "content/visuals/Scenery.h"
#include "content/visuals/StaticMerge.h"

#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"
#include "game/Assets/Source/TileControl/Tiles/DesertTile.h"
#include "game/Assets/Source/TileControl/Tiles/GrassTile.h"
#include "game/Assets/Source/TileControl/Tiles/SpecificTile.h"
#include "game/Laneweaver/RoadMarkings.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <string>
#include <string_view>

namespace content {

namespace {

using namespace road;
using Assets::Source::TileControl::Base::BaseTile;
using Assets::Source::TileControl::Components::TilesTrigger;
using visuals::TILE_SCENERY;
using S = PART_SHAPE;

constexpr float L = TILE_LENGTH;

enum class WORLD { CITY, DESERT, BRIDGE };

struct TileInfo {
    const char* name;
    WORLD world;
    TILE_SCENERY scenery;
};

// Names must match the ROAD_TILE rows in content/Templates.cpp exactly; a name not found here
// leaves its template with no parts at all.
constexpr TileInfo TILES[] = {
    {"Tile_Highway_Straight", WORLD::CITY, TILE_SCENERY::HIGHWAY_STRAIGHT},
    {"Tile_Highway_Overpass", WORLD::CITY, TILE_SCENERY::HIGHWAY_OVERPASS},
    {"Tile_Highway_Tunnel", WORLD::CITY, TILE_SCENERY::HIGHWAY_TUNNEL},
    {"Tile_Highway_Exit", WORLD::CITY, TILE_SCENERY::HIGHWAY_EXIT},
    {"Tile_Desert_Straight", WORLD::DESERT, TILE_SCENERY::DESERT_STRAIGHT},
    {"Tile_Desert_Canyon", WORLD::DESERT, TILE_SCENERY::DESERT_CANYON},
    {"Tile_Desert_Mesa", WORLD::DESERT, TILE_SCENERY::DESERT_MESA},
    {"Tile_Bridge_Span", WORLD::BRIDGE, TILE_SCENERY::BRIDGE_SPAN},
    {"Tile_Bridge_Pylon", WORLD::BRIDGE, TILE_SCENERY::BRIDGE_PYLON},
    {"Tile_Bridge_Suspension", WORLD::BRIDGE, TILE_SCENERY::BRIDGE_SUSPENSION},
    {"Tile_Bridge_Approach", WORLD::BRIDGE, TILE_SCENERY::BRIDGE_APPROACH},
};

const TileInfo* tileInfo(std::string_view name) {
    for (const TileInfo& info : TILES)
        if (name == info.name) return &info;
    return nullptr;
}

// Dashed lane lines: 3 m dashes every 12 m.
void addDashes(engine::Transform* parent, int line, float x, const char* paint) {
    for (int dash = 0; dash < 5; ++dash) {
        const std::string name = "LaneDash_" + std::to_string(line) + "_" + std::to_string(dash);
        // Dash centres fall at z = -24, -12, 0, 12 and 24. On a tile 60 m further on the first is
        // at 36, again 12 m after the last, so the pattern crosses the joint unbroken.
        const float z = -L / 2 + 6.0f + 12.0f * static_cast<float>(dash);
        addPart(parent, {name.c_str(), S::BOX, paint, {x, 0.005f, z}, {0.15f, 0.01f, 3.0f}});
    }
}

// The road itself: asphalt (lanes and hard shoulders), the verges, the edge lines of the lanes and
// the dashed lines between them. The centre line comes separately (addCentreLine): it depends on
// the road kind of the race.
void addRoad(engine::Transform* tile, WORLD world) {
    const bool desert = world == WORLD::DESERT;
    const char* paint = desert ? "fadedPaint" : "lanePaint";
    // The asphalt is 0.1 thick and centred at -0.05, so its top is y = 0. The verges lie 1 cm
    // lower and the paint rises 1 cm above, which keeps visible faces from sharing a plane. The
    // edge lines cover 5.25 to 5.45 m from the middle, just outside the lanes.
    const PartPlan surface[] = {
        {"Road", S::BOX, desert ? "fadedAsphalt" : "asphalt", {0, -0.05f, 0}, {2 * HALF_WIDTH, 0.1f, L}},
        {"ShoulderLeft",
         S::BOX,
         desert ? "sand" : "shoulder",
         {-HALF_WIDTH - 0.75f, -0.06f, 0},
         {1.5f, 0.1f, L}},
        {"ShoulderRight",
         S::BOX,
         desert ? "sand" : "shoulder",
         {HALF_WIDTH + 0.75f, -0.06f, 0},
         {1.5f, 0.1f, L}},
        {"EdgeLineLeft", S::BOX, paint, {-LANES_HALF_WIDTH - 0.1f, 0.005f, 0}, {0.2f, 0.01f, L}},
        {"EdgeLineRight", S::BOX, paint, {LANES_HALF_WIDTH + 0.1f, 0.005f, 0}, {0.2f, 0.01f, L}},
    };
    addParts(tile, surface);
    for (int line = 1; line < LANE_COUNT; ++line)
        if (line != ONCOMING_LANES)
            addDashes(tile, line, -LANES_HALF_WIDTH + LANE_WIDTH * static_cast<float>(line), paint);
}

// Both middle lines, each merged on its own so the tile can show one and hide the other.
void addCentreLine(engine::GameObject* tile, WORLD world) {
    engine::Transform* root = tile->transform();
    engine::GameObject* oneWay = addNode(root, "CentreLineOneWay", {0, 0, 0});
    addDashes(oneWay->transform(), ONCOMING_LANES, CENTRE_LINE_X,
              world == WORLD::DESERT ? "fadedPaint" : "lanePaint");
    engine::GameObject* twoWay = addNode(root, "CentreLineTwoWay", {CENTRE_LINE_X, 0, 0});
    // Offsets from the node at x = -1.75: the stripes are centred at -1.89 and -1.61, with 0.15 m
    // of road between them.
    const PartPlan lines[] = {
        {"CentreLineLeft", S::BOX, "centrePaint", {-0.14f, 0.005f, 0}, {0.13f, 0.01f, L}},
        {"CentreLineRight", S::BOX, "centrePaint", {0.14f, 0.005f, 0}, {0.13f, 0.01f, L}},
    };
    addParts(twoWay->transform(), lines);
    visuals::mergeStaticParts(*oneWay);
    visuals::mergeStaticParts(*twoWay);
    // Both versions mark the same x, so a new tile starts with just the dashed one showing.
    twoWay->setActive(false);
    auto* markings = tile->addComponent<Laneweaver::RoadMarkings>();
    markings->oneWayCentre = oneWay;
    markings->twoWayCentre = twoWay;
}

BaseTile* addTileComponent(engine::GameObject* tile, WORLD world) {
    using namespace Assets::Source::TileControl::Tiles;
    // A new WORLD value needs a case here, because buildTileTemplate uses the result without a
    // null test.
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
    // A tile with its origin at this point spans z = 30 to 90 in this tile's space, starting
    // exactly where this road ends.
    component->tileConnectionPoint = addNode(root, "ConnectionPoint", {0, 0, L})->transform();
    component->edgePoint = addNode(root, "EdgePoint", {EDGE_X, 0, 0})->transform();

    // The gate: 2 m deep, so even at the top speed the car's box overlaps it for a few frames.
    engine::GameObject* gate = addNode(root, "Trigger", {0, 1.5f, TRIGGER_Z});
    auto* box = gate->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // 20 m wide, so it reaches 3 m past the asphalt on each side and a car at the road's edge
    // still meets it. Centred at 1.5, it stands from y = 0 to 3.
    box->size = {2 * HALF_WIDTH + 6.0f, 3.0f, 2.0f};
    gate->addComponent<TilesTrigger>()->rootGameObject = tile;
    addTileTriggers(root);

    addRoad(root, info->world);
    switch (info->world) {
    case WORLD::CITY:
        visuals::addCityScenery(root, info->name, info->scenery);
        break;
    case WORLD::DESERT:
        visuals::addDesertScenery(root, info->name, info->scenery);
        break;
    case WORLD::BRIDGE:
        visuals::addBridgeScenery(root, info->name, info->scenery);
        break;
    }
    // The scenery stands still within its tile: one mesh per material, shared by the tile's copies.
    visuals::mergeStaticParts(*tile);
    // Must stay after the tile's merge: added earlier, both versions would be among the parts
    // merged and could not be shown or hidden separately.
    addCentreLine(tile, info->world);
}

} // namespace content

/*
 * Keeps a constant table of named templates and, for each runtime, an array of handles to the
 * objects made from it, matched by index. createTemplates hands each row without a live object to
 * makeTemplate, which creates a named object and passes it to the builder for its kind.
 * findTemplate looks a name up in the table and returns the object at the same index; it creates
 * nothing, so createTemplates has to run first. The remaining functions read constant data and
 * need no runtime.
 */
#include "content/Templates.h"

#include "content/CarTemplates.h"
#include "content/ControlSetTemplates.h"
#include "content/TileTemplates.h"
#include "content/TrafficTemplates.h"
#include "content/garage/GarageTemplates.h"

#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <array>
#include <vector>

namespace content {

namespace {

using Assets::Source::GarageSystem::Components::GaragePaint;

// Filler for rows that are not paints: makeTemplate reads paintColor for GARAGE_PAINT alone, so
// this white never reaches an object.
constexpr glm::vec4 NO_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

// Row order sets the creation order and the index into the handle array. Names must be unique,
// because lookups stop at the first match. A road tile's name is also the key to its layout in
// content/TileTemplates.cpp, so both tables have to change together.
constexpr TemplateInfo TEMPLATES[] = {
    // World A: the city highway.
    {"Tile_Highway_Straight", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Highway_Overpass", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Highway_Tunnel", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Highway_Exit", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    // World B: the desert.
    {"Tile_Desert_Straight", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Desert_Canyon", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Desert_Mesa", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    // World C: the bridge.
    {"Tile_Bridge_Span", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Bridge_Pylon", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Bridge_Suspension", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},
    {"Tile_Bridge_Approach", TEMPLATE_KIND::ROAD_TILE, NO_COLOR},

    {"Traffic_Hatchback", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Sedan", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Taxi", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Van", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Pickup", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Bus", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},
    {"Traffic_Truck", TEMPLATE_KIND::TRAFFIC_CAR, NO_COLOR},

    {"Car_Sparrow", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},
    {"Car_Marlin", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},
    {"Car_Vandal", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},
    {"Car_Kestrel", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},
    {"Car_Tempest", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},
    {"Car_Nightjar", TEMPLATE_KIND::GARAGE_CAR, NO_COLOR},

    {"Wheels_StockSteel", TEMPLATE_KIND::GARAGE_WHEEL, NO_COLOR},
    {"Wheels_RallyMesh", TEMPLATE_KIND::GARAGE_WHEEL, NO_COLOR},
    {"Wheels_Turbine", TEMPLATE_KIND::GARAGE_WHEEL, NO_COLOR},
    {"Wheels_SplitSpoke", TEMPLATE_KIND::GARAGE_WHEEL, NO_COLOR},
    {"Wheels_CarbonRace", TEMPLATE_KIND::GARAGE_WHEEL, NO_COLOR},

    {"Paint_PolarWhite", TEMPLATE_KIND::GARAGE_PAINT, {0.95f, 0.95f, 0.94f, 1.0f}},
    {"Paint_Graphite", TEMPLATE_KIND::GARAGE_PAINT, {0.20f, 0.21f, 0.23f, 1.0f}},
    {"Paint_Crimson", TEMPLATE_KIND::GARAGE_PAINT, {0.75f, 0.07f, 0.10f, 1.0f}},
    {"Paint_RacingYellow", TEMPLATE_KIND::GARAGE_PAINT, {1.00f, 0.80f, 0.05f, 1.0f}},
    {"Paint_DeepOcean", TEMPLATE_KIND::GARAGE_PAINT, {0.05f, 0.22f, 0.55f, 1.0f}},
    {"Paint_LimeRush", TEMPLATE_KIND::GARAGE_PAINT, {0.45f, 0.85f, 0.10f, 1.0f}},
    {"Paint_SunsetOrange", TEMPLATE_KIND::GARAGE_PAINT, {1.00f, 0.45f, 0.05f, 1.0f}},
    {"Paint_MidnightViolet", TEMPLATE_KIND::GARAGE_PAINT, {0.30f, 0.10f, 0.45f, 1.0f}},

    {"Controls_Accelerometer", TEMPLATE_KIND::CONTROL_SET, NO_COLOR},
    {"Controls_Buttons", TEMPLATE_KIND::CONTROL_SET, NO_COLOR},

    {"Ui_PaintSlotButton", TEMPLATE_KIND::INTERFACE, NO_COLOR},
    {"Ui_WheelSlotButton", TEMPLATE_KIND::INTERFACE, NO_COLOR},
    {"Ui_UpgradeButton", TEMPLATE_KIND::INTERFACE, NO_COLOR},
    {"Ui_PopUpAddCash", TEMPLATE_KIND::INTERFACE, NO_COLOR},
};

// Taken from the table, so the handle array grows with each new row.
constexpr std::size_t TEMPLATE_COUNT = std::size(TEMPLATES);

// The live template of each table entry, by index, in the current runtime (whose templates they are).
const Assets::Source::Utilities::RunWide<std::array<engine::Handle<engine::GameObject>, TEMPLATE_COUNT>>
    liveTemplateHandles;
std::array<engine::Handle<engine::GameObject>, TEMPLATE_COUNT>& liveTemplates() {
    return liveTemplateHandles.get();
}

engine::GameObject* makeTemplate(const TemplateInfo& info) {
    // The on-screen control sets are interface objects, laid out in the race screen's controls panel.
    const engine::TransformKind kind =
        info.kind == TEMPLATE_KIND::CONTROL_SET || info.kind == TEMPLATE_KIND::INTERFACE
            ? engine::TransformKind::RECT
            : engine::TransformKind::PLAIN;
    // The name must be set before a builder runs: buildTileTemplate reads it back from the object
    // to find the layout. The transform kind is likewise settled by this call.
    engine::GameObject* object = engine::GameObject::createTemplate(info.name, kind);
    switch (info.kind) {
    case TEMPLATE_KIND::ROAD_TILE:
        buildTileTemplate(object);
        break;
    case TEMPLATE_KIND::TRAFFIC_CAR:
        buildTrafficTemplate(object);
        break;
    case TEMPLATE_KIND::GARAGE_CAR:
        buildCarTemplate(object);
        break;
    case TEMPLATE_KIND::GARAGE_WHEEL:
        buildWheelTemplate(object);
        break;
    case TEMPLATE_KIND::CONTROL_SET:
        buildControlSetTemplate(object);
        break;
    case TEMPLATE_KIND::GARAGE_PAINT:
        object->addComponent<GaragePaint>()->paintColor = info.paintColor;
        break;
    case TEMPLATE_KIND::INTERFACE:
        garage::buildInterfaceTemplate(object);
        break;
    default:
        break;
    }
    // Returned even if a builder gave up. buildTileTemplate only logs when it does not know the
    // name, so the caller still stores a handle and does not try again while the object lives.
    return object;
}

} // namespace

std::span<const TemplateInfo> templateTable() {
    return TEMPLATES;
}

const TemplateInfo* templateInfo(std::string_view name) {
    // Bound by reference, so the address returned is that of the table row itself and stays valid
    // for the whole run; a copy would die with the loop.
    for (const TemplateInfo& info : TEMPLATES)
        if (name == info.name) return &info;
    return nullptr;
}

const char* describe(TEMPLATE_KIND kind) {
    switch (kind) {
    case TEMPLATE_KIND::ROAD_TILE:
        return "road tile template";
    case TEMPLATE_KIND::TRAFFIC_CAR:
        return "traffic car template";
    case TEMPLATE_KIND::GARAGE_CAR:
        return "garage car template";
    case TEMPLATE_KIND::GARAGE_WHEEL:
        return "garage wheel template";
    case TEMPLATE_KIND::GARAGE_PAINT:
        return "garage paint template";
    case TEMPLATE_KIND::CONTROL_SET:
        return "control set template";
    case TEMPLATE_KIND::INTERFACE:
        return "interface template";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind has no text here.
    return "template";
}

void createTemplates() {
    if (!engine::Runtime::exists()) {
        engine::Log::error("Templates need a running engine");
        return;
    }
    auto& handles = liveTemplates();
    // Each handle is tested on its own: if one template has died, a further call remakes that one
    // and leaves the others as they are.
    for (std::size_t i = 0; i < TEMPLATE_COUNT; ++i)
        if (!handles[i]) handles[i] = makeTemplate(TEMPLATES[i]);
}

engine::GameObject* findTemplate(std::string_view name) {
    const auto& handles = liveTemplates();
    // The table index is used directly on the handles, so a known name that has not been made yet
    // gives null, just as an unknown name does.
    for (std::size_t i = 0; i < TEMPLATE_COUNT; ++i)
        if (name == TEMPLATES[i].name) return handles[i].get();
    return nullptr;
}

} // namespace content

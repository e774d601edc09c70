#include "content/CarTemplates.h"

#include "content/CarAnimation.h"
#include "content/CarEffects.h"
#include "content/Parts.h"

#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/Vehicles/Components/CarLights.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <string>
#include <string_view>

namespace content {

namespace {

using Assets::Source::GarageSystem::Components::GarageCar;
using Assets::Source::GarageSystem::Components::GarageWheel;
using Assets::Source::GarageSystem::Components::WheelsAnchors;
using Assets::Source::Vehicles::Components::CarLights;
using S = PART_SHAPE;

// The models stand 0.075 m above their ground, the race's spawn height: the race places the car
// at that height and its tyres touch the road.
constexpr float GROUND = -0.075f;

enum class BODY { HATCHBACK, SEDAN, PICKUP, COUPE, SPORTS, SUPERCAR };

struct CarShape {
    const char* name;
    BODY body;
    float length, width, height; // outer box
    float wheelbase, track, wheelRadius;
    float hoodHeight;                // top of the lower body, from the ground
    float cabinLength, cabinOffsetZ; // glasshouse length and centre
};

constexpr CarShape CARS[] = {
    {"Car_Sparrow", BODY::HATCHBACK, 3.9f, 1.75f, 1.48f, 2.45f, 1.50f, 0.30f, 0.85f, 2.0f, -0.45f},
    {"Car_Marlin", BODY::SEDAN, 4.6f, 1.80f, 1.45f, 2.70f, 1.55f, 0.32f, 0.85f, 2.2f, -0.20f},
    {"Car_Vandal", BODY::PICKUP, 5.2f, 1.90f, 1.80f, 3.10f, 1.62f, 0.38f, 1.05f, 1.6f, 0.30f},
    {"Car_Kestrel", BODY::COUPE, 4.4f, 1.82f, 1.32f, 2.60f, 1.56f, 0.32f, 0.80f, 1.8f, -0.40f},
    {"Car_Tempest", BODY::SPORTS, 4.3f, 1.88f, 1.20f, 2.55f, 1.60f, 0.33f, 0.72f, 1.6f, -0.30f},
    {"Car_Nightjar", BODY::SUPERCAR, 4.5f, 1.98f, 1.12f, 2.65f, 1.66f, 0.34f, 0.66f, 1.5f, -0.10f},
};

const CarShape* carShape(std::string_view name) {
    for (const CarShape& shape : CARS)
        if (name == shape.name) return &shape;
    return nullptr;
}

// The body parts under "Body" (the node that tilts).
void addBody(engine::Transform* body, const CarShape& c, GarageCar& garage, CarLights& lights) {
    const float clearance = 0.16f;
    const float lowerH = c.hoodHeight - clearance;
    const float cabinH = c.height - c.hoodHeight;
    const float front = c.length / 2;
    const float lightY = GROUND + c.hoodHeight - 0.14f;

    garage.bodyMeshObject = addPart(
        body,
        {"BodyMesh", S::BOX, "paint", {0, GROUND + clearance + lowerH / 2, 0}, {c.width, lowerH, c.length}});
    const PartPlan parts[] = {
        {"Cabin",
         S::WEDGE,
         "glass",
         {0, GROUND + c.hoodHeight + cabinH / 2, c.cabinOffsetZ},
         {c.width * 0.86f, cabinH, c.cabinLength}},
        {"Roof",
         S::BOX,
         "paint",
         {0, GROUND + c.height - 0.04f, c.cabinOffsetZ - 0.1f},
         {c.width * 0.84f, 0.08f, c.cabinLength * 0.7f}},
        {"BumperFront", S::BOX, "trim", {0, GROUND + clearance + 0.14f, front}, {c.width, 0.26f, 0.12f}},
        {"BumperRear", S::BOX, "trim", {0, GROUND + clearance + 0.14f, -front}, {c.width, 0.26f, 0.12f}},
        {"HeadlightLeft",
         S::BOX,
         "headlight",
         {-c.width * 0.33f, lightY, front + 0.01f},
         {0.36f, 0.12f, 0.04f}},
        {"HeadlightRight",
         S::BOX,
         "headlight",
         {c.width * 0.33f, lightY, front + 0.01f},
         {0.36f, 0.12f, 0.04f}},
        {"TailLightLeft",
         S::BOX,
         "tailLight",
         {-c.width * 0.35f, lightY, -front - 0.01f},
         {0.32f, 0.12f, 0.04f}},
        {"TailLightRight",
         S::BOX,
         "tailLight",
         {c.width * 0.35f, lightY, -front - 0.01f},
         {0.32f, 0.12f, 0.04f}},
        {"TurnLightLeft", S::BOX, "turnLight", {-c.width * 0.46f, lightY, front}, {0.12f, 0.08f, 0.04f}},
        {"TurnLightRight", S::BOX, "turnLight", {c.width * 0.46f, lightY, front}, {0.12f, 0.08f, 0.04f}},
    };
    addParts(body, parts);

    // Bright red over the tail lights while braking; off until the car brakes.
    engine::GameObject* stop = addNode(body, "StopLights", {0, lightY, -front - 0.02f});
    addPart(stop->transform(),
            {"StopLightLeft", S::BOX, "stopLight", {-c.width * 0.35f, 0, 0}, {0.32f, 0.12f, 0.04f}});
    addPart(stop->transform(),
            {"StopLightRight", S::BOX, "stopLight", {c.width * 0.35f, 0, 0}, {0.32f, 0.12f, 0.04f}});
    stop->setActive(false);
    lights.carStopLights = stop;

    const float bedZ = -front + (c.length - c.cabinLength) * 0.3f;
    switch (c.body) {
    case BODY::PICKUP: {
        const PartPlan bed[] = {
            {"BedSideLeft",
             S::BOX,
             "paint",
             {-c.width / 2 + 0.05f, GROUND + c.hoodHeight + 0.2f, bedZ},
             {0.08f, 0.4f, c.length * 0.38f}},
            {"BedSideRight",
             S::BOX,
             "paint",
             {c.width / 2 - 0.05f, GROUND + c.hoodHeight + 0.2f, bedZ},
             {0.08f, 0.4f, c.length * 0.38f}},
            {"Tailgate",
             S::BOX,
             "paint",
             {0, GROUND + c.hoodHeight + 0.2f, -front + 0.05f},
             {c.width, 0.4f, 0.08f}},
        };
        addParts(body, bed);
        break;
    }
    case BODY::SPORTS:
    case BODY::SUPERCAR: {
        const PartPlan wing[] = {
            {"Spoiler",
             S::BOX,
             "paint",
             {0, GROUND + c.hoodHeight + 0.25f, -front + 0.25f},
             {c.width * 0.9f, 0.05f, 0.3f}},
            {"SpoilerStrutLeft",
             S::BOX,
             "trim",
             {-c.width * 0.3f, GROUND + c.hoodHeight + 0.12f, -front + 0.25f},
             {0.05f, 0.24f, 0.12f}},
            {"SpoilerStrutRight",
             S::BOX,
             "trim",
             {c.width * 0.3f, GROUND + c.hoodHeight + 0.12f, -front + 0.25f},
             {0.05f, 0.24f, 0.12f}},
        };
        addParts(body, wing);
        break;
    }
    default:
        break;
    }
}

engine::Transform* addAnchor(engine::Transform* car, const char* name, const CarShape& c, bool left,
                             bool frontAxle) {
    const glm::vec3 position{(left ? -0.5f : 0.5f) * c.track, GROUND + c.wheelRadius,
                             (frontAxle ? 0.5f : -0.5f) * c.wheelbase};
    // Right-hand wheels are mounted turned over, so their outer face points outwards.
    engine::GameObject* anchor = addNode(car, name, position, {0, 0, left ? 0.0f : 180.0f});
    anchor->transform()->setLocalScale(glm::vec3(c.wheelRadius));
    return anchor->transform();
}

// ---- wheel packs (radius 1, outer face toward -x) ----

enum class RIM { STEEL, MESH, TURBINE, SPLIT, CARBON };

struct WheelStyle {
    const char* name;
    RIM rim;
    float rimDiameter;
    int spokes;
};

constexpr WheelStyle WHEELS[] = {
    {"Wheels_StockSteel", RIM::STEEL, 1.30f, 0},  {"Wheels_RallyMesh", RIM::MESH, 1.36f, 10},
    {"Wheels_Turbine", RIM::TURBINE, 1.36f, 12},  {"Wheels_SplitSpoke", RIM::SPLIT, 1.40f, 10},
    {"Wheels_CarbonRace", RIM::CARBON, 1.50f, 6},
};

} // namespace

void buildCarTemplate(engine::GameObject* car) {
    auto* garage = car->addComponent<GarageCar>();
    const CarShape* shape = carShape(car->name());
    if (!shape) {
        engine::Log::error("No shape for car template '" + car->name() + "'");
        return;
    }
    const CarShape& c = *shape;
    engine::Transform* root = car->transform();
    // The first child: the first-person camera rides at the driver's eyes (left-hand drive).
    addNode(root, "FirstPersonCamera",
            {-0.36f, GROUND + c.hoodHeight + (c.height - c.hoodHeight) * 0.55f,
             c.cabinOffsetZ + c.cabinLength * 0.1f});
    auto* lights = car->addComponent<CarLights>();
    engine::GameObject* body = addNode(root, "Body", {0, 0, 0});
    garage->partsParentTransform = body->transform();
    addBody(body->transform(), c, *garage, *lights);
    garage->wheelsAnchors = WheelsAnchors(
        addAnchor(root, "WheelAnchorFL", c, true, true), addAnchor(root, "WheelAnchorFR", c, false, true),
        addAnchor(root, "WheelAnchorRL", c, true, false), addAnchor(root, "WheelAnchorRR", c, false, false));
    addPart(root,
            {"Shadow", S::DISC, "shadow", {0, GROUND + 0.01f, 0}, {c.width * 1.25f, 1, c.length * 1.1f}});
    // Where the skid marks and the speed trails go (the effects work puts its components there).
    addNode(root, "SkidMarkLeft", {-0.5f * c.track, GROUND + 0.02f, -0.5f * c.wheelbase});
    addNode(root, "SkidMarkRight", {0.5f * c.track, GROUND + 0.02f, -0.5f * c.wheelbase});
    addNode(root, "SpeedTrails", {0, GROUND + c.hoodHeight, -c.length / 2});

    auto* box = car->addComponent<engine::BoxCollider>();
    box->center = {0, GROUND + c.height / 2, 0};
    box->size = {c.width, c.height, c.length};
    car->addComponent<engine::RigidBody>();
    addCarEffects(car);
    addRideAnimation(car);
}

void buildWheelTemplate(engine::GameObject* wheel) {
    wheel->addComponent<GarageWheel>();
    const WheelStyle* style = nullptr;
    for (const WheelStyle& s : WHEELS)
        if (wheel->name() == s.name) style = &s;
    if (!style) {
        engine::Log::error("No style for wheel template '" + wheel->name() + "'");
        return;
    }
    engine::Transform* root = wheel->transform();
    const float tyreWidth = style->rim == RIM::CARBON ? 0.62f : 0.72f;
    // Cylinders stand along y; a quarter turn about z lays them along the axle (x).
    addPart(root, {"Tyre", S::CYLINDER, "tyre", {0, 0, 0}, {2, tyreWidth, 2}, {0, 0, 90}});
    addPart(root, {"Rim",
                   S::CYLINDER,
                   "rim",
                   {-0.02f, 0, 0},
                   {style->rimDiameter, tyreWidth + 0.02f, style->rimDiameter},
                   {0, 0, 90}});
    const float face = -tyreWidth / 2 - 0.02f;
    if (style->rim == RIM::STEEL)
        addPart(root, {"HubCap", S::CYLINDER, "chrome", {face, 0, 0}, {0.9f, 0.04f, 0.9f}, {0, 0, 90}});
    for (int k = 0; k < style->spokes; ++k) {
        float angle = 360.0f * static_cast<float>(k) / static_cast<float>(style->spokes);
        // Split spokes come in pairs a few degrees apart.
        if (style->rim == RIM::SPLIT) angle = 72.0f * static_cast<float>(k / 2) + (k % 2 ? 8.0f : 0.0f);
        const float twist = style->rim == RIM::TURBINE ? 25.0f : 0.0f;
        const float thickness = style->rim == RIM::MESH ? 0.05f : 0.12f;
        const std::string name = "Spoke_" + std::to_string(k);
        addPart(root, {name.c_str(),
                       S::BOX,
                       style->rim == RIM::CARBON ? "carbon" : "rim",
                       {face, 0, 0},
                       {0.04f, style->rimDiameter * 0.95f, thickness},
                       {angle, twist, 0}});
    }
    addPart(root, {"Hub", S::CYLINDER, "chrome", {face - 0.01f, 0, 0}, {0.3f, 0.06f, 0.3f}, {0, 0, 90}});
}

} // namespace content

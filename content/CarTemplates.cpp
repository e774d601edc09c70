#include "content/CarTemplates.h"

#include "content/CarAnimation.h"
#include "content/CarEffects.h"
#include "content/Parts.h"
#include "content/visuals/CarBodies.h"
#include "content/visuals/MaterialLibrary.h"

#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/Vehicles/Components/CarLights.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <string_view>

namespace content {

namespace {

using Assets::Source::GarageSystem::Components::GarageCar;
using Assets::Source::GarageSystem::Components::GarageWheel;
using Assets::Source::GarageSystem::Components::WheelsAnchors;
using Assets::Source::Vehicles::Components::CarLights;
using visuals::CarShape;
using S = PART_SHAPE;

// The models stand 0.075 m above their ground, the race's spawn height: the race places the car
// at that height and its tyres touch the road.
constexpr float GROUND = visuals::CAR_GROUND;

// The body parts under "Body" (the node that tilts).
void addBody(engine::Transform* body, const CarShape& c, GarageCar& garage, CarLights& lights) {
    garage.bodyMeshObject = addPart(body, visuals::bodyMeshPlan(c));
    visuals::addBodyParts(body, c);
    // Bright red over the tail lights while braking; off until the car brakes.
    engine::GameObject* stop =
        addNode(body, "StopLights", {0, visuals::tailLightY(c), -c.length / 2 - 0.02f});
    visuals::addStopLightParts(stop->transform(), c);
    stop->setActive(false);
    lights.carStopLights = stop;
}

// Every painted part of the model shares one paint of the model's own: the garage's colour
// applies to this model (its garage copy and its race copy) and to no other.
void paintOwnColour(engine::GameObject& car, const CarShape& c) {
    visuals::MaterialLibrary& library = visuals::MaterialLibrary::current();
    const auto& shared = library.material("paint");
    const auto& own = library.variant("paint", car.name());
    own->setColor(c.paint);
    for (auto* r : car.getComponentsInChildren<engine::render::MeshRenderer>(true))
        if (r->sharedMaterial == shared) r->sharedMaterial = own;
}

glm::vec3 firstPersonPoint(const CarShape& c) {
    const float windscreenFoot = c.cabinOffsetZ + c.cabinLength / 2 + c.windscreen;
    return {0.0f, GROUND + c.hoodHeight + FIRST_PERSON_OVER_BONNET, windscreenFoot + 0.1f};
}

engine::Transform* addAnchor(engine::Transform* car, const char* name, const CarShape& c, bool left,
                             bool frontAxle) {
    const glm::vec3 position{(left ? -0.5f : 0.5f) * visuals::trackOf(c), GROUND + c.wheelRadius,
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
    int arms;         // spokes from the hub out
    const char* face; // the rim's face behind the spokes
    const char* spoke;
};

constexpr WheelStyle WHEELS[] = {
    {"Wheels_StockSteel", RIM::STEEL, 1.30f, 0, "rim", "rim"},
    {"Wheels_RallyMesh", RIM::MESH, 1.36f, 12, "rimDark", "rim"},
    {"Wheels_Turbine", RIM::TURBINE, 1.36f, 12, "rimDark", "chrome"},
    {"Wheels_SplitSpoke", RIM::SPLIT, 1.40f, 10, "rimDark", "rim"},
    {"Wheels_CarbonRace", RIM::CARBON, 1.50f, 6, "rim", "carbon"},
};

void addSpokes(engine::Transform* root, const WheelStyle& style, float face) {
    const float reach = style.rimDiameter / 2 * 0.92f;
    for (int k = 0; k < style.arms; ++k) {
        float angle = 360.0f * static_cast<float>(k) / static_cast<float>(style.arms);
        // Split spokes come in pairs a few degrees apart.
        if (style.rim == RIM::SPLIT) angle = 72.0f * static_cast<float>(k / 2) + (k % 2 ? 9.0f : -9.0f);
        const float twist = style.rim == RIM::TURBINE ? 30.0f : 0.0f;
        const float thickness = style.rim == RIM::MESH ? 0.05f : style.rim == RIM::CARBON ? 0.2f : 0.11f;
        // An arm from the hub along the wheel's face; turning about x by `angle` takes +y to
        // (0, cos, sin).
        const float a = glm::radians(angle);
        const glm::vec3 centre{face, std::cos(a) * reach / 2, std::sin(a) * reach / 2};
        const std::string name = "Spoke_" + std::to_string(k);
        addPart(root,
                {name.c_str(), S::BOX, style.spoke, centre, {0.05f, reach, thickness}, {angle, twist, 0}});
    }
}

} // namespace

void buildCarTemplate(engine::GameObject* car) {
    auto* garage = car->addComponent<GarageCar>();
    const CarShape* shape = visuals::findCarShape(car->name());
    if (!shape) {
        engine::Log::error("No shape for car template '" + car->name() + "'");
        return;
    }
    const CarShape& c = *shape;
    engine::Transform* root = car->transform();
    // The first child: the first-person camera, a bonnet view. It stands in the middle just ahead
    // of the windscreen's foot, a little over the bonnet, so nothing of the car stands in front of
    // it or within the camera's near plane (inside the cabin it would see the inside of its dark
    // windows); the raised wheelie view above it clears the roof of every model.
    addNode(root, "FirstPersonCamera", firstPersonPoint(c));
    auto* lights = car->addComponent<CarLights>();
    engine::GameObject* body = addNode(root, "Body", {0, 0, 0});
    garage->partsParentTransform = body->transform();
    addBody(body->transform(), c, *garage, *lights);
    garage->wheelsAnchors = WheelsAnchors(
        addAnchor(root, "WheelAnchorFL", c, true, true), addAnchor(root, "WheelAnchorFR", c, false, true),
        addAnchor(root, "WheelAnchorRL", c, true, false), addAnchor(root, "WheelAnchorRR", c, false, false));
    // A contact shadow rather than the sun's: centred and long enough to show behind the car from
    // the chase view, where the car hides the rest of it.
    addPart(root, {"Shadow",
                   S::DISC,
                   visuals::SHADOW_MATERIAL,
                   {0, GROUND + 0.01f, 0},
                   {c.width * 1.45f, 1, c.length * 1.4f}});
    // Where the skid marks and the speed trails go (the effects work puts its components there).
    const float track = visuals::trackOf(c);
    addNode(root, "SkidMarkLeft", {-0.5f * track, GROUND + 0.02f, -0.5f * c.wheelbase});
    addNode(root, "SkidMarkRight", {0.5f * track, GROUND + 0.02f, -0.5f * c.wheelbase});
    addNode(root, "SpeedTrails", {0, GROUND + c.hoodHeight, -c.length / 2});
    paintOwnColour(*car, c);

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
    const float tyreWidth = style->rim == RIM::CARBON ? 0.62f : visuals::TYRE_WIDTH;
    // Cylinders stand along y; a quarter turn about z lays them along the axle (x). The rim stands a
    // little proud of the tyre's wall; spokes and hub stand on its face.
    addPart(root, {"Tyre", S::CYLINDER, "tyre", {0, 0, 0}, {2, tyreWidth, 2}, {0, 0, 90}});
    const float rimWidth = tyreWidth + 0.03f;
    addPart(root, {"Rim",
                   S::CYLINDER,
                   style->face,
                   {0, 0, 0},
                   {style->rimDiameter, rimWidth, style->rimDiameter},
                   {0, 0, 90}});
    const float face = -rimWidth / 2 - 0.02f;
    if (style->rim == RIM::STEEL)
        addPart(root,
                {"HubCap", S::CYLINDER, "chrome", {face + 0.01f, 0, 0}, {0.85f, 0.04f, 0.85f}, {0, 0, 90}});
    addSpokes(root, *style, face);
    addPart(root, {"Hub", S::CYLINDER, "chrome", {face - 0.02f, 0, 0}, {0.32f, 0.08f, 0.32f}, {0, 0, 90}});
}

} // namespace content

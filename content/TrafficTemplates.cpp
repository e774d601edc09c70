/*
 * Turns an empty, named template object into a complete traffic car. The name picks one row of
 * measures, and the builders turn that row into parts placed around the car's centre, with x to
 * the right, y up from the road and z forward. The TrafficCar component has to exist before the
 * lights, wheels and close-pass zone are built, because those builders store their nodes in its
 * fields. An unknown name is logged and leaves the object as it was.
 */
#include "content/TrafficTemplates.h"

#include "content/Parts.h"

#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Vehicles/Components/WheelObject.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Laneweaver/TrafficLivery.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <string>
#include <string_view>

namespace content {

namespace {

using Assets::Source::Game::Components::OvertakeTrigger;
using Assets::Source::Vehicles::Components::WheelObject;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;
using S = PART_SHAPE;

// Chooses the body builder and a few details such as the light height. Hatchback, sedan, taxi and
// pickup share the passenger-car builder through the default case, so a new kind without a case of
// its own also gets a car body.
enum class BODY { HATCHBACK, SEDAN, TAXI, VAN, PICKUP, BUS, TRUCK };

// One row of measures per model. The visible parts, the collider and the close-pass zone are all
// derived from the same row, so changing a measure here keeps them in step.
struct TrafficShape {
    const char* name;
    BODY body;
    float length, width, height; // outer box; the model stands on y = 0
    float wheelbase, track, wheelRadius;
    // On a van this is the top of the sloped nose, and the windscreen and side windows are placed
    // from it.
    float hoodHeight;                // top of the lower body
    // The length also sets the bus's window band and the van's side windows; on a truck the cargo
    // box gets what the cab leaves over.
    float cabinLength, cabinOffsetZ; // glasshouse (or the truck's cab) length and centre
    float cruisingSpeed;             // display units
    bool twinRearAxle;               // buses and trucks: a second rear axle
};

// The rows are filled by position, so each must keep the field order of TrafficShape: two swapped
// floats would still compile and quietly bend the model. The first entry must match the template's
// name exactly.
constexpr TrafficShape MODELS[] = {
    {"Traffic_Hatchback", BODY::HATCHBACK, 3.8f, 1.70f, 1.48f, 2.40f, 1.45f, 0.30f, 0.82f, 2.0f, -0.40f, 60,
     false},
    {"Traffic_Sedan", BODY::SEDAN, 4.6f, 1.80f, 1.45f, 2.70f, 1.55f, 0.32f, 0.82f, 2.2f, -0.20f, 64, false},
    {"Traffic_Taxi", BODY::TAXI, 4.6f, 1.80f, 1.45f, 2.70f, 1.55f, 0.32f, 0.82f, 2.2f, -0.20f, 62, false},
    {"Traffic_Van", BODY::VAN, 5.0f, 2.00f, 2.15f, 3.10f, 1.70f, 0.34f, 1.00f, 1.1f, 1.80f, 56, false},
    {"Traffic_Pickup", BODY::PICKUP, 5.3f, 1.95f, 1.85f, 3.20f, 1.65f, 0.38f, 1.05f, 1.6f, 0.40f, 58, false},
    {"Traffic_Bus", BODY::BUS, 11.0f, 2.50f, 3.10f, 5.80f, 2.10f, 0.50f, 0.95f, 10.4f, 0.00f, 50, false},
    {"Traffic_Truck", BODY::TRUCK, 8.6f, 2.45f, 3.50f, 5.20f, 2.00f, 0.52f, 1.30f, 2.1f, 3.10f, 48, true},
};

// Teal, sky blue, moss green, mustard, brick, plum, caramel: mid-tones that read against grey asphalt
// and sand, and none of them one of the player's paints.
constexpr glm::vec4 PALETTE[] = {
    {0.10f, 0.55f, 0.56f, 1.0f}, {0.25f, 0.52f, 0.84f, 1.0f}, {0.36f, 0.56f, 0.20f, 1.0f},
    {0.80f, 0.62f, 0.14f, 1.0f}, {0.68f, 0.28f, 0.18f, 1.0f}, {0.55f, 0.24f, 0.52f, 1.0f},
    {0.74f, 0.52f, 0.32f, 1.0f},
};
// Kept out of PALETTE so that no other model can be given the taxi's colour.
constexpr glm::vec4 TAXI_YELLOW{0.96f, 0.74f, 0.08f, 1.0f};

// Exact, case-sensitive match. The pointer refers to the constant table and stays valid for the
// whole run; it is null for an unknown name, which the caller has to check.
const TrafficShape* trafficShape(std::string_view name) {
    for (const TrafficShape& shape : MODELS)
        if (name == shape.name) return &shape;
    return nullptr;
}

// A passenger car's body: lower body, glasshouse, roof, bumpers, head and tail lights.
void addCarBody(engine::Transform* body, const TrafficShape& c) {
    // Height of the underside above the road. For the sedan the lower body is 0.82 - 0.18 = 0.64
    // high and centred at 0.50, so it spans 0.18 to 0.82, and the glasshouse fills the remaining
    // 0.63 up to 1.45.
    const float clearance = 0.18f;
    const float lowerH = c.hoodHeight - clearance;
    const float cabinH = c.height - c.hoodHeight;
    const PartPlan parts[] = {
        {"BodyMesh", S::BOX, "paint", {0, clearance + lowerH / 2, 0}, {c.width, lowerH, c.length}},
        {"Cabin",
         S::WEDGE,
         "glass",
         {0, c.hoodHeight + cabinH / 2, c.cabinOffsetZ},
         {c.width * 0.86f, cabinH, c.cabinLength}},
        {"Roof",
         S::BOX,
         "paint",
         {0, c.height - 0.04f, c.cabinOffsetZ - 0.1f},
         {c.width * 0.84f, 0.08f, c.cabinLength * 0.7f}},
    };
    addParts(body, parts);
    // The sign's centre is half its height above the roof, so it stands on the roof and rises 0.2
    // above the car's nominal height, outside the collider.
    if (c.body == BODY::TAXI)
        addPart(body,
                {"TaxiSign", S::BOX, "taxiSign", {0, c.height + 0.1f, c.cabinOffsetZ}, {0.7f, 0.2f, 0.3f}});
    if (c.body == BODY::PICKUP) {
        // Places the bed sides between tailgate and cabin. For the 5.3 long pickup this gives
        // -2.65 + 3.7 * 0.3 = -1.54; with a length of 2.01 the sides run from about -2.55 to
        // -0.53, just short of the cabin's back at -0.40.
        const float bedZ = -c.length / 2 + (c.length - c.cabinLength) * 0.3f;
        const PartPlan bed[] = {
            {"BedSideLeft",
             S::BOX,
             "paint",
             {-c.width / 2 + 0.05f, c.hoodHeight + 0.2f, bedZ},
             {0.08f, 0.4f, c.length * 0.38f}},
            {"BedSideRight",
             S::BOX,
             "paint",
             {c.width / 2 - 0.05f, c.hoodHeight + 0.2f, bedZ},
             {0.08f, 0.4f, c.length * 0.38f}},
            {"Tailgate",
             S::BOX,
             "paint",
             {0, c.hoodHeight + 0.2f, -c.length / 2 + 0.05f},
             {c.width, 0.4f, 0.08f}},
        };
        addParts(body, bed);
    }
}

// A van: one tall painted box with a sloped windscreen and a band of side windows at the front.
void addVanBody(engine::Transform* body, const TrafficShape& c) {
    const float clearance = 0.2f;
    const float boxH = c.height - clearance;
    // The box is 0.5 shorter than the van and moved back by half of that, so its tail stays at the
    // full length while the nose wedge fills the front: box from -2.5 to 2.0, nose from 2.0 to
    // 2.5. The side windows are one block right through the body, 0.01 proud on each side so that
    // the glass shows.
    const PartPlan parts[] = {
        {"BodyMesh", S::BOX, "paint", {0, clearance + boxH / 2, -0.25f}, {c.width, boxH, c.length - 0.5f}},
        // The wedge slopes toward -z; turned round, the nose falls away to the front.
        {"Nose",
         S::WEDGE,
         "paint",
         {0, clearance + (c.hoodHeight - clearance) / 2, c.length / 2 - 0.25f},
         {c.width, c.hoodHeight - clearance, 0.5f},
         {0, 180, 0}},
        {"Windscreen",
         S::BOX,
         "glass",
         {0, c.hoodHeight + (c.height - c.hoodHeight) * 0.45f, c.length / 2 - 0.49f},
         {c.width * 0.9f, (c.height - c.hoodHeight) * 0.75f, 0.04f}},
        {"SideWindows",
         S::BOX,
         "glass",
         {0, c.hoodHeight + 0.4f, c.cabinOffsetZ},
         {c.width + 0.02f, 0.55f, c.cabinLength}},
    };
    addParts(body, parts);
}

// A bus: a long painted box with a window band all along and a light roof.
void addBusBody(engine::Transform* body, const TrafficShape& c) {
    const float clearance = 0.3f;
    const float boxH = c.height - clearance;
    // The window band is a single block slightly wider than the body, which makes it visible on
    // both sides. It is shifted 0.2 forward and runs from -5.0 to 5.4, inside the body's ends at
    // 5.5 either way.
    const PartPlan parts[] = {
        {"BodyMesh", S::BOX, "paint", {0, clearance + boxH / 2, 0}, {c.width, boxH, c.length}},
        {"WindowBand",
         S::BOX,
         "glass",
         {0, c.height * 0.68f, 0.2f},
         {c.width + 0.02f, c.height * 0.32f, c.cabinLength}},
        {"Windscreen",
         S::BOX,
         "glass",
         {0, c.height * 0.6f, c.length / 2 + 0.01f},
         {c.width * 0.9f, c.height * 0.45f, 0.04f}},
        {"Roof", S::BOX, "trim", {0, c.height - 0.03f, 0}, {c.width * 0.96f, 0.06f, c.length * 0.96f}},
    };
    addParts(body, parts);
}

// A truck: a painted cab at the front and a tall cargo box behind it.
void addTruckBody(engine::Transform* body, const TrafficShape& c) {
    const float clearance = 0.35f;
    const float cabH = c.height * 0.8f - clearance;
    const float cabZ = c.length / 2 - c.cabinLength / 2;
    // The 0.3 is the gap between cab and cargo box. With a length of 8.6 and a cab of 2.1 the
    // cargo is 6.2 long, from -4.3 to 1.9, and the cab starts at 2.2.
    const float cargoLength = c.length - c.cabinLength - 0.3f;
    const PartPlan parts[] = {
        {"BodyMesh", S::BOX, "paint", {0, clearance + cabH / 2, cabZ}, {c.width, cabH, c.cabinLength}},
        {"Windscreen",
         S::BOX,
         "glass",
         {0, clearance + cabH * 0.72f, c.length / 2 + 0.01f},
         {c.width * 0.88f, cabH * 0.35f, 0.04f}},
        {"CargoBox",
         S::BOX,
         "cargo",
         {0, clearance + (c.height - clearance) / 2, -c.length / 2 + cargoLength / 2},
         {c.width, c.height - clearance, cargoLength}},
        {"Chassis", S::BOX, "trim", {0, clearance, -0.3f}, {c.width * 0.7f, 0.2f, c.length - 0.6f}},
    };
    addParts(body, parts);
}

// Bumpers, head and tail lights, and the switched lights: brake lights and the turn lights (a
// front and a rear lamp each side).
void addLights(engine::Transform* body, const TrafficShape& c, TrafficCar& traffic) {
    const float front = c.length / 2;
    const float bumperY = 0.3f;
    // Buses and trucks carry their lamps at a fixed low height; the others have them just below
    // the top of the lower body, at 0.68 for the sedan.
    const float lightY = c.body == BODY::BUS || c.body == BODY::TRUCK ? 0.75f : c.hoodHeight - 0.14f;
    const PartPlan parts[] = {
        {"BumperFront", S::BOX, "trim", {0, bumperY, front}, {c.width, 0.26f, 0.12f}},
        {"BumperRear", S::BOX, "trim", {0, bumperY, -front}, {c.width, 0.26f, 0.12f}},
        {"HeadlightLeft",
         S::BOX,
         "headlight",
         {-c.width * 0.33f, lightY, front + 0.01f},
         {0.34f, 0.12f, 0.04f}},
        {"HeadlightRight",
         S::BOX,
         "headlight",
         {c.width * 0.33f, lightY, front + 0.01f},
         {0.34f, 0.12f, 0.04f}},
        {"TailLightLeft",
         S::BOX,
         "tailLight",
         {-c.width * 0.36f, lightY, -front - 0.01f},
         {0.3f, 0.14f, 0.04f}},
        {"TailLightRight",
         S::BOX,
         "tailLight",
         {c.width * 0.36f, lightY, -front - 0.01f},
         {0.3f, 0.14f, 0.04f}},
    };
    addParts(body, parts);

    // Set slightly further back than the tail lights. The stop lamps have the same size and place
    // across the car, so when switched on they cover the tail lights by 0.01 instead of sharing a
    // surface with them.
    engine::GameObject* brake = addNode(body, "BrakeLights", {0, lightY, -front - 0.02f});
    addPart(brake->transform(),
            {"StopLightLeft", S::BOX, "stopLight", {-c.width * 0.36f, 0, 0}, {0.3f, 0.14f, 0.04f}});
    addPart(brake->transform(),
            {"StopLightRight", S::BOX, "stopLight", {c.width * 0.36f, 0, 0}, {0.3f, 0.14f, 0.04f}});
    brake->setActive(false);
    traffic.carBrakeLights = brake;

    // Builds one side's front and rear lamps under a single node, so that switching that node
    // switches both. The side is -1 for left and 1 for right; at 0.47 of the width the front lamp
    // sits just outside the headlight.
    auto turnLight = [&](const char* name, float side) {
        engine::GameObject* node = addNode(body, name, {side * c.width * 0.47f, lightY, 0});
        const std::string base(name);
        // The joined name is a temporary that lives until the end of this statement, so its
        // pointer is valid during the call but must not be kept beyond it.
        addPart(node->transform(),
                {(base + "Front").c_str(), S::BOX, "turnLight", {0, 0, front + 0.01f}, {0.1f, 0.08f, 0.04f}});
        addPart(
            node->transform(),
            {(base + "Rear").c_str(), S::BOX, "turnLight", {0, 0.1f, -front - 0.01f}, {0.1f, 0.08f, 0.04f}});
        node->setActive(false);
        return node;
    };
    traffic.carLeftTurnLight = turnLight("TurnLightLeft", -1.0f);
    traffic.carRightTurnLight = turnLight("TurnLightRight", 1.0f);
}

// A wheel: its anchor (scaled to the radius) and the spinning node with a tyre, a rim and a hub.
void addWheel(engine::Transform* root, const char* name, glm::vec3 position, float radius,
              TrafficCar& traffic) {
    // The anchor's scale makes one unit below it equal to the wheel radius, so the same part sizes
    // serve every model: a tyre 2 across is 0.64 on the sedan's 0.32 wheel.
    engine::GameObject* anchor = addNode(root, name, position);
    anchor->transform()->setLocalScale(glm::vec3(radius));
    engine::GameObject* wheel = addNode(anchor->transform(), "Wheel", {0, 0, 0});
    const float outward = position.x < 0 ? -1.0f : 1.0f;
    // The quarter turn about z lays the cylinders' axis across the car. Rim and hub are shifted
    // outward so that each shows in front of the last: in radius units the outer faces lie at 0.35
    // for the tyre, 0.38 for the rim and 0.40 for the hub.
    const PartPlan parts[] = {
        {"Tyre", S::CYLINDER, "tyre", {0, 0, 0}, {2, 0.7f, 2}, {0, 0, 90}},
        {"Rim", S::CYLINDER, "rim", {outward * 0.02f, 0, 0}, {1.3f, 0.72f, 1.3f}, {0, 0, 90}},
        {"Hub", S::CYLINDER, "chrome", {outward * 0.38f, 0, 0}, {0.5f, 0.04f, 0.5f}, {0, 0, 90}},
    };
    addParts(wheel->transform(), parts);
    auto* object = wheel->addComponent<WheelObject>();
    object->setRootTransform(anchor->transform());
    // Every wheel is built the same way round, so a positive spin rolls each one forward.
    object->inverseSpinDirection = true;
    traffic.wheels.emplace_back(object);
}

// Wheel centres lie one radius above the road, so the tyres just touch it.
void addWheels(engine::Transform* root, const TrafficShape& c, TrafficCar& traffic) {
    const float x = c.track / 2;
    const float front = c.wheelbase / 2;
    const float rear = -c.wheelbase / 2;
    addWheel(root, "WheelAnchorFL", {-x, c.wheelRadius, front}, c.wheelRadius, traffic);
    addWheel(root, "WheelAnchorFR", {x, c.wheelRadius, front}, c.wheelRadius, traffic);
    addWheel(root, "WheelAnchorRL", {-x, c.wheelRadius, rear}, c.wheelRadius, traffic);
    addWheel(root, "WheelAnchorRR", {x, c.wheelRadius, rear}, c.wheelRadius, traffic);
    if (!c.twinRearAxle) return;
    // An axle distance of 2.2 radii leaves a gap of 0.2 radius between the tyres. On the truck the
    // second axle comes to -2.6 - 1.144 = -3.744, and its tyres end at about -4.26, still within
    // the tail at -4.3.
    const float second = rear - c.wheelRadius * 2.2f;
    addWheel(root, "WheelAnchorRL2", {-x, c.wheelRadius, second}, c.wheelRadius, traffic);
    addWheel(root, "WheelAnchorRR2", {x, c.wheelRadius, second}, c.wheelRadius, traffic);
}

// The close-pass zone: wider than the car on both sides, with a rigid body of its own so that its
// contacts are its own and never the car's.
void addOvertakeZone(engine::Transform* root, const TrafficShape& c, TrafficCar& traffic) {
    engine::GameObject* zone = addNode(root, "OvertakeZone", {0, c.height / 2, 0});
    zone->setLayer(OvertakeTrigger::OVERTAKE_LAYER);
    auto* box = zone->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // The side and end margins count twice, once for each side: a sedan of 1.8 by 4.6 gets a zone
    // of 4.8 by 5.6. The height stays that of the car.
    box->size = {c.width + 2 * OVERTAKE_ZONE_SIDE, c.height, c.length + 2 * OVERTAKE_ZONE_END};
    auto* body = zone->addComponent<engine::RigidBody>();
    // Kinematic, so forces do not move the zone away from the car it hangs under.
    body->isKinematic = true;
    body->useGravity = false;
    zone->addComponent<OvertakeTrigger>();
    traffic.overtakeModule = zone;
}

} // namespace

// A view of the constant table, valid for the whole run. The taxi's yellow is not part of it.
std::span<const glm::vec4> trafficPalette() {
    return PALETTE;
}

// Expects a fresh template: a second call on the same object would add its components and parts
// again.
void buildTrafficTemplate(engine::GameObject* car) {
    const TrafficShape* shape = trafficShape(car->name());
    if (!shape) {
        engine::Log::error("No shape for traffic car template '" + car->name() + "'");
        return;
    }
    const TrafficShape& c = *shape;
    car->setTag(TrafficCar::TRAFFIC_TAG);
    car->setLayer(TrafficCar::TRAFFIC_LAYER);
    auto* traffic = car->addComponent<TrafficCar>();
    traffic->drivingSpeed = c.cruisingSpeed;
    traffic->isDrivingSpeedRandom = true;
    auto* box = car->addComponent<engine::BoxCollider>();
    // As a trigger the box reports overlaps without pushing anything. It follows the nominal
    // measures, so bumpers and lamps stick out of it by a few centimetres.
    box->isTrigger = true;
    box->center = {0, c.height / 2, 0};
    box->size = {c.width, c.height, c.length};
    // A trigger gets no support from the road, so with gravity on the car would sink through it.
    car->addComponent<engine::RigidBody>()->useGravity = false;

    engine::Transform* root = car->transform();
    // Placed at the root's origin, so measures from the row hold unchanged for the parts below it.
    // Wheels, shadow and close-pass zone hang from the root instead and would not follow a
    // movement of this node.
    engine::Transform* body = addNode(root, "Body", {0, 0, 0})->transform();
    switch (c.body) {
    case BODY::VAN:
        addVanBody(body, c);
        break;
    case BODY::BUS:
        addBusBody(body, c);
        break;
    case BODY::TRUCK:
        addTruckBody(body, c);
        break;
    default:
        addCarBody(body, c);
        break;
    }
    addLights(body, c, *traffic);
    addWheels(root, c, *traffic);
    // Raised 0.01 so that it does not flicker against the road surface, and larger than the car so
    // that its rim shows around it: 2.25 by 5.06 for the sedan.
    addPart(root, {"Shadow", S::DISC, "shadow", {0, 0.01f, 0}, {c.width * 1.25f, 1, c.length * 1.1f}});
    addOvertakeZone(root, c, *traffic);

    auto* livery = car->addComponent<Laneweaver::TrafficLivery>();
    if (c.body == BODY::TAXI)
        livery->palette = {TAXI_YELLOW};
    else
        livery->palette.assign(std::begin(PALETTE), std::end(PALETTE));
}

} // namespace content

/*
 * Turns a car model's sizes into lists of boxes and wedges and hangs them under the car's nodes. A
 * caller looks up a CarShape by name in the constant table, and frameOf derives the shared edges
 * and heights from it. The cabin, the nose and tail, and the type-specific builders then place
 * their parts from that frame. The body mesh and the stop lights are planned apart from the rest
 * but from the same frame, so their edges agree. Coordinates are metres in the car's own space:
 * right is +x, the nose +z, and z 0 is the middle of the length.
 */
#include "content/visuals/CarBodies.h"

#include "content/Parts.h"

#include <vector>

namespace content::visuals {

namespace {

using S = PART_SHAPE;
// Table heights count from the ground but parts are placed in model space, so a height taken from
// a CarShape needs G added once. The frame's bottom, top and cabinBottom already hold it; adding
// it again would sink a part by 7.5 cm.
constexpr float G = CAR_GROUND;

// name, body, length, width, height, wheelbase, wheel radius, hood height, cabin length and offset,
// windscreen, rear window, nose drop, paint
constexpr CarShape CARS[] = {
    {"Car_Sparrow",
     CAR_BODY::HATCHBACK,
     3.9f,
     1.75f,
     1.50f,
     2.45f,
     0.30f,
     0.90f,
     1.45f,
     -0.88f,
     0.80f,
     0.22f,
     0.10f,
     {0.96f, 0.74f, 0.08f, 1}},
    {"Car_Marlin",
     CAR_BODY::SEDAN,
     4.6f,
     1.80f,
     1.45f,
     2.70f,
     0.32f,
     0.86f,
     1.35f,
     -0.25f,
     0.75f,
     0.55f,
     0.08f,
     {0.10f, 0.30f, 0.70f, 1}},
    {"Car_Vandal",
     CAR_BODY::PICKUP,
     5.2f,
     1.90f,
     1.80f,
     3.10f,
     0.38f,
     1.06f,
     1.50f,
     0.20f,
     0.55f,
     0.0f,
     0.05f,
     {0.56f, 0.11f, 0.09f, 1}},
    {"Car_Kestrel",
     CAR_BODY::COUPE,
     4.4f,
     1.82f,
     1.32f,
     2.60f,
     0.32f,
     0.80f,
     0.95f,
     -0.30f,
     0.85f,
     1.05f,
     0.10f,
     {0.86f, 0.87f, 0.89f, 1}},
    {"Car_Tempest",
     CAR_BODY::SPORTS,
     4.3f,
     1.88f,
     1.20f,
     2.55f,
     0.33f,
     0.76f,
     0.85f,
     -0.35f,
     0.90f,
     0.80f,
     0.16f,
     {0.08f, 0.55f, 0.30f, 1}},
    {"Car_Nightjar",
     CAR_BODY::SUPERCAR,
     4.5f,
     1.98f,
     1.12f,
     2.65f,
     0.34f,
     0.72f,
     0.75f,
     -0.20f,
     1.10f,
     1.05f,
     0.22f,
     {0.96f, 0.42f, 0.04f, 1}},
};

// Edges that several builders share, so parts that meet there move together when a size changes.
// The fields have no defaults: one added here must be set in frameOf, or the builders read an
// indeterminate value.
struct Frame {
    float front, rear, bottom, top; // the lower body's ends and heights
    float cabinWidth, cabinBottom, cabinHeight, cabinFront, cabinBack;
    float tyreWidth, track;
};

Frame frameOf(const CarShape& c) {
    Frame f;
    f.front = c.length / 2;
    f.rear = -c.length / 2;
    // Just under one wheel radius above the ground: the Sparrow's 0.30 m wheels give -0.075 +
    // 0.285 = 0.21.
    f.bottom = G + c.wheelRadius * 0.95f;
    // The lower body is a flat-topped box, so it stops at the nose's height and the bonnet wedge
    // makes up the drop. For the Sparrow, -0.075 + 0.90 - 0.10 = 0.725.
    f.top = G + c.hoodHeight - c.noseDrop;
    const bool low = c.body == CAR_BODY::SPORTS || c.body == CAR_BODY::SUPERCAR;
    f.cabinWidth = c.width * (low ? 0.80f : c.body == CAR_BODY::PICKUP ? 0.90f : 0.84f);
    f.cabinBottom = G + c.hoodHeight;
    f.cabinHeight = c.height - c.hoodHeight;
    // The roof's ends, without the glass that slopes away from them. The Sparrow's offset of -0.88
    // and length of 1.45 give a front at -0.155 and a back at -1.605.
    f.cabinFront = c.cabinOffsetZ + c.cabinLength / 2;
    f.cabinBack = c.cabinOffsetZ - c.cabinLength / 2;
    f.tyreWidth = TYRE_WIDTH * c.wheelRadius;
    f.track = trackOf(c);
    return f;
}

void add(engine::Transform* parent, std::vector<PartPlan>& plans) {
    addParts(parent, plans);
    plans.clear();
}

void addCabin(std::vector<PartPlan>& p, const CarShape& c, const Frame& f) {
    const float y = f.cabinBottom + f.cabinHeight / 2;
    const float cw = f.cabinWidth;
    p.push_back({"Cabin", S::BOX, "paint", {0, y, c.cabinOffsetZ}, {cw, f.cabinHeight, c.cabinLength}});
    p.push_back({"Windscreen",
                 S::WEDGE,
                 "glass",
                 {0, y, f.cabinFront + c.windscreen / 2},
                 {cw, f.cabinHeight, c.windscreen}});
    // A rear window length of 0, as on the Vandal, means upright glass: a wedge would have no
    // depth, so a thin pane is set in the back wall instead. Otherwise the windscreen's wedge is
    // turned by 180 degrees to slope toward the tail.
    if (c.rearWindow > 0)
        p.push_back({"RearWindow",
                     S::WEDGE,
                     "glass",
                     {0, y, f.cabinBack - c.rearWindow / 2},
                     {cw, f.cabinHeight, c.rearWindow},
                     {0, 180, 0}});
    else
        p.push_back({"RearWindow",
                     S::BOX,
                     "glass",
                     {0, f.cabinBottom + f.cabinHeight * 0.55f, f.cabinBack - 0.01f},
                     {cw * 0.8f, f.cabinHeight * 0.5f, 0.03f}});
    const float sideY = f.cabinBottom + f.cabinHeight * 0.47f;
    const glm::vec3 side{0.03f, f.cabinHeight * 0.62f, c.cabinLength * 0.92f};
    // The panes are 3 cm thick with their centres 5 mm outside the wall, so they sink in 1 cm and
    // stand out 2 cm. A pane level with the wall would flicker against the paint.
    p.push_back({"SideWindowLeft", S::BOX, "glass", {-cw / 2 - 0.005f, sideY, c.cabinOffsetZ}, side});
    p.push_back({"SideWindowRight", S::BOX, "glass", {cw / 2 + 0.005f, sideY, c.cabinOffsetZ}, side});
    const float mirrorZ = f.cabinFront + c.windscreen * 0.7f;
    const glm::vec3 mirror{0.10f, 0.08f, 0.14f};
    p.push_back({"MirrorLeft", S::BOX, "paint", {-cw / 2 - 0.06f, f.cabinBottom + 0.10f, mirrorZ}, mirror});
    p.push_back({"MirrorRight", S::BOX, "paint", {cw / 2 + 0.06f, f.cabinBottom + 0.10f, mirrorZ}, mirror});
}

void addNoseAndTail(std::vector<PartPlan>& p, const CarShape& c, const Frame& f) {
    const float w = c.width;
    // Without a drop the wedge would have no height, so it is left out. The Sparrow's bonnet runs
    // from -0.155 + 0.80 = 0.645 to the front at 1.95, and its top edge is at cabinBottom.
    if (c.noseDrop > 0) {
        const float from = f.cabinFront + c.windscreen;
        const float length = f.front - from;
        p.push_back({"Bonnet",
                     S::WEDGE,
                     "paint",
                     {0, f.top + c.noseDrop / 2, from + length / 2},
                     {w, c.noseDrop, length}});
    }
    // The bumpers reach from 2 cm below the body's lower edge to 20 cm above it. They stand 4 cm
    // out at each end, so the finished car is 8 cm longer than c.length.
    const float bumperY = f.bottom + 0.09f;
    p.push_back({"BumperFront", S::BOX, "trim", {0, bumperY, f.front - 0.04f}, {w - 0.02f, 0.22f, 0.16f}});
    p.push_back({"BumperRear", S::BOX, "trim", {0, bumperY, f.rear + 0.04f}, {w - 0.02f, 0.22f, 0.16f}});
    const float faceH = f.top - f.bottom;
    p.push_back({"Grille",
                 S::BOX,
                 "trim",
                 {0, f.bottom + faceH * 0.55f, f.front + 0.01f},
                 {w * 0.42f, faceH * 0.3f, 0.04f}});
    const bool slim = c.body == CAR_BODY::SUPERCAR || c.body == CAR_BODY::SPORTS;
    const float lampY = f.top - (slim ? 0.07f : 0.10f);
    const glm::vec3 lamp{w * 0.2f, slim ? 0.07f : 0.11f, 0.04f};
    // Each headlight spans 0.21 to 0.41 of the width from the centre line, so its inner edge is in
    // line with the end of the grille, which is 0.42 wide in all.
    p.push_back({"HeadlightLeft", S::BOX, "headlight", {-w * 0.31f, lampY, f.front + 0.01f}, lamp});
    p.push_back({"HeadlightRight", S::BOX, "headlight", {w * 0.31f, lampY, f.front + 0.01f}, lamp});
    const glm::vec3 turn{0.09f, lamp.y, 0.04f};
    p.push_back({"TurnLightLeft", S::BOX, "turnLight", {-w / 2 + 0.07f, lampY, f.front}, turn});
    p.push_back({"TurnLightRight", S::BOX, "turnLight", {w / 2 - 0.07f, lampY, f.front}, turn});
    // The rear: a wide red band each side (the stop lights cover it while braking), amber outboard.
    const float tailY = tailLightY(c);
    // Centre of a lamp 0.24 w wide whose outer edge is 8 cm in from the body's side. The amber
    // light fills the strip from 8 cm to 1 cm, so the two meet without overlap. addStopLightParts
    // repeats this sum; change both together.
    const float tailX = w / 2 - 0.08f - w * 0.12f;
    const glm::vec3 tail{w * 0.24f, 0.13f, 0.04f};
    p.push_back({"TailLightLeft", S::BOX, "tailLight", {-tailX, tailY, f.rear - 0.01f}, tail});
    p.push_back({"TailLightRight", S::BOX, "tailLight", {tailX, tailY, f.rear - 0.01f}, tail});
    const glm::vec3 rearTurn{0.07f, 0.13f, 0.04f};
    p.push_back(
        {"TurnLightRearLeft", S::BOX, "turnLight", {-w / 2 + 0.045f, tailY, f.rear - 0.01f}, rearTurn});
    p.push_back(
        {"TurnLightRearRight", S::BOX, "turnLight", {w / 2 - 0.045f, tailY, f.rear - 0.01f}, rearTurn});
    p.push_back(
        {"Plate", S::BOX, "plate", {0, f.bottom + faceH * 0.45f, f.rear - 0.01f}, {0.46f, 0.11f, 0.02f}});
    // Sills between the wheels, set in so the tyres stand free: the dark underside grounds the car.
    const float sillW = f.track - f.tyreWidth - 0.06f;
    // The sills start 10 cm above the ground and reach 2 cm into the body, so no gap shows between
    // them. Their width leaves 3 cm to the inner face of each tyre.
    const float sillBottom = G + 0.10f;
    p.push_back({"Sills",
                 S::BOX,
                 "trim",
                 {0, (sillBottom + f.bottom + 0.02f) / 2, 0},
                 {sillW, f.bottom + 0.02f - sillBottom, c.length * 0.8f}});
}

void addTypeParts(std::vector<PartPlan>& p, const CarShape& c, const Frame& f) {
    const float w = c.width;
    switch (c.body) {
    case CAR_BODY::PICKUP: {
        // The bed takes all the length behind the cabin: on the Vandal from -0.55 back to -2.6, so
        // 2.05 long. Its sides are 8 cm thick and flush with the body, which is why the floor is
        // 16 cm narrower than the car.
        const float bedLength = f.cabinBack - f.rear;
        const float bedZ = f.rear + bedLength / 2;
        p.push_back(
            {"BedFloor", S::BOX, "trim", {0, f.top + 0.02f, bedZ}, {w - 0.16f, 0.04f, bedLength - 0.1f}});
        p.push_back({"BedSideLeft",
                     S::BOX,
                     "paint",
                     {-w / 2 + 0.04f, f.top + 0.21f, bedZ},
                     {0.08f, 0.42f, bedLength}});
        p.push_back({"BedSideRight",
                     S::BOX,
                     "paint",
                     {w / 2 - 0.04f, f.top + 0.21f, bedZ},
                     {0.08f, 0.42f, bedLength}});
        p.push_back({"Tailgate", S::BOX, "paint", {0, f.top + 0.21f, f.rear + 0.04f}, {w, 0.42f, 0.08f}});
        const float barZ = f.cabinBack - 0.18f;
        p.push_back(
            {"RollBarLeft", S::BOX, "trim", {-w / 2 + 0.14f, f.top + 0.31f, barZ}, {0.07f, 0.62f, 0.07f}});
        p.push_back(
            {"RollBarRight", S::BOX, "trim", {w / 2 - 0.14f, f.top + 0.31f, barZ}, {0.07f, 0.62f, 0.07f}});
        // The posts' centres are w - 0.28 apart and each is 7 cm thick, so w - 0.21 ends the bar
        // level with their outer faces.
        p.push_back({"RollBarTop", S::BOX, "trim", {0, f.top + 0.62f, barZ}, {w - 0.21f, 0.07f, 0.07f}});
        break;
    }
    case CAR_BODY::SPORTS:
    case CAR_BODY::SUPERCAR: {
        const bool super = c.body == CAR_BODY::SUPERCAR;
        // The deck fills what the sloping rear glass leaves free: on the Tempest from -0.775 -
        // 0.80 = -1.575 to the tail at -2.15. A longer rearWindow shortens it, and the two must
        // leave some length over.
        const float deckFrom = f.cabinBack - c.rearWindow;
        const float deckLength = deckFrom - f.rear;
        p.push_back({"RearDeck",
                     S::WEDGE,
                     "paint",
                     {0, f.top + c.noseDrop * 0.3f, f.rear + deckLength / 2},
                     {w, c.noseDrop * 0.6f, deckLength},
                     {0, 180, 0}});
        // The struts take their height and centre from wingY, so they reach from the body's top to
        // the wing at either height.
        const float wingY = f.top + (super ? 0.24f : 0.30f);
        const float wingZ = f.rear + 0.24f;
        p.push_back({"Spoiler", S::BOX, "paint", {0, wingY, wingZ}, {w * 0.92f, 0.05f, 0.32f}});
        p.push_back({"SpoilerStrutLeft",
                     S::BOX,
                     "trim",
                     {-w * 0.3f, (f.top + wingY) / 2, wingZ},
                     {0.05f, wingY - f.top, 0.12f}});
        p.push_back({"SpoilerStrutRight",
                     S::BOX,
                     "trim",
                     {w * 0.3f, (f.top + wingY) / 2, wingZ},
                     {0.05f, wingY - f.top, 0.12f}});
        if (super) {
            const float intakeY = f.bottom + (f.top - f.bottom) * 0.55f;
            const glm::vec3 intake{0.03f, (f.top - f.bottom) * 0.5f, 0.7f};
            p.push_back(
                {"IntakeLeft", S::BOX, "trim", {-w / 2 - 0.005f, intakeY, f.cabinBack - 0.25f}, intake});
            p.push_back(
                {"IntakeRight", S::BOX, "trim", {w / 2 + 0.005f, intakeY, f.cabinBack - 0.25f}, intake});
            for (int k = 0; k < 3; ++k) {
                const char* names[] = {"Louvre_0", "Louvre_1", "Louvre_2"};
                p.push_back({names[k],
                             S::BOX,
                             "trim",
                             {0, f.top + c.noseDrop * 0.45f + 0.01f,
                              deckFrom - 0.18f - 0.16f * static_cast<float>(k)},
                             {w * 0.5f, 0.03f, 0.07f}});
            }
        } else {
            const float from = f.cabinFront + c.windscreen;
            p.push_back({"HoodScoop",
                         S::BOX,
                         "trim",
                         {0, f.top + c.noseDrop * 0.8f, from + 0.35f},
                         {0.5f, 0.07f, 0.4f}});
        }
        break;
    }
    case CAR_BODY::HATCHBACK:
        // The lip starts 3 cm ahead of the roof's back edge, just where the high stop light ends,
        // and hangs 19 cm out behind it.
        p.push_back({"RoofSpoiler",
                     S::BOX,
                     "paint",
                     {0, G + c.height - 0.02f, f.cabinBack - 0.08f},
                     {f.cabinWidth, 0.05f, 0.22f}});
        break;
    // These two are complete with the common parts; their look comes from the table's proportions
    // alone.
    case CAR_BODY::SEDAN:
    case CAR_BODY::COUPE:
        break;
    }
}

} // namespace

// Matches the whole name, case included, and returns null for an unknown one. The pointer leads
// into the constant table, so it stays valid for the whole run and must not be freed.
const CarShape* findCarShape(std::string_view name) {
    for (const CarShape& shape : CARS)
        if (name == shape.name) return &shape;
    return nullptr;
}

// Adding one tyre width gives the distance over the outer faces, width + 0.08. The Sparrow's track
// is 1.75 - 0.216 + 0.08 = 1.614.
float trackOf(const CarShape& c) {
    return c.width - TYRE_WIDTH * c.wheelRadius + 0.08f;
}

// Equals the frame's top less 11 cm, worked out here so that callers need no frame. If the formula
// for top changes, this must follow.
float tailLightY(const CarShape& c) {
    return G + c.hoodHeight - c.noseDrop - 0.11f;
}

PartPlan bodyMeshPlan(const CarShape& c) {
    const Frame f = frameOf(c);
    return {
        "BodyMesh", S::BOX, "paint", {0, (f.bottom + f.top) / 2, 0}, {c.width, f.top - f.bottom, c.length}};
}

void addBodyParts(engine::Transform* body, const CarShape& c) {
    const Frame f = frameOf(c);
    std::vector<PartPlan> plans;
    addCabin(plans, c, f);
    addNoseAndTail(plans, c, f);
    addTypeParts(plans, c, f);
    add(body, plans);
}

// The lamps are 2 cm wider and higher than the tail lights and sit 1 cm further back, so they hide
// them fully when shown.
void addStopLightParts(engine::Transform* stopLights, const CarShape& c) {
    const Frame f = frameOf(c);
    // Positions are worked out in the car's space, then the node's own offset is taken off. The
    // node must therefore be in its place before this call; moving it later moves the lamps with
    // it.
    const glm::vec3 origin = stopLights->localPosition();
    const float tailX = c.width / 2 - 0.08f - c.width * 0.12f;
    const glm::vec3 lamp{c.width * 0.24f + 0.02f, 0.15f, 0.04f};
    auto local = [&](glm::vec3 p) { return p - origin; };
    const PartPlan plans[] = {
        {"StopLightLeft", S::BOX, "stopLight", local({-tailX, tailLightY(c), f.rear - 0.02f}), lamp},
        {"StopLightRight", S::BOX, "stopLight", local({tailX, tailLightY(c), f.rear - 0.02f}), lamp},
        {"StopLightHigh",
         S::BOX,
         "stopLight",
         local({0, G + c.height + 0.015f, f.cabinBack + 0.06f}),
         {0.42f, 0.04f, 0.06f}},
    };
    addParts(stopLights, plans);
}

} // namespace content::visuals

#pragma once
// The shapes of the garage's car models and the parts that make their look: a painted lower body
// with a bonnet that falls to the nose, a painted cabin with dark windows (windscreen, side and
// rear glass), bumpers, grille, sills, mirrors, head, tail and turn lights, and what sets each
// type apart (a hatch, a boot, a fastback, a pickup's bed and roll bar, a sports car's wing, a
// supercar's low glasshouse, intakes and louvres).
//
// Heights are from the ground; the model's ground lies at GROUND in its own space.
#include "content/Parts.h"

#include "engine/core/Transform.h"

#include <string_view>

namespace content::visuals {

inline constexpr float CAR_GROUND = -0.075f;

enum class CAR_BODY { HATCHBACK, SEDAN, PICKUP, COUPE, SPORTS, SUPERCAR };

struct CarShape {
    const char* name;
    CAR_BODY body;
    float length, width, height;     // outer box
    float wheelbase, wheelRadius;    // the axles' distance; the tyres' radius
    float hoodHeight;                // top of the lower body where it meets the windscreen
    float cabinLength, cabinOffsetZ; // the roof's length and centre
    float windscreen, rearWindow;    // how far the front and rear glass reach, along the car
    float noseDrop;                  // how much lower the body is at its nose than at the windscreen
    glm::vec4 paint;                 // the model's own paint until the player paints it
};

const CarShape* findCarShape(std::string_view name);

// Width of the tyres (the wheel packs are one unit of radius; their tyre is this wide per unit).
inline constexpr float TYRE_WIDTH = 0.72f;
// Distance between the left and right wheels' centres: the tyres stand 4 cm proud of the body's
// sides.
float trackOf(const CarShape& c);
// Height of the tail light band and of the stop lights over it.
float tailLightY(const CarShape& c);

// The painted lower body, the part the garage paints ("BodyMesh").
PartPlan bodyMeshPlan(const CarShape& c);
// Everything of the body's look except the body mesh and the stop lights, under `body`.
void addBodyParts(engine::Transform* body, const CarShape& c);
// The lamps under the car's stop-light node (standing at the rear, at tailLightY): they cover the
// tail lights with bright red, and a third one sits at the top of the rear glass.
void addStopLightParts(engine::Transform* stopLights, const CarShape& c);

} // namespace content::visuals

#pragma once
// The effects and sound sources every car model carries into the race:
// - a skid mark on each rear wheel ("SkidMarkLeft", "SkidMarkRight": SkidMarksObject with its
//   line, drawn in the node's own space, trailing backwards over the road; it shows from a
//   sideways speed of 3 m/s, which hard steering reaches on every car and light steering on none);
// - the speed trails ("SpeedTrails": SpeedTrailObejct with three lines, two from the rear corners
//   and one from the top of the tail);
// - the speed-effect particles ("SpeedEffect": streaks that fly past the car toward the camera,
//   stopped until the race screen starts them at high speed);
// - the five sound sources on the car object, in the order engine, skid, gearbox, crash, hit (the
//   engine source loops its clip; all start stopped), which the assembly hands to the car.
// The nodes are placed from the car model's collider; a model that already has a node of that
// name keeps its placement.
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

// The child of the car (and so of the race's "PlayerVehicle") that holds the speed effect.
inline constexpr const char* SPEED_EFFECT_NODE = "SpeedEffect";

// Gives the car model `car` (with its box collider) its effects and sound sources.
void addCarEffects(engine::GameObject* car);

// The speed-effect particles of a car model or of the race's car, or nullptr.
engine::render::ParticleSystem* speedEffectOf(const engine::GameObject* car);

} // namespace content

#pragma once
// The garage's car models and wheel packs, which the race's assembly also builds the player's car
// from.
//
// A car model: GarageCar (body mesh object "BodyMesh", parts parent "Body", four wheel anchors),
// CarLights (stop lights "Body/StopLights", off), a box collider around the car and a rigid body on
// its root; its first child is the first-person camera node, a bonnet view just ahead of the
// windscreen, FIRST_PERSON_OVER_BONNET over the bonnet (clear of the car, so the view shows the
// road from its first frame). The right-hand
// anchors are turned over (180° about z), since the wheel models are built as left wheels.
// A wheel pack: GarageWheel and a wheel of radius 1 (the anchors' scale is the car's wheel radius).
#include "engine/core/GameObject.h"

namespace content {

// Height of the first-person view over the bonnet, metres.
inline constexpr float FIRST_PERSON_OVER_BONNET = 0.35f;

// Gives the car template `car` (named as in the template table) its parts.
void buildCarTemplate(engine::GameObject* car);
// Gives the wheel-pack template `wheel` its parts.
void buildWheelTemplate(engine::GameObject* wheel);

} // namespace content

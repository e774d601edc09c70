#pragma once
// The traffic car models: small car, sedan, taxi, van, pickup, bus and truck, each a different size
// and shape so that a player judges its speed and width at a glance.
//
// A model: TrafficCar on its root with the body's box collider (a trigger) and a rigid body, tagged
// "TrafficCarTag" on layer 13; body parts, brake lights ("BrakeLights", off), turn lights
// ("TurnLightLeft", "TurnLightRight", off, front and rear), wheels (an anchor per wheel, scaled to
// the wheel radius, with a spinning "Wheel" node) and a soft shadow; the close-pass zone
// ("OvertakeZone": OvertakeTrigger, its own trigger box 1.5 m wider than the car on each side and
// its own rigid body, layer 14). A TrafficLivery paints each copy in one colour of the traffic
// palette (the taxi is always yellow).
#include "engine/core/GameObject.h"

#include <glm/vec4.hpp>
#include <span>

namespace content {

// How far the close-pass zone reaches beyond each side of the car, and beyond its ends.
inline constexpr float OVERTAKE_ZONE_SIDE = 1.5f;
inline constexpr float OVERTAKE_ZONE_END = 0.5f;

// The traffic's paints: saturated mid-tones, none of them a colour of the player's paints.
std::span<const glm::vec4> trafficPalette();

// Gives the traffic car template `car` (named as in the template table) its parts.
void buildTrafficTemplate(engine::GameObject* car);

} // namespace content

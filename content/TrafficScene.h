#pragma once
// What the race scene holds for traffic and scoring: the physics layers kept apart, the spawn points
// and the spawn zone well ahead of the car (in the haze, beyond where the road is drawn clearly), the
// disable triggers behind the car and far ahead of it, the traffic master, and the score pop-up on the
// race canvas.
//
// Physics layers: the player 10, traffic 13, the cars' close-pass zones 14, the spawn zone 15, the
// opposite lanes 16. The close-pass zones meet the player's layer only, and traffic never meets the
// opposite lanes, so only the player switches the opposite-lane state and a close pass never reaches
// a car's own contact handling.
#include "engine/core/Scene.h"

namespace content {

// The measures of the traffic's places, metres along z (the player's car stands at z = 10).
inline constexpr float SPAWN_Z = 185.0f;          // 175 m ahead of the car
inline constexpr float DISABLE_BEHIND_Z = -25.0f; // behind the chase camera
inline constexpr float DISABLE_AHEAD_Z = 320.0f;  // cars that pull away from a slow player

// Adds them to the race scene being built: its object groups ("Containers") and its canvas
// ("RaceCanvas") are found among the scene's roots.
void buildTraffic(engine::Scene& race);

// The layer settings of the race's physics world (also made by buildTraffic).
void separateTrafficLayers();

} // namespace content

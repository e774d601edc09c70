#pragma once
// The measures of the road and the player's car, in metres, shared by the tile templates, the car
// templates and the race scene (the autopilot's lanes, the camera).
//
// Four lanes of 3.5 m across a 14 m road centred on x = 0: lane centres at ±1.75 and ±5.25, which
// is also where traffic keeps (its sideways moves stop at ±5.25). The player's car keeps its origin
// within ±6 (the tiles' edge point), so its sides stay on the asphalt.
//
// A tile is 60 m long, its road running from -30 to +30 around its origin; its connection point is
// at +60. Its trigger stands 20 m beyond its far end (+50): the tile is recycled once it lies wholly
// 20 m behind the car, so there is always road under the chase camera. With four tiles the road
// reaches 160 to 220 m ahead of the car.
namespace content::road {

inline constexpr float LANE_WIDTH = 3.5f;
inline constexpr int LANE_COUNT = 4;
inline constexpr float HALF_WIDTH = LANE_WIDTH * LANE_COUNT / 2.0f; // 7
inline constexpr float EDGE_X = 6.0f;
inline constexpr float TILE_LENGTH = 60.0f;
inline constexpr float TRIGGER_Z = TILE_LENGTH / 2.0f + 20.0f;

// Where the player's car stands (the assembly places it at z = 10) and the chase camera.
inline constexpr float CAR_Z = 10.0f;
inline constexpr float CAMERA_BEHIND = 6.0f;
inline constexpr float CAMERA_HEIGHT = 2.5f;
inline constexpr float CAMERA_LOOK_AHEAD = 12.0f;

} // namespace content::road

#pragma once
// The measures of the road and the player's car, in metres, shared by the tile templates, the car
// templates and the race scene (the autopilot's lanes, the camera).
//
// Three lanes of 3.5 m centred on x = 0: lane centres at 0 and ±3.5. The player's car starts at
// x = 0, so it starts in the middle of the middle lane, not on a line. Edge lines at ±5.25 bound
// the lanes, which is also as far as traffic keeps (its sideways moves stop at ±5.25); a hard
// shoulder runs on to the asphalt's edge at ±7. The player's car keeps its origin within ±6 (the
// tiles' edge point), so its sides stay on the asphalt.
//
// On a two-way road the left lane carries the oncoming traffic: the centre line runs between it
// and the middle lane, at x = -1.75, and the player starts on its own side of it.
//
// A tile is 60 m long, its road running from -30 to +30 around its origin; its connection point is
// at +60. Its trigger stands 20 m beyond its far end (+50): the tile is recycled once it lies wholly
// 20 m behind the car, so there is always road under the chase camera. With four tiles the road
// reaches 160 to 220 m ahead of the car.
namespace content::road {

inline constexpr float LANE_WIDTH = 3.5f;
inline constexpr int LANE_COUNT = 3;
inline constexpr float LANES_HALF_WIDTH = LANE_WIDTH * LANE_COUNT / 2.0f; // 5.25: the edge lines
inline constexpr float HALF_WIDTH = 7.0f;                                 // the asphalt's edge
inline constexpr float EDGE_X = 6.0f;
// The lanes left of the centre line, oncoming on a two-way road.
inline constexpr int ONCOMING_LANES = 1;
inline constexpr float CENTRE_LINE_X = -LANES_HALF_WIDTH + LANE_WIDTH * ONCOMING_LANES; // -1.75
inline constexpr float TILE_LENGTH = 60.0f;
inline constexpr float TRIGGER_Z = TILE_LENGTH / 2.0f + 20.0f;

// The x of lane `lane`, 0 the leftmost.
constexpr float laneCentre(int lane) {
    return (static_cast<float>(lane) - 0.5f * static_cast<float>(LANE_COUNT - 1)) * LANE_WIDTH;
}

// Where the player's car stands (the assembly places it at z = 10) and the chase camera.
inline constexpr float CAR_Z = 10.0f;
inline constexpr float CAMERA_BEHIND = 6.0f;
inline constexpr float CAMERA_HEIGHT = 2.5f;
inline constexpr float CAMERA_LOOK_AHEAD = 12.0f;

static_assert(laneCentre(LANE_COUNT / 2) == 0.0f, "the player's car starts at x = 0: a lane's middle");

} // namespace content::road

#pragma once
// The built-in driver: holds the throttle and steers the player car from lane to lane through the
// traffic, as a player holding the gas and steering with the buttons would. It fills the same
// Controls record as the player's readers, so the car cannot tell the difference; it reads the world
// (the car, the road speed, the traffic pool's cars) and changes nothing in it.
//
// Every frame it looks at each lane: how long until the car, moving sideways there and staying,
// would first be side by side with a traffic car (along the road from the cars' own speeds and
// directions, across it from where they are and where a sideways move may take them). It keeps its
// lane while that time is long enough, moves to the lane with the most time when it is not, and
// brakes, down to the speed of the car ahead, when every lane meets traffic soon. On a two-way road
// it likes the opposite lanes (they score), and while passing a car in a neighbouring lane it edges
// toward it so that the pass is a close one.
#include "game/Assets/Source/InputControl/Base/BaseInput.h"

#include <array>
#include <vector>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::InputControl::InputTypes {

struct AutopilotSettings {
    float laneWidth = 3.5f; // metres between lane centres
    int laneCount = 4;      // lanes across the whole road, centred on x = 0
    // On a two-way road, the lanes whose centres lie left of this x carry the oncoming traffic.
    float oncomingBelowX = 0.0f;
    // Steering input per metre off the target (clamped to ±1); at the content's sideways speeds this
    // closes most of a lane change within a second without overshooting.
    float steerPerMetre = 1.0f;
    // Seconds to a meeting below which the lane is left, and below which the car brakes when no lane
    // is better.
    float keepLaneSeconds = 2.2f;
    float brakeSeconds = 1.1f;
    // Side room kept around the car, metres, when judging whether a car blocks a lane.
    float sideMargin = 0.35f;
    // Room left between the car's side and a car it passes closely, metres.
    float closePassGap = 0.9f;
    // How much more time a lane must offer before the driver moves to it, and the time bonus of an
    // opposite lane on a two-way road, seconds.
    float changeGainSeconds = 0.4f;
    float oppositeLaneBonus = 1.5f;
};

class InputAutopilot : public Base::BaseInput {
  public:
    static constexpr int MAX_LANES = 8;

    explicit InputAutopilot(AutopilotSettings settings = {}) : _settings(settings) { _cars.reserve(64); }
    void updateInput() override;

    // The x of lane `lane` (0 is the leftmost).
    float laneCentre(int lane) const;
    // The lane being kept or driven to, or -1 before the car is known.
    int targetLane() const { return _targetLane; }
    // The x the car steers to this frame.
    float targetX() const { return _targetX; }
    // Seconds until the car would meet traffic on its way to each lane and in it (infinite when
    // nothing comes).
    float laneTime(int lane) const { return lane >= 0 && lane < MAX_LANES ? _laneTime[lane] : 0.0f; }
    bool isBraking() const { return driveInput < 0.0f; }
    const AutopilotSettings& settings() const { return _settings; }

  private:
    // A traffic car as the driver sees it: when it is side by side with the player's car along the
    // road (seconds from now), and the band across the road it may take by then.
    struct Seen {
        float from = 0.0f, to = 0.0f;
        float centre = 0.0f, halfWidth = 0.0f;
        float bodyX = 0.0f, bodyHalfWidth = 0.0f;
        float closing = 0.0f;
    };

    int chooseLane(float carX) const;
    void lookAtTraffic(float playerZ, float playerHalfLength, float roadSpeed);
    // The first moment the car, moving sideways from fromX to toX and staying there, is side by side
    // with a traffic car (infinite when never); `closing` gets that car's closing speed and
    // `alongside` whether it is level with the car along the road already.
    float firstMeeting(float fromX, float toX, float playerHalfWidth, float* closing, bool* alongside) const;
    int laneCount() const;
    float sidewaysSpeed() const;
    // How fast the car sheds raw speed while braking fully, units per second per second.
    float brakingRate(const Vehicles::Base::BasePlayerCar& car) const;

    AutopilotSettings _settings;
    int _targetLane = -1;
    float _targetX = 0.0f;
    bool _closePass = false; // edging toward a car in the next lane
    float _handling = -1.0f; // the car's handling rating, once it is known
    std::array<float, MAX_LANES> _laneTime{};
    std::vector<Seen> _cars; // reused every frame
};

} // namespace Assets::Source::InputControl::InputTypes

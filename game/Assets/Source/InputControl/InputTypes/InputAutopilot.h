#pragma once
// The built-in driver: holds full throttle and steers the player car to the centre of a lane,
// as a player holding the gas and steering with the buttons would. It fills the same Controls
// record as the player's readers, so the car cannot tell the difference.
//
// The lane is chosen once, the one nearest to the car when it first drives (on a tie the one on
// the right), and kept; chooseLane() is where a smarter choice (avoiding traffic) goes.
#include "game/Assets/Source/InputControl/Base/BaseInput.h"

namespace Assets::Source::InputControl::InputTypes {

struct AutopilotSettings {
    float laneWidth = 3.5f; // metres between lane centres
    int laneCount = 4;      // lanes across the whole road, centred on x = 0
    // Steering input per metre off the lane centre (clamped to ±1); at the content's sideways
    // speeds this closes most of a lane change within a second without overshooting.
    float steerPerMetre = 1.0f;
};

class InputAutopilot : public Base::BaseInput {
  public:
    explicit InputAutopilot(AutopilotSettings settings = {}) : _settings(settings) {}
    void updateInput() override;

    // The x of lane `lane` (0 is the leftmost).
    float laneCentre(int lane) const;
    // The lane being kept, or -1 before the car is known.
    int targetLane() const { return _targetLane; }
    const AutopilotSettings& settings() const { return _settings; }

  private:
    int chooseLane(float carX) const;

    AutopilotSettings _settings;
    int _targetLane = -1;
};

} // namespace Assets::Source::InputControl::InputTypes

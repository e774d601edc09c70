#pragma once
// The input of one frame, as every driver hands it to the car: the player's buttons or tilt, or
// the autopilot. The car copies it each frame and its modules read nothing else.
namespace Assets::Source::InputControl::Base {

struct Controls {
    float driveInput = 0.0f; // -1 … 1: positive throttle, negative brake
    float steerInput = 0.0f; // positive steers right (+x); not limited with tilt steering
    bool isUsingHorn = false;

    Controls() = default;
    Controls(float drive, float steer, bool horn) : driveInput(drive), steerInput(steer), isUsingHorn(horn) {}
};

} // namespace Assets::Source::InputControl::Base

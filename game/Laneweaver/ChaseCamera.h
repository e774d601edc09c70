#pragma once
// The race's chase view: the camera rides behind and above the player's car, looking down the road
// ahead of it, and follows the car's sideways moves with a little lag (a critically damped ease,
// so a lane change swings the view a touch later than the car and never overshoots).
//
// It leaves the camera alone while it rides on the car (the first-person view: the camera then has
// a parent, or the game manager says the camera was changed).
//
// After a crash (the car no longer controllable, the camera detached from it) it keeps the car in
// the picture until the game-over panel opens and after: the camera goes on moving with the sliding
// car, rising within CRASH_BLEND_SECONDS from where it was (the chase or the driver's view) to the
// crash view, CRASH_HEIGHT over the road and CRASH_BEHIND behind the car, looking down at the car
// and the car it hit. That height clears the tallest traffic (3.5 m) and stays under every bridge,
// gantry and tunnel roof of the worlds (6.5 m and up), so no model passes through the camera's near
// plane while the car slides back through the traffic. A short shake marks the hit and settles.
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Laneweaver {

class ChaseCamera final : public engine::Component {
    LW_COMPONENT(ChaseCamera)

  public:
    static constexpr float CRASH_HEIGHT = 5.0f;
    static constexpr float CRASH_BEHIND = 7.0f;
    static constexpr float CRASH_LOOK_AHEAD = 1.5f; // metres ahead of the car, toward the car it hit
    static constexpr float CRASH_BLEND_SECONDS = 0.6f;
    static constexpr float SHAKE_METRES = 0.12f;
    static constexpr float SHAKE_SECONDS = 0.25f; // time for the shake to fall to a third

    // What it follows; empty: the race master's player car, looked up until it is there.
    engine::Handle<engine::Transform> target;
    float behind = 6.0f;      // metres behind the car
    float height = 2.5f;      // metres above the road
    float lookAhead = 12.0f;  // the point looked at, metres ahead of the car on the road
    float carZ = 10.0f;       // where the car stands along the road (it moves only sideways)
    float lateralLag = 0.22f; // seconds, roughly, to catch up with a sideways move

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(target);
        v(_car);
    }
    // Puts the camera at its place behind `x` at once, looking ahead.
    void placeBehind(float x);
    // Seconds since the crash view began (0 before a crash).
    float crashSeconds() const { return _crashSeconds; }
    bool showsCrash() const { return _showsCrash; }

  protected:
    void update() override;

  private:
    void followCrash(const engine::Transform& car);

    float _velocity = 0.0f;
    engine::Handle<Assets::Source::Vehicles::Base::BasePlayerCar> _car;
    bool _showsCrash = false;
    float _crashSeconds = 0.0f;
    glm::vec3 _crashStartOffset{0.0f}; // the camera's place relative to the car at the crash
    glm::quat _crashStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Laneweaver

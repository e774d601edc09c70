#pragma once
// The race's chase view: the camera rides behind and above the player's car, looking down the road
// ahead of it, and follows the car's sideways moves with a little lag (a critically damped ease,
// so a lane change swings the view a touch later than the car and never overshoots).
//
// It leaves the camera alone while it rides on the car (the first-person view: the camera then has
// a parent, or the game manager says the camera was changed).
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

namespace Laneweaver {

class ChaseCamera final : public engine::Component {
    LW_COMPONENT(ChaseCamera)

  public:
    // What it follows; empty: the race master's player car, looked up until it is there.
    engine::Handle<engine::Transform> target;
    float behind = 6.0f;      // metres behind the car
    float height = 2.5f;      // metres above the road
    float lookAhead = 12.0f;  // the point looked at, metres ahead of the car on the road
    float carZ = 10.0f;       // where the car stands along the road (it moves only sideways)
    float lateralLag = 0.22f; // seconds, roughly, to catch up with a sideways move

    void visitReferences(engine::ReferenceVisitor& v) override { v(target); }
    // Puts the camera at its place behind `x` at once, looking ahead.
    void placeBehind(float x);

  protected:
    void update() override;

  private:
    float _velocity = 0.0f;
};

} // namespace Laneweaver

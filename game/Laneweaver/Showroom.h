#pragma once
// The title menu's showroom at work: it puts the player's car on the turntable when the scene wakes
// (after the data master has loaded the catalogue, so it is the composition the race will drive),
// turns the turntable and, the other way and faster, the light streaks round it, and lets the motes
// float a while before the first frame so the menu does not open on an empty sky. The showroom
// itself (floor, sky, turntable, streaks, motes, title) is built by content/menu/Showroom.h.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

namespace Laneweaver {

class Showroom : public engine::Component {
    LW_COMPONENT(Showroom)
  public:
    engine::Handle<engine::Transform> turntable;
    engine::Handle<engine::Transform> streaks;
    engine::Handle<engine::GameObject> car; // a copy of the look of the catalogue's current car
    float degreesPerSecond = 12.0f;         // the turntable; the streaks go the other way, faster
    float prewarmSeconds = 5.0f;
    float carHeight = 0.0f; // where the car stands above the turntable's centre
    // Off where another component puts the cars on the turntable (the garage's showroom).
    bool placeCar = true;

    float turntableAngle() const { return _angle; }

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(turntable);
        v(streaks);
        v(car);
    }

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    float _angle = 0.0f;
};

} // namespace Laneweaver

#pragma once
// The title menu's showroom: the player's car on a turntable that turns it slowly, with the soft
// shadow of both on a floor that runs into the haze of the chosen world's sky; the game's name in
// 3D letters behind it; a glowing ring round the turntable and two light streaks sweeping round it
// the other way; and warm motes drifting up through the light.
#include "content/menu/MenuWorlds.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <array>

namespace content::menu {

// Puts the player's car on the turntable when the scene wakes (after the data master has loaded
// the catalogue, so it is the composition the race will drive), turns the turntable and the
// streaks, and lets the motes float a while before the first frame so the menu does not open on an
// empty sky.
class Showroom : public engine::Component {
    LW_COMPONENT(Showroom)
  public:
    engine::Handle<engine::Transform> turntable;
    engine::Handle<engine::Transform> streaks;
    engine::Handle<engine::GameObject> car; // a copy of the look of the catalogue's current car
    float degreesPerSecond = 12.0f;         // the turntable; the streaks go the other way, faster
    float prewarmSeconds = 5.0f;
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

struct ShowroomParts {
    engine::GameObject* camera = nullptr;
    engine::GameObject* title = nullptr; // the game's name in 3D letters behind the car
    // Where a car model stands on the turntable (its ground at the turntable's top).
    glm::vec3 carStand{0.0f};
    std::array<engine::GameObject*, WORLD_COUNT> worlds{}; // sky, fog and floor; one is active
    Showroom* showroom = nullptr;
};

// Builds the showroom in the scene being built, with the world `world` active.
ShowroomParts buildShowroom(WORLD_TYPE world);

} // namespace content::menu

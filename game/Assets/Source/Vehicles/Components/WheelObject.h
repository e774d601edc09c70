#pragma once
// One wheel model of the player car. Spinning turns the wheel's own node about its own x axis;
// steering sets the world yaw of its anchor node (the wheel's parent), keeping the anchor's roll,
// so a wheel mounted upside down on the right-hand side stays so while it steers.
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace Assets::Source::Vehicles::Components {

class WheelObject : public Utilities::CustomMono {
    LW_COMPONENT(WheelObject)

  public:
    engine::Handle<engine::Transform> rootTransform; // the wheel's anchor node
    // true spins by a positive angle, false by a negative one; the assembly sets it on left wheels.
    bool inverseSpinDirection = false;
    glm::vec3 wheelRotation{0.0f};
    glm::vec3 wheelTurn{0.0f};

    void setRootTransform(engine::Transform* node) { rootTransform = node; }
    // Turns the wheel by frame time × rotationSpeed × the configuration's wheelRotationMultiplier.
    void spinWheel(float rotationSpeed);
    // Sets the anchor's world yaw to turnAmount degrees.
    void turnWheel(float turnAmount);

    void visitReferences(engine::ReferenceVisitor& v) override { v(rootTransform, "Root transform"); }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override { reportNullReferences(); }

  private:
    float _time = 0.0f;
    float _finalRotationValue = 0.0f;
    float _multiplier = 0.0f;
};

} // namespace Assets::Source::Vehicles::Components

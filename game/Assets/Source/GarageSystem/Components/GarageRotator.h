#pragma once
// Turns its own object slowly about the vertical axis: the garage master carries one, so the whole
// showroom turns on its own.
#include "engine/core/Component.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace Assets::Source::GarageSystem::Components {

class GarageRotator : public engine::Component {
    LW_COMPONENT(GarageRotator)

  public:
    engine::Handle<engine::Transform> owner;
    float ratationSpeed = 5.0f; // degrees per second
    float time = 0.0f;          // the last frame time
    glm::vec3 rotationDir{0.0f};

    void visitReferences(engine::ReferenceVisitor& v) override { v(owner); }

  protected:
    void start() override;
    void update() override;
};

} // namespace Assets::Source::GarageSystem::Components

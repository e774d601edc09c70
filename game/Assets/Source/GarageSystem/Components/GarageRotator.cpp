/*
 * Turns its object by speed times frame time, so the pace does not depend on the frame rate: at 5
 * degrees per second, a 0.02 s frame turns it 0.1 degrees.
 */
#include "game/Assets/Source/GarageSystem/Components/GarageRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Assets::Source::GarageSystem::Components {

void GarageRotator::start() {
    owner = gameObject()->transform();
}

void GarageRotator::update() {
    time = engine::Time::deltaTime();
    rotationDir = glm::vec3(0.0f, time * ratationSpeed, 0.0f);
    if (engine::Transform* t = owner.get()) t->rotate(rotationDir);
}

} // namespace Assets::Source::GarageSystem::Components

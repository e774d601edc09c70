/*
 * Runs the menu's turntable: awake fills the car handle if it is empty, start advances the
 * particle systems, and update sets both rotations from one shared angle.
 */
#include "game/Laneweaver/Showroom.h"

#include "game/Laneweaver/ShowroomCar.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace Laneweaver {

void Showroom::awake() {
    if (!car && placeCar)
        if (engine::Transform* t = turntable.get()) {
            car = addShowroomCar(t);
            // The catalogue may hold no car, so the handle is tested before the car is raised.
            if (engine::GameObject* c = car.get()) c->transform()->setLocalPosition({0, carHeight, 0});
        }
}

void Showroom::start() {
    // Fixed steps: the same motes whatever the frame rate.
    for (auto* p : gameObject()->getComponentsInChildren<engine::render::ParticleSystem>())
        for (float t = 0.0f; t < prewarmSeconds; t += 0.1f)
            p->simulate(0.1f);
}

void Showroom::update() {
    // Wrapping keeps the float precise however long the menu stays open.
    _angle = std::fmod(_angle + degreesPerSecond * engine::Time::deltaTime(), 360.0f);
    if (engine::Transform* t = turntable.get()) t->setLocalEulerAngles({0, _angle, 0});
    if (engine::Transform* s = streaks.get()) s->setLocalEulerAngles({0, -1.8f * _angle, 0});
}

} // namespace Laneweaver

// The player car's frame: input, lights, sideways delta, modules, dashboard, road edges and the
// crash slide.
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "game/Global/InputMaster.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace Assets::Source::Vehicles::Base {

namespace {

// Walks the tree depth first with its own stack, so the last root and the last child are visited
// first; that decides which object wins when several share the tag. Children of an object that
// does not match are still searched.
engine::GameObject* findWithTag(const engine::Scene& scene, std::string_view tag) {
    std::vector<const engine::GameObject*> stack;
    for (const auto& root : scene.roots())
        stack.push_back(root.get());
    while (!stack.empty()) {
        const engine::GameObject* g = stack.back();
        stack.pop_back();
        if (g->compareTag(tag) && g->activeInHierarchy() && g->isAlive())
            return const_cast<engine::GameObject*>(g);
        for (const auto& child : g->children())
            stack.push_back(child.get());
    }
    return nullptr;
}

// The active object tagged `tag` in the active scene or among the objects kept across loads.
engine::GameObject* findWithTag(std::string_view tag) {
    if (!engine::Runtime::exists()) return nullptr;
    engine::Runtime& runtime = engine::Runtime::current();
    // The active scene goes first, so its object wins over a kept one with the same tag.
    if (engine::GameObject* g = findWithTag(runtime.activeScene(), tag)) return g;
    return findWithTag(runtime.keptObjects(), tag);
}

} // namespace

void BasePlayerCar::updateControls() {
    // After a crash the last input stays in the stored controls, but updateModules stops on the
    // same flag and no longer passes it on.
    if (!_isControllable) return;
    if (const ::InputMaster* input = ::InputMaster::instance.get()) _controls = input->control;
}

void BasePlayerCar::updateMisc() {
    updateLights();
    updateHorizontalVelocityDelta();
}

void BasePlayerCar::updateLights() {
    engine::GameObject* stopLights = carLights ? carLights->carStopLights.get() : nullptr;
    if (stopLights && stopLights->activeSelf() != _isBraking) stopLights->setActive(_isBraking);
}

void BasePlayerCar::updateHorizontalVelocityDelta() {
    _newPosX = cTransform->position().x;
    // Moving from x 1.5 to 1.2 gives -0.3. The first call measures from 0, the initial last
    // position. A second call in the same frame would measure from the first and lose the frame's
    // movement.
    _horizontalVelocityDelta = _newPosX - _lastPosX;
    _lastPosX = _newPosX;
}

void BasePlayerCar::updateModules() {
    if (!_isControllable) return;
    for (IModule* module : modules)
        module->updateModule(_controls);
}

void BasePlayerCar::updateDashboard() {
    // Truncated toward zero; kept inside the 16-bit range the dashboard holds.
    const float real = std::trunc(RealDrivingSpeed());
    // The clamp comes before the cast because converting a float outside the integer's range is
    // undefined: 123.9 shows 123, -4 shows 0 and 70000 shows 65535.
    const float limit = static_cast<float>(std::numeric_limits<uint16_t>::max());
    carDashboard.actualRealSpeed =
        static_cast<uint16_t>(real <= 0.0f ? 0.0f : (real >= limit ? limit : real));
}

void BasePlayerCar::updateCollisions() {
    restrictCarPosition();
}

void BasePlayerCar::receiveEdgePoint(engine::Transform* edgePoint) {
    // Keeps a copy of the position, so the tile's transform is not needed after this call.
    if (edgePoint) _edgePointPos = edgePoint->position();
}

void BasePlayerCar::restrictCarPosition() {
    // One point serves both sides: an edge at x -4.2 limits the car to between -4.2 and 4.2.
    _edgePosX = std::fabs(_edgePointPos.x);
    const glm::vec3 position = cTransform->position();
    float corrected = 0.0f;
    // Equality counts as contact. A car put back exactly on the edge therefore still touches it
    // next frame, which keeps the bumper flag set and the hit sound to one play per contact.
    if (position.x >= _edgePosX) {
        corrected = _edgePosX;
    } else if (position.x <= -_edgePosX) {
        corrected = -_edgePosX;
    } else {
        WasBumperHit(false);
        return;
    }
    WasBumperHit(true);
    _correctedPos = {corrected, position.y, position.z};
    cTransform->setPosition(_correctedPos);
}

void BasePlayerCar::initializeHitAccident(float moveBackSpeed) {
    _moveBackOnHitSpeed = moveBackSpeed;
    // Clearing this flag cuts off input and modules and lets updateAccidentHandling start the
    // slide.
    _isControllable = false;
    // A camera riding on the car (the first-person view) stays where it is.
    if (engine::GameObject* camera = findWithTag("MainCamera")) camera->transform()->setParent(nullptr, true);
}

void BasePlayerCar::updateAccidentHandling() {
    if (_isControllable) return;
    // With a traffic speed of 5 and a frame of 0.02 s, the step is -8 × 0.02 = -0.16 along world
    // z. World space keeps the path straight whatever the car's rotation.
    _moveBackDirection = {0.0f, 0.0f, (-3.0f - _moveBackOnHitSpeed) * engine::Time::deltaTime()};
    cTransform->translate(_moveBackDirection, engine::Space::WORLD);
    cTransform->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Assets::Source::Vehicles::Base

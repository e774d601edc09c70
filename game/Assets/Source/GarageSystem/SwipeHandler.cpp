/*
 * Turns pointer movement into a per-frame step, then into a smoothed rotation about the y axis.
 * updateSwipe sets _deltaX and rotateObject uses it, so both must keep running after release for
 * the turn to die away.
 */
#include "game/Assets/Source/GarageSystem/SwipeHandler.h"

#include "game/KestrowUtility/SmoothDamp.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Assets::Source::GarageSystem {

namespace {

// The pointer's position normalised to length 1, its x then clamped into 0 .. 1.
glm::vec3 normalised(glm::vec3 pixels) {
    const float length = glm::length(pixels);
    // A pointer at the origin has no length to divide by. (300, 400) gives x = 0.6.
    glm::vec3 v = length > 0.0f ? pixels / length : glm::vec3(0.0f);
    v.x = std::clamp(v.x, 0.0f, 1.0f);
    return v;
}

} // namespace

void SwipeHandler::updateSwipe() {
    bool held = engine::Input::getMouseButton(engine::MouseButton::LEFT);
    glm::vec2 at = engine::Input::mousePosition();
    const auto touches = engine::Input::touches();
    // A finger counts only while the left button is up.
    if (!held && !touches.empty()) {
        held = true;
        at = touches.front().position;
    }
    updateSwipe(held, glm::vec3(at, 0.0f));
}

void SwipeHandler::updateSwipe(bool held, glm::vec3 pointerPixels) {
    if (!held) {
        // The frame the pointer lets go (and every frame after) ends the swipe.
        _isReset = false;
        _deltaX = 0.0f;
        return;
    }
    _currentPosition = normalised(pointerPixels);
    // The first held frame starts from its own position, so a new touch causes no jump.
    if (!_isReset) {
        _lastPosition = _currentPosition;
        _isReset = true;
    }
    // Moving x from 0.60 to 0.65 is cut to 0.01 and gives -0.01, which rotateObject scales to -10.
    _deltaX = -std::clamp(std::fabs(_currentPosition.x) - std::fabs(_lastPosition.x), -0.01f, 0.01f);
    _lastPosition = normalised(pointerPixels);
}

void SwipeHandler::rotateObject(engine::Transform* target) {
    _degreesToRotate = _deltaX * _rotationSpeed;
    _smoothedValue = KestrowUtility::smoothDamp(_smoothedValue, _degreesToRotate, _velocity, _smoothDelay,
                                                engine::Time::deltaTime());
    if (target) target->rotate(glm::vec3(0.0f, _smoothedValue, 0.0f));
}

} // namespace Assets::Source::GarageSystem

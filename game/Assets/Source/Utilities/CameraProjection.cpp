/*
 * Flips the camera's picture by changing its projection once in start(), finding the camera
 * through the object that awake() cached.
 */
#include "game/Assets/Source/Utilities/CameraProjection.h"

#include "engine/core/Log.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Assets::Source::Utilities {

glm::mat4 CameraProjection::mirror() {
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
}

void CameraProjection::start() {
    auto* camera = cGameObject ? cGameObject->getComponent<engine::render::Camera>() : nullptr;
    if (!camera) {
        engine::Log::error("Camera component is null");
        return;
    }
    _cam = camera;
    // Multiplying on the right negates view-space x before projecting: a point at x = 2 lands
    // where x = -2 did.
    camera->setProjectionMatrix(camera->projectionMatrix() * mirror());
}

} // namespace Assets::Source::Utilities

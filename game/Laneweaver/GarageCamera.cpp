/*
 * Places the camera along viewFrom at the distance where both covered sizes fit the picture, and
 * does so again when the aspect changes.
 */
#include "game/Laneweaver/GarageCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Laneweaver {

float GarageCamera::distanceFor(float aspect) const {
    const auto* camera = gameObject()->getComponent<engine::render::Camera>();
    const float fov = camera ? camera->fieldOfView : 60.0f;
    // The larger need wins. With the defaults, 16:9 needs 9.6 / 1.78 = 5.4 for the width, so 6
    // holds; 4:3 needs 7.2. At 60 degrees that gives distances of about 5.2 and 6.2.
    const float height = std::max(heightCovered, aspect > 0.0f ? widthCovered / aspect : heightCovered);
    return height / 2.0f / std::tan(glm::radians(fov) / 2.0f);
}

void GarageCamera::place() {
    const auto* camera = gameObject()->getComponent<engine::render::Camera>();
    const float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
    // A change of target, viewFrom or field of view alone does not move the camera.
    if (aspect == _placedAspect) return;
    _placedAspect = aspect;
    const glm::vec3 direction = glm::normalize(viewFrom);
    const glm::vec3 eye = target + direction * distanceFor(aspect);
    gameObject()->transform()->setPositionAndRotation(eye, engine::math::lookRotation(target - eye));
}

} // namespace Laneweaver

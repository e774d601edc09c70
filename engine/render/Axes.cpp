/*
 * Builds the view and projection matrices that carry left-handed world positions into OpenGL's eye
 * and clip space.
 */
#include "engine/render/Axes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

glm::mat4 glEyeFromCamera() {
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
}

glm::mat4 glViewFromWorld(glm::vec3 position, const glm::quat& rotation) {
    // Normalizing first keeps scale out of the rotation matrix.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    return glEyeFromCamera() * glm::inverse(world);
}

glm::mat4 perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // A zero or negative aspect counts as 1, which avoids dividing by zero.
    return glm::perspectiveRH_NO(glm::radians(fovDegrees), aspect > 0.0f ? aspect : 1.0f, nearPlane,
                                 farPlane);
}

} // namespace engine::render

#pragma once
// The object-to-world matrix of a transform (position, rotation, lossy scale).
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

inline glm::mat4 worldMatrix(const Transform& t) {
    return glm::scale(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()),
                      t.lossyScale());
}

} // namespace engine::render

#pragma once
// The object-to-world matrix of a transform, read from the transform's cache (no walk up the
// parent chain per drawable).
#include "engine/core/Transform.h"

namespace engine::render {

inline const glm::mat4& worldMatrix(const Transform& t) {
    return t.localToWorldMatrix();
}

} // namespace engine::render

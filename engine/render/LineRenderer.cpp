/*
 * Keeps the points of a line and has the Rendering service list the component between onEnable and
 * onDisable. A bad index never touches the points: the setter warns, the getter quietly returns
 * the origin.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"

#include <fmt/format.h>

namespace engine::render {

void LineRenderer::setPositionCount(int count) {
    // Without the clamp, -1 would turn into a huge unsigned size; now it empties the line.
    _positions.resize(std::size_t(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::setPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::warning(
            fmt::format("LineRenderer: point {} does not exist (the line has {})", index, positionCount()));
        return;
    }
    _positions[std::size_t(index)] = position;
}

glm::vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return _positions[std::size_t(index)];
}

void LineRenderer::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void LineRenderer::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render

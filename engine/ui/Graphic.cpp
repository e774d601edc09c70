#include "engine/ui/Graphic.h"

namespace engine::ui {

void Graphic::setColor(glm::vec4 color) {
    _color = color;
    ++_colorWrites;
}

void Graphic::setAlpha(float alpha) {
    glm::vec4 c = _color;
    c.a = alpha;
    setColor(c);
}

} // namespace engine::ui

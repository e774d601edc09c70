#include "engine/ui/Text.h"

namespace engine::ui {

// Assigning into the existing string reuses its storage, so rewriting a short text every frame
// does not allocate.
void Text::setText(const std::string& text) {
    _text = text;
    ++_textWrites;
}

void Text::setColor(glm::vec4 color) {
    _color = color;
    ++_colorWrites;
}

} // namespace engine::ui

#pragma once
// A text element of the interface: a string and a colour. Kept minimal for now (no font, size or
// rich-text layout). It counts how often its text and colour are written, so that code which must
// only write on change can be checked.
#include "engine/core/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace engine::ui {

// RGBA, each channel in [0, 1].
namespace Colors {
inline constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
} // namespace Colors

class Text : public Component {
    LW_COMPONENT(Text)

  public:
    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    glm::vec4 color() const { return _color; }
    void setColor(glm::vec4 color);

    // Calls of setText / setColor since this element was made.
    std::uint64_t textWrites() const { return _textWrites; }
    std::uint64_t colorWrites() const { return _colorWrites; }

  private:
    std::string _text;
    glm::vec4 _color = Colors::white;
    std::uint64_t _textWrites = 0;
    std::uint64_t _colorWrites = 0;
};

} // namespace engine::ui

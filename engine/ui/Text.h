#pragma once
// A text of the interface: DejaVu Sans Regular or Bold at a size (canvas pixels), a colour, an
// alignment in its rectangle, the rich-text tags <b>, <color=…> and <size=…> (engine/render/RichText.h),
// and an outline or a drop shadow so it reads over any scenery. Lines break at '\n' only.
//
// textWrites() and colorWrites() count setText and setColor calls since the element was made, so
// code that must write only on change can be checked.
#include "engine/render/UiTypes.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui {

enum class FontStyle { NORMAL, BOLD };
using render::TextEffect;

class Text : public Graphic {
    LW_COMPONENT(Text)

  public:
    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    // Assigning into the existing string reuses its storage, so rewriting a short text every frame
    // does not allocate.
    void setText(std::string_view text);
    std::uint64_t textWrites() const { return _textWrites.value; }

    int fontSize = 14; // canvas pixels
    FontStyle fontStyle = FontStyle::NORMAL;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool richText = true;
    float lineSpacing = 1.0f; // times the font's line height
    TextEffect effect = TextEffect::NONE;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.8f};
    float effectDistance = 1.5f; // canvas pixels

    void draw(DrawContext& context, const render::Rect& screenRect) override;

  private:
    std::string _text;
    WriteCount _textWrites;
};

} // namespace engine::ui

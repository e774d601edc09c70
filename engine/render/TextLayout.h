#pragma once
// Sets text into glyph quads: rich-text runs, line breaks at '\n', kerning, alignment inside a
// rectangle. Units are pixels with y growing downwards (the interface's); 3D text scales the result.
#include "engine/render/Font.h"
#include "engine/render/RichText.h"

#include <string_view>
#include <vector>

namespace engine::render {

struct GlyphQuad {
    glm::vec2 p0, p1;   // top-left and bottom-right, pixels
    glm::vec2 uv0, uv1; // in the glyph atlas
    glm::u8vec4 color;
};

class TextLayouter {
  public:
    // Appends the quads of `block` to `out`; returns the size of the text block set.
    glm::vec2 layout(const TextBlock& block, const FontSet& fonts, GlyphAtlas& atlas,
                     std::vector<GlyphQuad>& out);
    // The runs of the last layout (for tests and measuring).
    const std::vector<TextRun>& runs() const { return _runs; }

  private:
    struct Line {
        float width = 0.0f;
        float ascent = 0.0f;
        float height = 0.0f;
    };
    std::vector<TextRun> _runs;
    std::vector<Line> _lines;
};

} // namespace engine::render

/*
 * Lays text out in two passes over the same runs. The first measures each line's width, ascent and
 * height; the second places glyphs, because alignment needs those sizes before the first quad can
 * be set. Both passes must break lines, kern and advance alike, or the quads drift from the
 * measured widths. The run and line lists are members, so their storage is reused between calls.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace engine::render {

glm::vec2 TextLayouter::layout(const TextBlock& block, const FontSet& fonts, GlyphAtlas& atlas,
                               std::vector<GlyphQuad>& out) {
    _runs.clear();
    if (!fonts.regular) return {0.0f, 0.0f};
    if (block.richText)
        rich_text::parse(block.text, block.style, _runs);
    else if (!block.text.empty())
        _runs.push_back({block.text, block.style});

    // Pass 1: the width and height of every line.
    _lines.clear();
    // There is at least one line from here on, which back() and _lines[0] rely on.
    _lines.push_back({});
    auto grow = [&](Line& line, const Font& font, float size) {
        Font::LineMetrics m = font.lineMetrics(size);
        line.ascent = std::max(line.ascent, m.ascent);
        line.height = std::max(line.height, m.lineHeight() * block.lineSpacing);
    };
    std::uint32_t previous = 0;
    const Font* previousFont = nullptr;
    for (const TextRun& run : _runs) {
        const Font& font = *fonts.face(run.style.bold);
        // Growing per run, not per glyph, gives a blank line the height of its run's font. A line
        // with mixed sizes ends up with the largest ascent and height.
        grow(_lines.back(), font, run.style.size);
        for (std::size_t i = 0; i < run.text.size();) {
            std::uint32_t cp = nextCodepoint(run.text, i);
            if (cp == '\n') {
                _lines.push_back({});
                grow(_lines.back(), font, run.style.size);
                previous = 0;
                continue;
            }
            // Kerning carries over from one run to the next while the face stays the same, as when
            // just the colour changes. Zero means no previous glyph, so a line's first glyph gets
            // none.
            if (previous && previousFont == &font)
                _lines.back().width += font.kerning(previous, cp, run.style.size);
            _lines.back().width += font.advance(cp, run.style.size);
            previous = cp;
            previousFont = &font;
        }
    }
    // With no runs nothing has grown the first line, so an empty text still measures one line of
    // the regular font.
    if (_lines.back().height == 0.0f) grow(_lines.back(), *fonts.regular, block.style.size);

    float totalHeight = 0.0f, maxWidth = 0.0f;
    for (const Line& l : _lines) {
        totalHeight += l.height;
        maxWidth = std::max(maxWidth, l.width);
    }
    float y = block.rect.y;
    // A 40 pixel block in a 100 pixel rectangle starts 30 below its top. A block taller than the
    // rectangle sticks out equally at both ends.
    if (block.vertical == VerticalAlign::MIDDLE) y += (block.rect.height - totalHeight) * 0.5f;
    if (block.vertical == VerticalAlign::BOTTOM) y += block.rect.height - totalHeight;

    // Pass 2: the glyphs.
    std::size_t lineIndex = 0;
    auto lineStart = [&](const Line& l) {
        switch (block.horizontal) {
        case HorizontalAlign::LEFT:
            return block.rect.x;
        case HorizontalAlign::CENTER:
            return block.rect.x + (block.rect.width - l.width) * 0.5f;
        case HorizontalAlign::RIGHT:
            return block.rect.right() - l.width;
        }
        return block.rect.x;
    };
    float penX = lineStart(_lines[0]);
    float baseline = y + _lines[0].ascent;
    previous = 0;
    previousFont = nullptr;
    for (const TextRun& run : _runs) {
        const Font& font = *fonts.face(run.style.bold);
        glm::u8vec4 color = toColor8(run.style.color);
        for (std::size_t i = 0; i < run.text.size();) {
            std::uint32_t cp = nextCodepoint(run.text, i);
            if (cp == '\n') {
                y += _lines[lineIndex].height;
                ++lineIndex;
                penX = lineStart(_lines[lineIndex]);
                baseline = y + _lines[lineIndex].ascent;
                previous = 0;
                continue;
            }
            if (previous && previousFont == &font) penX += font.kerning(previous, cp, run.style.size);
            const Glyph& g = atlas.glyph(font, cp, run.style.size);
            // A glyph without a picture adds no quad but still moves the pen below.
            if (g.region.width > 0) {
                // Glyphs are rasterised at whole pixel sizes; scale them to the exact size asked.
                float px = std::max(1.0f, std::round(run.style.size));
                // Size 10.4 is rasterised at 10, so k is 1.04 and stretches both offset and quad.
                float k = run.style.size / px;
                glm::vec2 p0{penX + g.offset.x * k, baseline + g.offset.y * k};
                out.push_back({p0, p0 + g.size * k, g.region.uv0, g.region.uv1, color});
            }
            penX += font.advance(cp, run.style.size);
            previous = cp;
            previousFont = &font;
        }
    }
    return {maxWidth, totalHeight};
}

} // namespace engine::render

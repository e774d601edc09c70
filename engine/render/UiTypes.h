#pragma once
// Shared shapes of the interface's drawing: rectangles in pixels (origin at the top-left corner of
// the screen, y growing downwards), atlas regions and the fill settings of images.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine::render {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
};

// A picture inside an atlas: its pixel rectangle (from the atlas's top-left corner) and the
// matching texture coordinates (u0, v0) at its top-left corner and (u1, v1) at its bottom-right
// corner. Texture coordinates have v = 0 at the bottom of a picture, so v0 > v1.
struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{1.0f};
};

// Borders of a nine-slice picture in its own pixels.
struct Border {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

enum class ImageType { SIMPLE, SLICED, FILLED };
enum class FillMethod { HORIZONTAL, RADIAL_360 };
// Horizontal fill starts at LEFT or RIGHT; radial fill at the middle of the named edge.
enum class FillOrigin { LEFT, RIGHT, TOP, BOTTOM };

enum class HorizontalAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

// Readability effect drawn under a text: none, an outline all around, or a drop shadow.
enum class TextEffect { NONE, OUTLINE, SHADOW };

} // namespace engine::render

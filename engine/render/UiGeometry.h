#pragma once
// Triangles of the interface's images: plain quads, nine-slice panels, horizontal and radial fills.
// Everything appends to a caller's vertex list (three vertices per triangle), so a frame reuses one
// list and allocates nothing once it has grown.
#include "engine/render/UiTypes.h"

#include <vector>

namespace engine::render {

struct UiVertex {
    glm::vec2 position; // pixels, top-left origin
    glm::vec2 uv;
    glm::u8vec4 color;
    float glyph = 0.0f; // 0: sample the image atlas, 1: the glyph atlas
};

namespace ui_geometry {

// The whole region stretched over `rect`.
void appendSimple(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region, glm::u8vec4 color);
// Nine-slice: corners keep their size (`border`, in the picture's pixels), edges stretch along one
// axis, the middle along both. On screen the borders are `borderScale` times their picture size (an
// interface scaled to the window keeps its corners in proportion). Borders wider than the rectangle
// shrink in proportion.
void appendSliced(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region,
                  const Border& border, glm::u8vec4 color, float borderScale = 1.0f);
// The part `amount` (0..1) of the width, from `origin` (LEFT or RIGHT).
void appendHorizontalFill(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region,
                          float amount, FillOrigin origin, glm::u8vec4 color);
// A pie of `amount` (0..1) of a full turn around the centre, starting at the middle of the `origin`
// edge, turning clockwise on screen or not. The angle is measured in the rectangle's own square
// space, so 0.25 is exactly one quadrant and 0.5 exactly one half whatever the aspect.
void appendRadialFill(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region, float amount,
                      FillOrigin origin, bool clockwise, glm::u8vec4 color);

} // namespace ui_geometry
} // namespace engine::render

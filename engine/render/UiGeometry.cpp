/*
 * Turns interface rectangles and atlas regions into triangles appended to the caller's list.
 * Plain, sliced and horizontally filled images all end in quad(), which drops empty pieces, while
 * the radial fill builds a fan with triangle(). Partial fills take their texture coordinates from
 * the whole rectangle, so the picture is cut off rather than squeezed.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::render::ui_geometry {
namespace {

// Maps a point of the rectangle to the same relative place in the region. A side of zero length
// uses the region's first edge instead of dividing by zero.
glm::vec2 uvAt(const Rect& rect, const AtlasRegion& region, glm::vec2 p) {
    glm::vec2 t{rect.width > 0 ? (p.x - rect.x) / rect.width : 0.0f,
                rect.height > 0 ? (p.y - rect.y) / rect.height : 0.0f};
    return glm::mix(region.uv0, region.uv1, t);
}

void triangle(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region, glm::u8vec4 color,
              glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    out.push_back({a, uvAt(rect, region, a), color});
    out.push_back({b, uvAt(rect, region, b), color});
    out.push_back({c, uvAt(rect, region, c), color});
}

// A quad with its own texture coordinates (corners top-left and bottom-right).
void quad(std::vector<UiVertex>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1,
          glm::u8vec4 color) {
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    UiVertex tl{p0, t0, color}, tr{{p1.x, p0.y}, {t1.x, t0.y}, color}, br{p1, t1, color},
        bl{{p0.x, p1.y}, {t0.x, t1.y}, color};
    // Two triangles sharing the diagonal from top-left to bottom-right.
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

} // namespace

void appendSimple(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region,
                  glm::u8vec4 color) {
    quad(out, {rect.x, rect.y}, {rect.right(), rect.bottom()}, region.uv0, region.uv1, color);
}

void appendSliced(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region,
                  const Border& border, glm::u8vec4 color, float borderScale) {
    float l = std::max(border.left, 0.0f), r = std::max(border.right, 0.0f);
    float t = std::max(border.top, 0.0f), b = std::max(border.bottom, 0.0f);
    // On screen the borders keep their scaled size unless the rectangle is too small for them.
    float k = std::max(borderScale, 0.0f);
    // With left and right borders of 20 and a scale of 2, 80 pixels are wanted. In a rectangle 60
    // wide sx becomes 60 / 40 = 1.5, so each border takes 30 and the middle column has no width.
    // The two axes shrink independently.
    float sx = (l + r) * k > rect.width && (l + r) > 0 ? rect.width / (l + r) : k;
    float sy = (t + b) * k > rect.height && (t + b) > 0 ? rect.height / (t + b) : k;
    std::array<float, 4> xs{rect.x, rect.x + l * sx, rect.right() - r * sx, rect.right()};
    std::array<float, 4> ys{rect.y, rect.y + t * sy, rect.bottom() - b * sy, rect.bottom()};
    // In the atlas the borders are the picture's own pixels.
    glm::vec2 du =
        (region.uv1 - region.uv0) / glm::vec2(std::max(region.width, 1), std::max(region.height, 1));
    // du is the texture step per picture pixel. Its y is negative where v0 > v1, so adding t *
    // du.y moves down from the top edge and subtracting b * du.y moves up from the bottom.
    std::array<float, 4> us{region.uv0.x, region.uv0.x + l * du.x, region.uv1.x - r * du.x, region.uv1.x};
    std::array<float, 4> vs{region.uv0.y, region.uv0.y + t * du.y, region.uv1.y - b * du.y, region.uv1.y};
    // Neighbouring cells share the same cut values, so they meet without gaps; cells without area
    // are dropped by quad().
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            quad(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                 {us[col + 1], vs[row + 1]}, color);
}

void appendHorizontalFill(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region,
                          float amount, FillOrigin origin, glm::u8vec4 color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    float w = rect.width * amount;
    // For 0.25 of a 200 pixel width from RIGHT, w is 50 and x0 lies 150 in, so the right quarter
    // of the picture shows. Origins other than RIGHT fill from the left.
    float x0 = origin == FillOrigin::RIGHT ? rect.right() - w : rect.x;
    glm::vec2 p0{x0, rect.y}, p1{x0 + w, rect.bottom()};
    quad(out, p0, p1, uvAt(rect, region, p0), uvAt(rect, region, p1), color);
}

void appendRadialFill(std::vector<UiVertex>& out, const Rect& rect, const AtlasRegion& region, float amount,
                      FillOrigin origin, bool clockwise, glm::u8vec4 color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
    // Work in the square [-1, 1]^2 (y down), then map onto the rectangle.
    glm::vec2 start{0, -1};
    switch (origin) {
    case FillOrigin::TOP:
        start = {0, -1};
        break;
    case FillOrigin::RIGHT:
        start = {1, 0};
        break;
    case FillOrigin::BOTTOM:
        start = {0, 1};
        break;
    case FillOrigin::LEFT:
        start = {-1, 0};
        break;
    }
    float sign = clockwise ? 1.0f : -1.0f; // with y down, a positive turn is clockwise on screen
    // Turns the start direction by the angle. From TOP, (0, -1) turned clockwise by 90 degrees
    // becomes (1, 0), the middle of the right edge.
    auto direction = [&](float angle) {
        float a = sign * angle, c = std::cos(a), s = std::sin(a);
        return glm::vec2(start.x * c - start.y * s, start.x * s + start.y * c);
    };
    // Where the ray from the centre leaves the square.
    auto onEdge = [](glm::vec2 d) { return d / std::max(std::abs(d.x), std::abs(d.y)); };
    glm::vec2 centre = rect.center(), half{rect.width * 0.5f, rect.height * 0.5f};
    // Scaling by the half sizes comes last, so the angles stay those of the square and a quarter
    // fills one quadrant even in a long rectangle.
    auto toRect = [&](glm::vec2 q) { return centre + q * half; };

    const float end = amount * glm::two_pi<float>();
    glm::vec2 previous = onEdge(direction(0.0f));
    // The corners lie at 45, 135, 225 and 315 degrees from any edge's middle.
    for (int k = 0; k < 4; ++k) {
        float cornerAngle = glm::quarter_pi<float>() + float(k) * glm::half_pi<float>();
        // The corners come in rising angle, so the first one at or past the end stops the walk. An
        // amount of 0.3 ends at 108 degrees: the 45 degree corner is used, the 135 degree one is
        // not.
        if (cornerAngle >= end) break;
        glm::vec2 corner = onEdge(direction(cornerAngle));
        triangle(out, rect, region, color, centre, toRect(previous), toRect(corner));
        previous = corner;
    }
    // Closes the pie from the last corner passed to the end angle. A full turn gives five
    // triangles: four up to the corners and this one.
    triangle(out, rect, region, color, centre, toRect(previous), toRect(onEdge(direction(end))));
}

} // namespace engine::render::ui_geometry

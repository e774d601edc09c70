#pragma once
// A small vector painter for the interface's pictures: shapes given as signed distance functions
// (pixels, negative inside) are filled with anti-aliased edges and composited one over the other,
// like layers. The result is an RGBA picture for the atlas packer, with the colour of each fully
// transparent pixel taken from its nearest painted neighbour so that filtering never darkens an
// edge.
//
//     Painter p(128, 128);
//     p.fill(sdf::circle({64, 64}, 50), {1, 1, 1, 1});
//     p.fill(sdf::circle({64, 64}, 20), {0, 0, 0, 0.5f});
//     engine::render::Image icon = p.finish();
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace content::ui {

class Painter {
  public:
    Painter(int width, int height);
    int width() const { return _width; }
    int height() const { return _height; }

    // Fills `shape` with `color` (straight alpha). `softness` widens the edge (pixels), for
    // shadows and glows; `offset` moves the shape.
    template <class Shape>
    void fill(Shape&& shape, glm::vec4 color, float softness = 1.0f, glm::vec2 offset = {}) {
        fillWith(
            shape, [&](glm::vec2) { return color; }, softness, offset);
    }
    // Fills `shape` with a colour that varies over the picture (gradients).
    template <class Shape, class Paint>
    void fillWith(Shape&& shape, Paint&& paint, float softness = 1.0f, glm::vec2 offset = {}) {
        const float s = std::max(softness, 0.01f);
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                float d = shape(p - offset);
                float coverage = std::clamp(0.5f - d / s, 0.0f, 1.0f);
                if (coverage > 0.0f) blend(x, y, paint(p), coverage);
            }
    }
    engine::render::Image finish() const;

  private:
    void blend(int x, int y, glm::vec4 color, float coverage);
    int _width, _height;
    std::vector<glm::vec4> _premultiplied;
};

// Signed distances and their combinations (all in pixels, y down).
namespace sdf {

inline auto circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}
inline auto ring(glm::vec2 centre, float radius, float thickness) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}
// A box of half size `half` with corners rounded by `radius`.
inline auto roundedBox(glm::vec2 centre, glm::vec2 half, float radius) {
    return [=](glm::vec2 p) {
        glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
// A stroke from a to b with round caps.
inline auto segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return [=](glm::vec2 p) {
        glm::vec2 pa = p - a, ba = b - a;
        float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - thickness * 0.5f;
    };
}
// Any simple polygon (points in order).
float polygonDistance(std::span<const glm::vec2> points, glm::vec2 p);
template <std::size_t N> auto polygon(std::array<glm::vec2, N> points) {
    return [=](glm::vec2 p) { return polygonDistance(points, p); };
}
// A stroke along a circle from angle a0 to a1 (radians, 0 at +x, growing clockwise on screen).
float arcDistance(glm::vec2 centre, float radius, float a0, float a1, glm::vec2 p);
inline auto arc(glm::vec2 centre, float radius, float thickness, float a0, float a1) {
    return [=](glm::vec2 p) { return arcDistance(centre, radius, a0, a1, p) - thickness * 0.5f; };
}
template <class A, class B> auto unite(A a, B b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
template <class A, class B> auto subtract(A a, B b) {
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}
template <class A, class B> auto intersect(A a, B b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}
// The same shape turned by `radians` about `centre`.
template <class A> auto rotated(A a, glm::vec2 centre, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return [=](glm::vec2 p) {
        glm::vec2 d = p - centre;
        return a(centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
    };
}

} // namespace sdf

// Straight RGBA from 0..255 values.
inline glm::vec4 rgba(int r, int g, int b, float a = 1.0f) {
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
}

} // namespace content::ui

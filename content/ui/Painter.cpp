/*
 * Keeps the picture as premultiplied floats while shapes are laid down, and turns it into straight
 * 8-bit colour only in finish, which leaves the buffer untouched, so painting can go on
 * afterwards. The sdf functions at the end supply distances in pixels, from which the fills work
 * out each pixel's coverage.
 */
#include "content/ui/Painter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace content::ui {

Painter::Painter(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)),
      _premultiplied(std::size_t(_width) * std::size_t(_height), glm::vec4(0.0f)) {}

// Half-transparent white over opaque black gives colour 0.5 and alpha 0.5 + 1 * 0.5 = 1. x and y
// are not checked, so the caller must keep them inside the picture.
void Painter::blend(int x, int y, glm::vec4 color, float coverage) {
    float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    glm::vec4& dst = _premultiplied[std::size_t(y) * std::size_t(_width) + std::size_t(x)];
    dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
}

engine::render::Image Painter::finish() const {
    engine::render::Image img(_width, _height);
    std::vector<glm::vec3> straight(_premultiplied.size(), glm::vec3(0.0f));
    std::vector<char> known(_premultiplied.size(), 0);
    for (std::size_t i = 0; i < _premultiplied.size(); ++i)
        if (_premultiplied[i].a > 0.5f / 255.0f) {
            straight[i] = glm::vec3(_premultiplied[i]) / _premultiplied[i].a;
            known[i] = 1;
        }
    // Bleed the edge colours a few pixels out into the transparent area.
    for (int pass = 0; pass < 4; ++pass) {
        // Pixels filled in this pass count only from the next one, so the colour grows by one
        // pixel a pass in each direction, whatever the scan order.
        std::vector<char> next = known;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                std::size_t i = std::size_t(y) * std::size_t(_width) + std::size_t(x);
                if (known[i]) continue;
                glm::vec3 sum(0.0f);
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= _width || ny >= _height) continue;
                        std::size_t j = std::size_t(ny) * std::size_t(_width) + std::size_t(nx);
                        if (known[j]) sum += straight[j], ++n;
                    }
                if (n) straight[i] = sum / float(n), next[i] = 1;
            }
        known = std::move(next);
    }
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            std::size_t i = std::size_t(y) * std::size_t(_width) + std::size_t(x);
            glm::vec3 c = glm::clamp(straight[i], 0.0f, 1.0f) * 255.0f + 0.5f;
            float a = std::clamp(_premultiplied[i].a, 0.0f, 1.0f) * 255.0f + 0.5f;
            img.set(x, y, {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(a)});
        }
    return img;
}

namespace sdf {

// `d` holds the squared distance to the nearest edge, and `s` flips at each edge crossed on one
// side of the point. In the square from (0, 0) to (10, 10), the point (4, 5) crosses only the edge
// at x = 10 and lies 4 from the left one, so the result is -4.
float polygonDistance(std::span<const glm::vec2> v, glm::vec2 p) {
    if (v.empty()) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

float arcDistance(glm::vec2 centre, float radius, float a0, float a1, glm::vec2 p) {
    glm::vec2 d = p - centre;
    float angle = std::atan2(d.y, d.x);
    const float turn = glm::two_pi<float>();
    // Is the point's angle within [a0, a1] (going the positive way)?
    float span = std::fmod(std::fmod(a1 - a0, turn) + turn, turn);
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again: -90
    // degrees becomes 270.
    float rel = std::fmod(std::fmod(angle - a0, turn) + turn, turn);
    // A full circle's span wraps to 0, so it is recognised by the raw angles. Outside the span,
    // the nearer end point counts, which gives a stroke its round caps.
    if (a1 - a0 >= turn - 1e-4f || rel <= span) return std::abs(glm::length(d) - radius);
    glm::vec2 e0 = centre + radius * glm::vec2(std::cos(a0), std::sin(a0));
    glm::vec2 e1 = centre + radius * glm::vec2(std::cos(a1), std::sin(a1));
    return std::min(glm::length(p - e0), glm::length(p - e1));
}

} // namespace sdf
} // namespace content::ui

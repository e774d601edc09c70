/*
 * Turns simple shapes into flat-shaded triangles gathered in one vertex list and one index list.
 * The shape methods work out corners, move them by the transform and hand each flat side to
 * face(), which settles winding and normal from the outward direction it is given. append()
 * bypasses face() and copies a finished mesh over. Calls add up until build() moves the lists into
 * a Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {

// Newell's normal: the polygon's area-weighted normal, correct for any convex polygon.
glm::vec3 polygonNormal(std::span<const glm::vec3> p) {
    // Each cross product is twice the area of the triangle between the origin and one edge. Around
    // a closed polygon the parts that depend on the origin cancel, which leaves n as long as twice
    // the polygon's area.
    glm::vec3 n(0.0f);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % p.size()];
        n += glm::cross(a, b);
    }
    return n;
}

glm::vec3 transformPoint(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

} // namespace

glm::u8vec4 toColor8(glm::vec4 color) {
    // Clamping comes first because larger values do not fit a byte. The added 0.5 makes the cast
    // round instead of cut: 0.5 becomes 127.5, then 128.
    glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(c);
}

MeshBuilder& MeshBuilder::face(std::span<const glm::vec3> corners, glm::vec3 outward, glm::vec4 color,
                               std::span<const glm::vec2> uvs) {
    if (corners.size() < 3) return *this;
    // With our left-handed axes, cross(b - a, c - a) of a polygon that is clockwise seen from outside
    // points outward; Newell's sum has the same direction, so it tells the order the corners are in.
    glm::vec3 n = polygonNormal(corners);
    bool clockwise = glm::dot(n, outward) >= 0.0f;
    float len = glm::length(n);
    glm::vec3 normal = len > 0.0f ? (clockwise ? n : -n) / len : glm::normalize(outward);
    auto base = static_cast<std::uint32_t>(_vertices.size());
    glm::u8vec4 c = toColor8(color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vertex v;
        v.position = corners[i];
        v.normal = normal;
        v.color = c;
        if (i < uvs.size()) v.uv = uvs[i];
        _vertices.push_back(v);
    }
    auto count = static_cast<std::uint32_t>(corners.size());
    // A fan around the first corner, which is why the polygon must be convex. Four corners at base
    // 8 give 8 9 10 and 8 10 11, or 8 10 9 and 8 11 10 when the order has to be turned.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        if (clockwise)
            _indices.insert(_indices.end(), {base, base + i, base + i + 1});
        else
            _indices.insert(_indices.end(), {base, base + i + 1, base + i});
    }
    return *this;
}

MeshBuilder& MeshBuilder::box(glm::vec3 size, glm::vec4 color, const glm::mat4& transform) {
    glm::vec3 h = size * 0.5f;
    // Outward normal and an "up" axis of each face; right = cross(normal, up) as seen from outside.
    const std::array<std::pair<glm::vec3, glm::vec3>, 6> faces{{{{0, 1, 0}, {0, 0, 1}},
                                                                {{0, -1, 0}, {0, 0, -1}},
                                                                {{1, 0, 0}, {0, 1, 0}},
                                                                {{-1, 0, 0}, {0, 1, 0}},
                                                                {{0, 0, 1}, {0, 1, 0}},
                                                                {{0, 0, -1}, {0, 1, 0}}}};
    const std::array<glm::vec2, 4> uvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
    // the plain matrix would tilt them. It needs a transform that can be inverted, so no scale may
    // be zero.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const auto& [n, v] : faces) {
        glm::vec3 u = glm::cross(n, v);
        // n, u and v each lie along one axis, so multiplying by h picks that axis's half size. For
        // size (2, 4, 6) the top face has c (0, 2, 0), du (1, 0, 0) and dv (0, 0, 3), and its
        // first corner is (-1, 2, 3).
        glm::vec3 c = n * h;
        glm::vec3 du = u * h, dv = v * h;
        std::array<glm::vec3, 4> p{c - du + dv, c + du + dv, c + du - dv, c - du - dv};
        for (auto& q : p)
            q = transformPoint(transform, q);
        // A mirroring transform reverses the corner order but not which side is outward; face()
        // finds that out by comparing the two.
        face(p, normals * n, color, uvs);
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int segments, glm::vec4 color,
                                   const glm::mat4& transform) {
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    std::vector<glm::vec3> top, bottom;
    auto at = [&](int i, float y) {
        // Angles start at +z and turn towards +x: with 8 segments, i = 2 is a quarter turn and
        // lands on (radius, y, 0).
        float a = glm::two_pi<float>() * float(i) / float(segments);
        return glm::vec3(radius * std::sin(a), y, radius * std::cos(a));
    };
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (int i = 0; i < segments; ++i) {
        glm::vec3 a0 = at(i, -h), a1 = at(i + 1, -h), b0 = at(i, h), b1 = at(i + 1, h);
        std::array<glm::vec3, 4> side{transformPoint(transform, b0), transformPoint(transform, b1),
                                      transformPoint(transform, a1), transformPoint(transform, a0)};
        // The middle of the bottom edge, taken without its height, points straight out through the
        // flat side.
        glm::vec3 mid = (a0 + a1) * 0.5f;
        std::array<glm::vec2, 4> uvs{{{float(i) / float(segments), 1.0f},
                                      {float(i + 1) / float(segments), 1.0f},
                                      {float(i + 1) / float(segments), 0.0f},
                                      {float(i) / float(segments), 0.0f}}};
        face(side, normals * glm::vec3(mid.x, 0.0f, mid.z), color, uvs);
        top.push_back(transformPoint(transform, b0));
        bottom.push_back(transformPoint(transform, a0));
    }
    // Both rings run the same way round, so only one of them is clockwise seen from outside; the
    // opposite outward directions let face() put each right.
    face(top, normals * glm::vec3(0, 1, 0), color);
    face(bottom, normals * glm::vec3(0, -1, 0), color);
    return *this;
}

MeshBuilder& MeshBuilder::wedge(glm::vec3 size, glm::vec4 color, const glm::mat4& transform) {
    glm::vec3 h = size * 0.5f;
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    auto p = [&](float x, float y, float z) { return transformPoint(transform, {x, y, z}); };
    std::array<glm::vec3, 4> bottom{p(-h.x, -h.y, -h.z), p(h.x, -h.y, -h.z), p(h.x, -h.y, h.z),
                                    p(-h.x, -h.y, h.z)};
    std::array<glm::vec3, 4> back{p(-h.x, -h.y, -h.z), p(h.x, -h.y, -h.z), p(h.x, h.y, -h.z),
                                  p(-h.x, h.y, -h.z)};
    std::array<glm::vec3, 4> slope{p(-h.x, h.y, -h.z), p(h.x, h.y, -h.z), p(h.x, -h.y, h.z),
                                   p(-h.x, -h.y, h.z)};
    std::array<glm::vec3, 3> left{p(-h.x, -h.y, -h.z), p(-h.x, h.y, -h.z), p(-h.x, -h.y, h.z)};
    std::array<glm::vec3, 3> right{p(h.x, -h.y, -h.z), p(h.x, h.y, -h.z), p(h.x, -h.y, h.z)};
    face(bottom, normals * glm::vec3(0, -1, 0), color);
    face(back, normals * glm::vec3(0, 0, -1), color);
    // Perpendicular to the slope: with height 2 and depth 4 the slope runs along (0, -2, 4), and
    // its dot product with (0, 4, 2) is -8 + 8 = 0.
    face(slope, normals * glm::vec3(0, size.z, size.y), color);
    face(left, normals * glm::vec3(-1, 0, 0), color);
    face(right, normals * glm::vec3(1, 0, 0), color);
    return *this;
}

MeshBuilder& MeshBuilder::plane(float width, float depth, glm::vec4 color, const glm::mat4& transform,
                                glm::vec2 uvRepeat) {
    float w = width * 0.5f, d = depth * 0.5f;
    std::array<glm::vec3, 4> p{transformPoint(transform, {-w, 0, d}), transformPoint(transform, {w, 0, d}),
                               transformPoint(transform, {w, 0, -d}), transformPoint(transform, {-w, 0, -d})};
    std::array<glm::vec2, 4> uvs{{{0, uvRepeat.y}, {uvRepeat.x, uvRepeat.y}, {uvRepeat.x, 0}, {0, 0}}};
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    face(p, normals * glm::vec3(0, 1, 0), color, uvs);
    return *this;
}

MeshBuilder& MeshBuilder::append(const Mesh& mesh, const glm::mat4& transform, glm::vec4 tint) {
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns clockwise faces anticlockwise; swapping two corners undoes it.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.reserve(_vertices.size() + mesh.vertices().size());
    for (Vertex v : mesh.vertices()) {
        v.position = transformPoint(transform, v.position);
        glm::vec3 n = normals * v.normal;
        float len = glm::length(n);
        // A normal of zero length is kept as it was, since dividing by it would give NaN.
        v.normal = len > 0.0f ? n / len : v.normal;
        v.color = toColor8(glm::vec4(v.color) / 255.0f * tint);
        _vertices.push_back(v);
    }
    const auto& idx = mesh.indices();
    _indices.reserve(_indices.size() + idx.size());
    // The mesh's indices count from its own first vertex: with 24 vertices already here, its
    // triangle 0 1 2 becomes 24 25 26.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (mirrored)
            _indices.insert(_indices.end(), {base + idx[i], base + idx[i + 2], base + idx[i + 1]});
        else
            _indices.insert(_indices.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build() {
    auto mesh = std::make_shared<Mesh>(_name, std::move(_vertices), std::move(_indices));
    // A moved-from vector is only promised to be valid, not empty. Clearing readies the builder
    // for another mesh under the same name.
    _vertices.clear();
    _indices.clear();
    return mesh;
}

} // namespace engine::render

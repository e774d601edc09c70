/*
 * Takes in mesh geometry and keeps it drawable: set() filters the triangles, then refreshes the
 * bounds and the version, and the constructor goes through it too.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine::render {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _name(std::move(name)) {
    set(std::move(vertices), std::move(indices));
}

void Mesh::set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices.clear();
    _indices.reserve(indices.size() - indices.size() % 3);
    std::size_t dropped = 0;
    // Written as i + 2 < size because size - 2 would wrap around for short lists; of 7 indices the
    // last is left over.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= _vertices.size() || indices[i + 1] >= _vertices.size() ||
            indices[i + 2] >= _vertices.size()) {
            ++dropped;
            continue;
        }
        _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    }
    // Leftover indices count as one more dropped triangle.
    if (dropped > 0 || indices.size() % 3 != 0)
        Log::warning(fmt::format("Mesh '{}': dropped {} triangles with indices past its {} vertices", _name,
                                 dropped + (indices.size() % 3 != 0 ? 1 : 0), _vertices.size()));
    recalculateBounds();
    ++_version;
}

void Mesh::recalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    _bounds.min = _bounds.max = _vertices.front().position;
    for (const Vertex& v : _vertices) {
        _bounds.min = glm::min(_bounds.min, v.position);
        _bounds.max = glm::max(_bounds.max, v.position);
    }
}

} // namespace engine::render

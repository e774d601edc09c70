#pragma once
// A triangle mesh: vertices with one normal per face (flat shading), a colour and a texture
// coordinate; indices in triples. The CPU data is the truth; the renderer uploads it on first use
// and again after every change (each setter bumps the version).
#include "engine/render/CreationOrder.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::render {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::u8vec4 color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    // Radius of the sphere around center() that holds the box.
    float radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    std::size_t triangleCount() const { return _indices.size() / 3; }
    // Replaces the geometry; indices past the vertex count are dropped with their triangle.
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    const Bounds& bounds() const { return _bounds; }
    std::uint64_t version() const { return _version; }
    // Rises in the order meshes are made: the renderer's draw order.
    std::uint64_t creationOrder() const { return _creationOrder.value(); }

    GpuSlot& gpu() const { return _gpu; }

  private:
    void recalculateBounds();
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    std::uint64_t _version = 1;
    mutable GpuSlot _gpu;
    CreationOrder _creationOrder;
};

} // namespace engine::render

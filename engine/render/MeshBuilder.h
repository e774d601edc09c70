#pragma once
// Builds flat-shaded meshes: boxes, cylinders, wedges and planes, and whole meshes baked in with a
// transform, so static scenery becomes one mesh (one draw) instead of many. Each face gets its own
// vertices and its normal; faces are clockwise seen from outside (the renderer's front faces).
// Colours are RGBA in [0, 1] and land in the vertex colours.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <span>

namespace engine::render {

class MeshBuilder {
  public:
    explicit MeshBuilder(std::string name = "Mesh") : _name(std::move(name)) {}

    // A convex flat face. Its corners may come in either order: they are put clockwise as seen from
    // the side `outward` points to. Texture coordinates follow the corners in order when given.
    MeshBuilder& face(std::span<const glm::vec3> corners, glm::vec3 outward, glm::vec4 color,
                      std::span<const glm::vec2> uvs = {});

    // A box of `size` centred on the origin of `transform`.
    MeshBuilder& box(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f),
                     const glm::mat4& transform = glm::mat4(1.0f));
    // A cylinder around the y axis, centred on the origin, with `segments` flat sides (at least 3).
    MeshBuilder& cylinder(float radius, float height, int segments, glm::vec4 color = glm::vec4(1.0f),
                          const glm::mat4& transform = glm::mat4(1.0f));
    // A wedge filling the box of `size` centred on the origin: full height at the back (-z), sloping
    // down to the bottom edge at the front (+z). Windscreens, ramps, bonnets.
    MeshBuilder& wedge(glm::vec3 size, glm::vec4 color = glm::vec4(1.0f),
                       const glm::mat4& transform = glm::mat4(1.0f));
    // A flat rectangle facing +y, `width` along x and `depth` along z, texture coordinates 0..`uvRepeat`.
    MeshBuilder& plane(float width, float depth, glm::vec4 color = glm::vec4(1.0f),
                       const glm::mat4& transform = glm::mat4(1.0f), glm::vec2 uvRepeat = glm::vec2(1.0f));
    // Bakes `mesh` in, moved by `transform` and its colours multiplied by `tint`.
    MeshBuilder& append(const Mesh& mesh, const glm::mat4& transform, glm::vec4 tint = glm::vec4(1.0f));

    std::size_t vertexCount() const { return _vertices.size(); }
    std::size_t triangleCount() const { return _indices.size() / 3; }
    // The mesh so far; the builder is left empty.
    std::shared_ptr<Mesh> build();

  private:
    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

glm::u8vec4 toColor8(glm::vec4 color);

} // namespace engine::render

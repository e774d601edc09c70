#pragma once
// The GL copies of meshes and textures, kept in their owners' GPU slots and refreshed when the CPU
// data changed or they were made under another context.
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

namespace engine::render::gl {

struct GlMesh : GpuResource {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    ~GlMesh() override;
};

struct GlTexture : GpuResource {
    GLuint id = 0;
    int width = 0, height = 0; // of the storage made for it
    ~GlTexture() override;
};

// The mesh ready to draw (uploaded if needed); its vertex array has attributes 0..3 set.
const GlMesh& prepare(const Mesh& mesh);
// The texture's GL name, uploaded if needed.
GLuint prepare(const Texture& texture);

} // namespace engine::render::gl

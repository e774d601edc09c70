/*
 * Copies meshes and textures into GL objects and keeps them in their owners' GPU slots. Both
 * prepare() functions take the slot's resource, return at once if its version matches the owner's,
 * and otherwise upload and record the new version. A resource also remembers the context
 * generation it was made under, which decides whether it can be reused and whether its names may
 * be deleted. They need a current GL context, and an upload changes the GL bindings.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::render::gl {
namespace {

// The most a texture upload copies at once.
constexpr std::size_t uploadBandBytes = 256 * 1024;

// Returns the slot's resource, or a new one when the slot is empty, holds another type or belongs
// to an earlier context. The new one has no GL names yet, so prepare() makes and fills them.
template <class T> T& slot(GpuSlot& s) {
    auto* r = dynamic_cast<T*>(s.resource.get());
    if (!r || r->contextGeneration != RenderDevice::contextGeneration()) {
        s.resource = std::make_unique<T>();
        r = static_cast<T*>(s.resource.get());
        r->contextGeneration = RenderDevice::contextGeneration();
    }
    return *r;
}

// GL names are plain numbers that a new context may hand out again, so deleting an old context's
// names could destroy live objects.
bool ours(const GpuResource& r) {
    return r.contextGeneration != 0 && r.contextGeneration == RenderDevice::contextGeneration();
}

} // namespace

GlMesh::~GlMesh() {
    if (!ours(*this)) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

GlTexture::~GlTexture() {
    if (ours(*this)) glDeleteTextures(1, &id);
}

const GlMesh& prepare(const Mesh& mesh) {
    GlMesh& g = slot<GlMesh>(mesh.gpu());
    // Nothing is bound on this path, so the caller has to bind the vertex array itself.
    if (g.uploadedVersion == mesh.version() && g.vao) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
        // The vertex array must be bound first: it records the index buffer binding and, for each
        // attribute, the buffer bound when its pointer is set.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
        auto stride = GLsizei(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        // Normalised, so a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        // Binding the vertex array brings its index buffer back, but the GL_ARRAY_BUFFER binding
        // is not part of it and is set by hand.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices().size() * sizeof(Vertex)), mesh.vertices().data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    g.indexCount = GLsizei(mesh.indices().size());
    g.uploadedVersion = mesh.version();
    return g;
}

GLuint prepare(const Texture& texture) {
    GlTexture& g = slot<GlTexture>(texture.gpu());
    if (g.uploadedVersion == texture.version() && g.id) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pictures are stored from the top row; texture coordinates have v = 0 at the bottom row, so the
    // rows go up in reverse, a band at a time through a small scratch buffer (kept, so re-uploads
    // do not allocate; a whole flipped copy of a big atlas would stay as large as the atlas).
    const Image& img = texture.image();
    const std::size_t stride = std::size_t(img.width) * 4;
    // Storage is made again only when the size changes; otherwise the bands below overwrite it.
    if (g.width != img.width || g.height != img.height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        g.width = img.width;
        g.height = img.height;
    }
    static std::vector<std::uint8_t> band;
    // A picture 1024 wide has a stride of 4096 bytes, giving 64 rows a band. A row larger than the
    // band size still goes up whole, one at a time.
    const int rows =
        std::clamp(int(uploadBandBytes / std::max<std::size_t>(stride, 1)), 1, std::max(img.height, 1));
    band.resize(std::size_t(rows) * stride);
    for (int top = 0; top < img.height; top += rows) {
        const int n = std::min(rows, img.height - top);
        // Picture rows top .. top + n - 1 are GL rows height - top - n .. height - top - 1.
        for (int k = 0; k < n; ++k)
            std::copy_n(&img.pixels[std::size_t(top + k) * stride], stride,
                        &band[std::size_t(n - 1 - k) * stride]);
        // With a height of 100 and 64 rows a band, the first band fills GL rows 36 to 99 and the
        // second, with n = 36, rows 0 to 35.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, img.height - top - n, img.width, n, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    bool linear = texture.filter() == TextureFilter::LINEAR;
    bool mips = texture.mipmaps();
    // The smaller levels are computed from level 0, so this has to follow the last band.
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    // A mipmap filter on a texture without its smaller levels would leave it incomplete, so the
    // choice follows the mipmap setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mips ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                         : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    GLint wrap = texture.wrap() == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.uploadedVersion = texture.version();
    return g.id;
}

} // namespace engine::render::gl

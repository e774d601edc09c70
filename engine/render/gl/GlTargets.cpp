// Frame buffers and streamed vertex buffers of the GL renderer.
#include "engine/core/Log.h"
#include "engine/render/gl/RendererState.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine::render {
namespace gl {

// Growth at least doubles the storage, so slowly rising sizes seldom reallocate: with a capacity
// of 1000, a request for 1200 allocates 2000 and one for 5000 allocates 5000. The data replaces
// the contents from offset 0, and the buffer stays bound.
void StreamBuffer::upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

void Target::create(int w, int h, int s, bool d) {
    // This must come before the fields are overwritten, because destroy reads the old sample count
    // to tell a renderbuffer from a texture.
    destroy();
    // A side of 0 becomes 1, since a zero-sized attachment makes the frame buffer incomplete.
    width = std::max(w, 1);
    height = std::max(h, 1);
    samples = s;
    hasDepth = d;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (samples > 0) {
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    } else {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists, so the default mipmap filter would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (hasDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        if (samples > 0)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    // An incomplete frame buffer is only logged; its objects are kept and it stays bound.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::error(fmt::format("Frame buffer {}x{} ({} samples) is incomplete (0x{:x})", width, height,
                               samples, status));
}

void Target::destroy() {
    if (!fbo) return;
    glDeleteFramebuffers(1, &fbo);
    if (samples > 0)
        glDeleteRenderbuffers(1, &color);
    else
        glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Clearing fbo turns a second destroy into a no-op and makes matches return false until the
    // next create.
    fbo = color = depth = 0;
}

} // namespace gl

} // namespace engine::render

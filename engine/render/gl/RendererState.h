#pragma once
// The GL renderer's state shared by its passes (engine/render/Renderer.h describes the frame).
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiGeometry.h"

#include <epoxy/gl.h>
#include <vector>

namespace engine::render::gl {

struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection, cameraPosition, textureScale, color, texture, emission, lit, toSun, sunColor,
        ambient, fogColor, fog;
};
struct SkyProgram {
    GLuint id = 0;
    GLint inverseViewProjection, horizon, zenith, hasCamera;
};
struct EffectProgram {
    GLuint id = 0;
    GLint viewProjection, cameraPosition, texture, mode, softness, fogColor, fog, fogFadesAlpha;
};
struct UiProgram {
    GLuint id = 0;
    GLint screenSize, atlas, glyphs;
};

struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

// A vertex buffer that is refilled every frame; it only grows.
struct StreamBuffer {
    GLuint vao = 0, buffer = 0;
    std::size_t capacity = 0;
    void upload(const void* data, std::size_t bytes);
};

// A colour and depth framebuffer, multisampled when samples > 0 (then with renderbuffers).
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
    bool hasDepth = false;
    void create(int w, int h, int samples, bool depth);
    void destroy();
    bool matches(int w, int h, int s, bool d) const {
        return fbo && width == w && height == h && samples == s && hasDepth == d;
    }
};

// One range of effect vertices drawn with one state.
struct EffectRange {
    std::uint32_t first, count;
    enum class Kind { SHADOW, LINE, TEXT, PARTICLE_ALPHA, PARTICLE_ADDITIVE } kind;
    const Texture* texture;
    float softness;
};

struct TargetSet {
    Target scene;   // the 3D picture at render scale (multisampled if set)
    Target resolve; // its single-sample copy when multisampled
    Target final;   // window size: the scaled 3D picture and the interface
    void destroy() {
        scene.destroy();
        resolve.destroy();
        final.destroy();
    }
};

struct RendererState {
    MeshProgram mesh;
    SkyProgram sky;
    EffectProgram effect;
    UiProgram ui;
    GLuint emptyVao = 0;
    GLuint instanceBuffer = 0;
    std::size_t instanceCapacity = 0;
    StreamBuffer effects, uiStream;
    std::shared_ptr<Texture> white;
    GlyphAtlas glyphs{1024};
    TextLayouter layouter;
    QualitySettings quality;
    int appliedSamples = 0;
    float appliedScale = 1.0f;
    TargetSet targets, captureTargets;
    bool hasFrame = false;
    RenderStats stats;

    std::vector<std::uint32_t> order;
    std::vector<glm::mat4> instances;
    std::vector<EffectVertex> effectVertices;
    std::vector<EffectRange> effectRanges;
    std::vector<UiVertex> uiVertices;
    std::vector<GlyphQuad> glyphQuads;
};

// With `depthTested`, only where the depth buffer still holds the far plane.
void drawSky(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool depthTested);
// Opaque (transparent = false) or transparent meshes.
void drawMeshes(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool transparent);
// Shadows, lines, 3D texts and particles; `shadowsOnly` splits the shadows off to draw them first.
void buildEffects(RendererState& s, const FrameList& frame);
void drawEffects(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool shadows);
// The interface, `logicalSize` pixels mapped onto the current viewport.
void drawUi(RendererState& s, const FrameList& frame, glm::vec2 logicalSize);

} // namespace engine::render::gl

/*
 * Turns a FrameList into a picture: the 3D scene goes into an offscreen target at the quality's
 * scale and sample count, and the interface is drawn over it at full size. render() keeps its
 * targets between frames and copies the result to a real window, while renderImage() draws into a
 * separate set and reads it back. create() prepares the programs, uniform locations and vertex
 * layouts in the RendererState that the drawing works from. The entry points make the device's
 * context current before their GL work.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/RendererState.h"
#include "engine/render/gl/ShaderSources.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace engine::render {

namespace {

// Works for each of the program structs, as it needs only their id member. On failure the id is
// left as it was.
template <class P> Status link(P& p, std::string_view name, const char* vs, const char* fs) {
    auto program = gl::compileProgram(name, vs, fs);
    if (!program) return Status::failure(program.error());
    p.id = *program;
    return Status::success();
}

// Makes sure the targets for a picture of width x height exist with the applied scale and samples.
// Returns the target the 3D pass draws into.
gl::Target& prepareTargets(gl::RendererState& s, gl::TargetSet& t, int width, int height) {
    // Rounded to whole pixels and never below 1: 1280 x 720 at a scale of 0.75 gives 960 x 540.
    int sw = std::max(1, int(std::lround(float(width) * s.appliedScale)));
    int sh = std::max(1, int(std::lround(float(height) * s.appliedScale)));
    bool direct = sw == width && sh == height && s.appliedSamples == 0;
    if (!t.final.matches(width, height, 0, true)) t.final.create(width, height, 0, true);
    // At full size without multisampling the 3D pass draws straight into the final target, so the
    // other two are freed and the copies in draw() fall away.
    if (direct) {
        t.scene.destroy();
        t.resolve.destroy();
        return t.final;
    }
    // Targets are kept from frame to frame and made again only when the size or sample count no
    // longer matches.
    if (!t.scene.matches(sw, sh, s.appliedSamples, true)) t.scene.create(sw, sh, s.appliedSamples, true);
    if (s.appliedSamples > 0) {
        if (!t.resolve.matches(sw, sh, 0, false)) t.resolve.create(sw, sh, 0, false);
    } else {
        t.resolve.destroy();
    }
    return t.scene;
}

} // namespace

// Holds a reference to the device, which must outlive the renderer because the destructor still
// makes its context current.
Renderer::Renderer(RenderDevice& device) : _device(device), _state(std::make_unique<gl::RendererState>()) {}

Renderer::~Renderer() {
    if (!_state) return;
    // GL names mean something only in their own context, so the deletions below need it to be
    // current.
    _device.makeCurrent();
    gl::RendererState& s = *_state;
    s.targets.destroy();
    s.captureTargets.destroy();
    for (GLuint p : {s.mesh.id, s.sky.id, s.effect.id, s.ui.id})
        if (p) glDeleteProgram(p);
    for (gl::StreamBuffer* b : {&s.effects, &s.uiStream}) {
        glDeleteVertexArrays(1, &b->vao);
        glDeleteBuffers(1, &b->buffer);
    }
    glDeleteVertexArrays(1, &s.emptyVao);
    glDeleteBuffers(1, &s.instanceBuffer);
}

Result<std::unique_ptr<Renderer>> Renderer::create(RenderDevice& device) {
    device.makeCurrent();
    std::unique_ptr<Renderer> r(new Renderer(device));
    gl::RendererState& s = *r->_state;
    using namespace gl::shaders;
    // The list links all four programs before the loop looks at a result. The first failure is
    // returned, and the destructor of r frees the programs that did link.
    for (Status st :
         {link(s.mesh, "mesh", kMeshVertex, kMeshFragment), link(s.sky, "sky", kSkyVertex, kSkyFragment),
          link(s.effect, "effect", kEffectVertex, kEffectFragment),
          link(s.ui, "interface", kUiVertex, kUiFragment)})
        if (!st) return Result<std::unique_ptr<Renderer>>::failure(st.error());

    // The locations are looked up once and stored. A name that the linked program does not use
    // gives -1, which the glUniform calls ignore.
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    auto& m = s.mesh;
    m.viewProjection = u(m.id, "uViewProjection");
    m.cameraPosition = u(m.id, "uCameraPosition");
    m.textureScale = u(m.id, "uTextureScale");
    m.color = u(m.id, "uColor");
    m.texture = u(m.id, "uTexture");
    m.emission = u(m.id, "uEmission");
    m.lit = u(m.id, "uLit");
    m.toSun = u(m.id, "uToSun");
    m.sunColor = u(m.id, "uSunColor");
    m.ambient = u(m.id, "uAmbient");
    m.fogColor = u(m.id, "uFogColor");
    m.fog = u(m.id, "uFog");
    s.sky.inverseViewProjection = u(s.sky.id, "uInverseViewProjection");
    s.sky.horizon = u(s.sky.id, "uHorizon");
    s.sky.zenith = u(s.sky.id, "uZenith");
    s.sky.hasCamera = u(s.sky.id, "uHasCamera");
    auto& e = s.effect;
    e.viewProjection = u(e.id, "uViewProjection");
    e.cameraPosition = u(e.id, "uCameraPosition");
    e.texture = u(e.id, "uTexture");
    e.mode = u(e.id, "uMode");
    e.softness = u(e.id, "uSoftness");
    e.fogColor = u(e.id, "uFogColor");
    e.fog = u(e.id, "uFog");
    e.fogFadesAlpha = u(e.id, "uFogFadesAlpha");
    s.ui.screenSize = u(s.ui.id, "uScreenSize");
    s.ui.atlas = u(s.ui.id, "uAtlas");
    s.ui.glyphs = u(s.ui.id, "uGlyphs");

    // A core profile does not draw without a bound vertex array, even when no attributes are read;
    // this one gets none here.
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceBuffer);
    // Effect and interface vertex layouts.
    glGenVertexArrays(1, &s.effects.vao);
    glGenBuffers(1, &s.effects.buffer);
    glBindVertexArray(s.effects.vao);
    // glVertexAttribPointer() stores the buffer bound at that moment in the bound vertex array, so
    // both have to be bound before the layout is described.
    glBindBuffer(GL_ARRAY_BUFFER, s.effects.buffer);
    auto es = GLsizei(sizeof(gl::EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, es,
                          reinterpret_cast<void*>(offsetof(gl::EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, es,
                          reinterpret_cast<void*>(offsetof(gl::EffectVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: the shader receives the bytes 0 to 255 as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, es,
                          reinterpret_cast<void*>(offsetof(gl::EffectVertex, color)));
    glGenVertexArrays(1, &s.uiStream.vao);
    glGenBuffers(1, &s.uiStream.buffer);
    glBindVertexArray(s.uiStream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiStream.buffer);
    auto us = GLsizei(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, us,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, us, reinterpret_cast<void*>(offsetof(UiVertex, glyph)));
    glBindVertexArray(0);

    s.white = textures::solid();
    s.white->setMipmaps(false);
    // Applied at once, so that the scale and sample count in use are set before the first frame or
    // capture.
    r->setQualityLevel(5, true);
    return Result<std::unique_ptr<Renderer>>::success(std::move(r));
}

// Scale and sample count need new targets, so without applyExpensiveChanges they only wait in
// quality. draw() takes them over when the frame size changes and the targets have to be made
// again anyway.
void Renderer::setQualityLevel(int index, bool applyExpensiveChanges) {
    gl::RendererState& s = *_state;
    s.quality = qualitySettings(index);
    if (applyExpensiveChanges) {
        s.appliedSamples = s.quality.msaaSamples;
        s.appliedScale = s.quality.renderScale;
    }
}

const QualitySettings& Renderer::quality() const {
    return _state->quality;
}

// The scale in use, which can differ from quality() after a setQualityLevel() call without
// expensive changes.
float Renderer::activeRenderScale() const {
    return _state->appliedScale;
}

int Renderer::activeSamples() const {
    return _state->appliedSamples;
}

const RenderStats& Renderer::stats() const {
    return _state->stats;
}

GlyphAtlas& Renderer::glyphAtlas() {
    return _state->glyphs;
}

void Renderer::render(const FrameList& frame) {
    _device.makeCurrent();
    draw(frame, _device.width(), _device.height(), false);
    // Without a real window nothing is shown, but the picture stays in targets.final for
    // readFrame().
    if (_device.hasDefaultFramebuffer() && !_device.headless()) {
        const gl::Target& f = _state->targets.final;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, f.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and destination have the same size, so nearest filtering copies pixel for pixel.
        glBlitFramebuffer(0, 0, f.width, f.height, 0, 0, f.width, f.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        _device.present();
    }
    _state->hasFrame = true;
}

// Draws one frame into the window's target set or, with capture, into a set of its own. A capture
// of another size therefore neither replaces the window's targets nor brings in a waiting quality
// change.
void Renderer::draw(const FrameList& frame, int width, int height, bool capture) {
    gl::RendererState& s = *_state;
    s.stats = {};
    gl::TargetSet& targets = capture ? s.captureTargets : s.targets;
    if (!capture && !targets.final.matches(width, height, 0, true)) {
        // New frame buffers anyway: the quality's scale and samples come in now.
        s.appliedSamples = s.quality.msaaSamples;
        s.appliedScale = s.quality.renderScale;
    }
    gl::Target& scene = prepareTargets(s, targets, width, height);

    glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
    glBindFramebuffer(GL_FRAMEBUFFER, scene.fbo);
    glViewport(0, 0, scene.width, scene.height);
    // A clear obeys both the scissor box and the depth mask. Left over from earlier drawing,
    // either could keep old depth values in the target.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!frame.hasCamera) drawSky(s, frame, viewProjection, false);
    if (frame.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        // The cleared depth is 1, so a sky on the far plane passes this test, while GL_LESS would
        // reject it.
        glDepthFunc(GL_LEQUAL);
        // Clockwise faces are front faces (engine/render/Axes.h); a mirroring projection turns that.
        float handedness = glm::determinant(glm::mat3(viewProjection));
        // Culling with the wrong winding would remove the visible sides and show the insides of
        // the meshes.
        glFrontFace(handedness > 0.0f ? GL_CW : GL_CCW);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        drawMeshes(s, frame, viewProjection, false);
        // The sky after the opaque meshes, only where they left the far plane: software GL pays for
        // every shaded pixel, and the ground covers much of the picture.
        drawSky(s, frame, viewProjection, true);
        // Builds the effect data once for both drawEffects() calls. The second mesh pass stands
        // between them, so it comes after the first group of effects and before the second.
        gl::buildEffects(s, frame);
        drawEffects(s, frame, viewProjection, true);
        drawMeshes(s, frame, viewProjection, true);
        drawEffects(s, frame, viewProjection, false);
        // Switched off so that neither culling nor depth testing carries over into the interface
        // pass.
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
    }

    // Bring the 3D picture to the final target, then draw the interface at full size.
    if (&scene != &targets.final) {
        GLuint source = scene.fbo;
        // GL cannot scale while it resolves a multisampled picture. The samples are therefore
        // merged at the same size first, and the blit below scales the result.
        if (scene.samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.resolve.fbo);
            glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, scene.width, scene.height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = targets.resolve.fbo;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.final.fbo);
        // Linear filtering smooths the enlargement, for example from 960 x 540 to 1280 x 720.
        glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, targets.final.width, targets.final.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targets.final.fbo);
    glViewport(0, 0, targets.final.width, targets.final.height);
    // The interface keeps the device's coordinates in a capture too, and the viewport stretches
    // them: with a 1280 x 720 device and a 2560 x 1440 capture, one unit covers two pixels.
    drawUi(s, frame, glm::vec2(float(_device.width()), float(_device.height())));
    glBindVertexArray(0);
}

namespace {

Result<Image> readTarget(const gl::Target& t) {
    // Framebuffer 0 is the window's own, so without this check a target not yet created would read
    // from there.
    if (!t.fbo) return Result<Image>::failure("Nothing has been rendered yet");
    Image img(t.width, t.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(img.pixels.size());
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run from the bottom; pictures from the top.
    std::size_t stride = std::size_t(t.width) * 4;
    // For a height of 3, the picture's rows 0, 1 and 2 come from GL's rows 2, 1 and 0.
    for (int y = 0; y < t.height; ++y)
        std::copy_n(&rows[std::size_t(t.height - 1 - y) * stride], stride,
                    &img.pixels[std::size_t(y) * stride]);
    // Makes the picture opaque whatever alpha the blending left in the target.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = 255;
    return Result<Image>::success(std::move(img));
}

} // namespace

// Blocks until the GL has carried out every command given so far.
void Renderer::finish() {
    _device.makeCurrent();
    glFinish();
}

Result<Image> Renderer::readFrame() {
    _device.makeCurrent();
    // Only render() sets hasFrame, so a renderImage() call before the first frame does not count
    // here.
    if (!_state->hasFrame) return Result<Image>::failure("No frame has been rendered yet");
    return readTarget(_state->targets.final);
}

Result<Image> Renderer::renderImage(const FrameList& frame, int width, int height) {
    // Refuses sizes outside 1 to 16384 before any target is made for them.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Result<Image>::failure(fmt::format("Cannot render a {}x{} picture", width, height));
    _device.makeCurrent();
    draw(frame, width, height, true);
    auto img = readTarget(_state->captureTargets.final);
    // The image already holds a copy of the pixels, so the capture targets need not stay in
    // memory; the next capture makes them anew.
    _state->captureTargets.destroy();
    return img;
}

} // namespace engine::render

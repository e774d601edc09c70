// Ground shadows, lines, 3D texts and particles: vertices built on the CPU each frame into one
// stream buffer, drawn in ranges of one state each.
#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/RendererState.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render::gl {
namespace {

// The corners must go round the outline in order, with a and c opposite each other. ta belongs to
// a and tc to c; b and d mix the two.
void quad(std::vector<EffectVertex>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ta,
          glm::vec2 tc, glm::u8vec4 color) {
    EffectVertex va{a, ta, color}, vb{b, {tc.x, ta.y}, color}, vc{c, tc, color}, vd{d, {ta.x, tc.y}, color};
    out.insert(out.end(), {va, vb, vc, va, vc, vd});
}

// Covers the vertices appended since `first`, which the caller must note before adding any. If the
// previous range has the same state and ends exactly there, it is extended to save a draw call: 0
// to 6 followed by 12 more vertices becomes one range of 18.
void addRange(RendererState& s, std::uint32_t first, EffectRange::Kind kind, const Texture* texture,
              float softness) {
    auto count = std::uint32_t(s.effectVertices.size()) - first;
    if (count == 0) return;
    if (!s.effectRanges.empty()) {
        EffectRange& last = s.effectRanges.back();
        if (last.kind == kind && last.texture == texture && last.softness == softness &&
            last.first + last.count == first) {
            last.count += count;
            return;
        }
    }
    s.effectRanges.push_back({first, count, kind, texture, softness});
}

void buildShadows(RendererState& s, const FrameList& frame) {
    if (s.quality.shadows == ShadowDetail::OFF) return;
    auto first = std::uint32_t(s.effectVertices.size());
    for (const BlobShadow& b : frame.shadows) {
        // At 90 degrees az becomes (1, 0, 0) and ax (0, 0, -1), so the size's y, its length along
        // z, lies along world x.
        float yaw = glm::radians(b.yawDegrees);
        // A positive yaw turns +z toward +x (engine/core/Math.h).
        glm::vec3 ax{std::cos(yaw), 0, -std::sin(yaw)}, az{std::sin(yaw), 0, std::cos(yaw)};
        glm::vec3 hx = ax * (b.size.x * 0.5f), hz = az * (b.size.y * 0.5f);
        // Lifted slightly so that the shadow does not fight with the ground for the same depth.
        glm::vec3 c = b.center + glm::vec3(0, 0.02f, 0);
        glm::u8vec4 color = toColor8({0.0f, 0.0f, 0.0f, b.opacity});
        quad(s.effectVertices, c - hx + hz, c + hx + hz, c + hx - hz, c - hx - hz, {0, 0}, {1, 1}, color);
    }
    float softness = s.quality.shadows == ShadowDetail::SOFT ? 0.5f : 0.15f;
    // Softness is the same for all shadows of a frame, so they fit in one range.
    addRange(s, first, EffectRange::Kind::SHADOW, nullptr, softness);
}

// Builds a strip that turns its flat side to the camera, with width and colour blended along the
// line. Fewer than two points, or a span reaching past the frame's point list, draws nothing.
void buildLine(RendererState& s, const FrameList& frame, const LineDraw& line) {
    if (line.pointCount < 2 || line.firstPoint + line.pointCount > frame.linePoints.size()) return;
    const glm::vec3* pts = &frame.linePoints[line.firstPoint];
    const std::uint32_t n = line.pointCount;
    auto point = [&](std::uint32_t i) {
        // The modulo lets a loop ask for point n and get the first point again.
        glm::vec3 p = pts[i % n];
        return line.worldSpace ? p : glm::vec3(line.transform * glm::vec4(p, 1.0f));
    };
    float total = 0.0f;
    for (std::uint32_t i = 1; i < n; ++i)
        total += glm::length(point(i) - point(i - 1));
    // The view matrix is stored by columns, so its second row, the camera's up axis in the world,
    // is picked out element by element.
    glm::vec3 cameraUp{frame.camera.view[0][1], frame.camera.view[1][1], frame.camera.view[2][1]};
    float along = 0.0f;
    glm::vec3 prevL{0.0f}, prevR{0.0f};
    glm::u8vec4 prevColor{0};
    const std::uint32_t count = line.loop ? n + 1 : n;
    for (std::uint32_t i = 0; i < count; ++i) {
        glm::vec3 p = point(i);
        if (i > 0) along += glm::length(p - point(i - 1));
        // An open line blends by distance: points at 0, 1 and 4 get t = 0, 0.25 and 1. If all its
        // points coincide the index is used, which avoids dividing by zero. A loop blends by
        // index, reaching 1 back at the first point.
        float t = line.loop ? float(i) / float(n) : (total > 0.0f ? along / total : float(i) / float(n - 1));
        // Inner points take the direction between both neighbours, which smooths the bends; the
        // first and last steps use one neighbour.
        glm::vec3 dir = (i + 1 < count ? point(i + 1) : p) - (i > 0 ? point(i - 1) : p);
        glm::vec3 side = glm::cross(dir, frame.camera.position - p);
        float len = glm::length(side);
        // The cross product vanishes where the line points straight at the camera or the
        // neighbours coincide; the camera's up axis then still gives the strip a side.
        side = len > 1e-6f ? side / len : cameraUp;
        float width = glm::mix(line.startWidth, line.endWidth, t);
        glm::vec3 l = p - side * (width * 0.5f), r = p + side * (width * 0.5f);
        glm::u8vec4 color = toColor8(glm::mix(line.startColor, line.endColor, t));
        // Each point after the first is joined to the one before by two triangles, so an open line
        // of n points gives n - 1 pieces and a loop n.
        if (i > 0) {
            s.effectVertices.insert(s.effectVertices.end(),
                                    {EffectVertex{prevL, {0, 0}, prevColor},
                                     EffectVertex{prevR, {1, 0}, prevColor}, EffectVertex{r, {1, 1}, color},
                                     EffectVertex{prevL, {0, 0}, prevColor}, EffectVertex{r, {1, 1}, color},
                                     EffectVertex{l, {0, 1}, color}});
        }
        prevL = l;
        prevR = r;
        prevColor = color;
    }
}

void buildText(RendererState& s, const Text3DDraw& text) {
    if (!text.fonts || !text.fonts->regular || text.block.text.empty()) return;
    // The layouter appends, so the quads of the previous text must go first.
    s.glyphQuads.clear();
    s.layouter.layout(text.block, *text.fonts, s.glyphs, s.glyphQuads);
    float u = text.unitsPerPixel;
    // Layout has y growing downwards and the object's plane has it upwards, hence the minus.
    auto at = [&](float x, float y) { return glm::vec3(text.world * glm::vec4(x * u, -y * u, 0.0f, 1.0f)); };
    for (const GlyphQuad& g : s.glyphQuads)
        quad(s.effectVertices, at(g.p0.x, g.p0.y), at(g.p1.x, g.p0.y), at(g.p1.x, g.p1.y), at(g.p0.x, g.p1.y),
             g.uv0, g.uv1, g.color);
}

} // namespace

// Rebuilds the whole vertex list for the frame. The order here is also the drawing order, since
// ranges are drawn as listed: lines, then texts, then particles.
void buildEffects(RendererState& s, const FrameList& frame) {
    s.effectVertices.clear();
    s.effectRanges.clear();
    buildShadows(s, frame);
    auto first = std::uint32_t(s.effectVertices.size());
    for (const LineDraw& line : frame.lines)
        buildLine(s, frame, line);
    addRange(s, first, EffectRange::Kind::LINE, nullptr, 0.0f);
    first = std::uint32_t(s.effectVertices.size());
    for (const Text3DDraw& text : frame.texts)
        buildText(s, text);
    addRange(s, first, EffectRange::Kind::TEXT, s.glyphs.texture().get(), 0.0f);
    // The camera's right and up axes in the world, the first two rows of the view matrix;
    // particles spanned by them face the camera.
    glm::vec3 right{frame.camera.view[0][0], frame.camera.view[1][0], frame.camera.view[2][0]};
    glm::vec3 up{frame.camera.view[0][1], frame.camera.view[1][1], frame.camera.view[2][1]};
    for (const ParticleDraw& d : frame.particleDraws) {
        first = std::uint32_t(s.effectVertices.size());
        // The second bound stops a draw whose span runs past the frame's particle list.
        for (std::uint32_t i = d.first; i < d.first + d.count && i < frame.particles.size(); ++i) {
            const Particle& p = frame.particles[i];
            glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            quad(s.effectVertices, p.position - r + u, p.position + r + u, p.position + r - u,
                 p.position - r - u, {0, 0}, {1, 1}, toColor8(p.color));
        }
        addRange(s, first,
                 d.additive ? EffectRange::Kind::PARTICLE_ADDITIVE : EffectRange::Kind::PARTICLE_ALPHA,
                 d.texture, 0.6f);
    }
    // Uploaded once, after everything has been appended, so the ranges' offsets match the buffer.
    s.effects.upload(s.effectVertices.data(), s.effectVertices.size() * sizeof(EffectVertex));
}

// Draws either the shadows or everything else, chosen by `shadows`, from what buildEffects()
// prepared; that must have run for this frame first. With no ranges it returns before touching any
// GL state.
void drawEffects(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool shadows) {
    if (s.effectRanges.empty()) return;
    const Environment& env = frame.environment;
    const EffectProgram& p = s.effect;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(frame.camera.position));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(env.skyHorizon));
    glUniform3f(p.fog, env.fogStart, env.fogEnd, env.fog ? 1.0f : 0.0f);
    glUniform1i(p.texture, 0);
    glBindVertexArray(s.effects.vao);
    glEnable(GL_BLEND);
    // Depth is still tested if the test is on, but not written, so see-through surfaces do not
    // hide each other. Culling is off because strips, texts and quads may show either side.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const EffectRange& r : s.effectRanges) {
        bool isShadow = r.kind == EffectRange::Kind::SHADOW;
        if (isShadow != shadows) continue;
        // Additive particles add their colour times alpha and leave the target's alpha as it was.
        // The others blend over: an alpha of 0.25 keeps three quarters of the colour behind.
        if (r.kind == EffectRange::Kind::PARTICLE_ADDITIVE)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Mode 1 is set for shadows and for particles without a texture; lines, texts and textured
        // particles get 0.
        bool blob = isShadow || (!r.texture && (r.kind == EffectRange::Kind::PARTICLE_ALPHA ||
                                                r.kind == EffectRange::Kind::PARTICLE_ADDITIVE));
        glUniform1f(p.mode, blob ? 1.0f : 0.0f);
        glUniform1f(p.softness, r.softness);
        bool fades = isShadow || r.kind == EffectRange::Kind::PARTICLE_ALPHA ||
                     r.kind == EffectRange::Kind::PARTICLE_ADDITIVE;
        glUniform1f(p.fogFadesAlpha, fades ? 1.0f : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        // Ranges without a texture bind the white one, so the sampler has a valid picture.
        glBindTexture(GL_TEXTURE_2D, prepare(r.texture ? *r.texture : *s.white));
        if (isShadow) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // A negative offset pulls the shadow's depth towards the viewer, so it wins against
            // the ground it lies on.
            glPolygonOffset(-1.0f, -1.0f);
        }
        glDrawArrays(GL_TRIANGLES, GLint(r.first), GLsizei(r.count));
        if (isShadow) glDisable(GL_POLYGON_OFFSET_FILL);
        ++s.stats.drawCalls;
        s.stats.triangles += int(r.count / 3);
    }
    // Put back for the passes that follow. A depth mask left off would also keep a later glClear
    // from clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

} // namespace engine::render::gl

// The sky and the meshes of a frame.
#include "engine/render/Frustum.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/RendererState.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine::render::gl {

// Draws the sky as one triangle with no vertex data, so the shader has to make the corners itself.
// Face culling is put back as it was and depth writing is turned on again, but blending stays off
// and the depth test stays as chosen here.
void drawSky(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool depthTested) {
    const Environment& env = frame.environment;
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        // Lets a fragment pass at exactly the depth already stored, such as the cleared far depth,
        // which GL_LESS would reject.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    // The sky must not write depth, or it could hide meshes drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(s.sky.id);
    glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(s.sky.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(s.sky.horizon, 1, glm::value_ptr(env.skyHorizon));
    glUniform3fv(s.sky.zenith, 1, glm::value_ptr(env.skyZenith));
    glUniform1f(s.sky.hasCamera, frame.hasCamera ? 1.0f : 0.0f);
    // A core profile context refuses to draw without a bound vertex array, even when no attribute
    // is read.
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.stats.drawCalls;
    // The mask also governs glClear, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    if (culling) glEnable(GL_CULL_FACE);
}

namespace {

void setEnvironment(const MeshProgram& p, const FrameList& frame, const glm::mat4& viewProjection) {
    const Environment& env = frame.environment;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(frame.camera.position));
    // The sun direction is the way the light travels, so (0, -2, 0) gives a toSun of (0, 1, 0). A
    // zero vector cannot be normalised and falls back to straight up.
    glm::vec3 toSun =
        glm::length(env.sunDirection) > 0 ? -glm::normalize(env.sunDirection) : glm::vec3(0, 1, 0);
    glUniform3fv(p.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(p.sunColor, 1, glm::value_ptr(env.sunColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(env.ambient));
    // Fog takes the horizon colour, so far meshes fade into the sky behind them.
    glUniform3fv(p.fogColor, 1, glm::value_ptr(env.skyHorizon));
    glUniform3f(p.fog, env.fogStart, env.fogEnd, env.fog ? 1.0f : 0.0f);
    glUniform1i(p.texture, 0);
}

void setMaterial(const MeshProgram& p, RendererState& s, const Material& m) {
    glm::vec4 c = m.color();
    glUniform4fv(p.color, 1, glm::value_ptr(c));
    glm::vec3 e = m.emission();
    glUniform3fv(p.emission, 1, glm::value_ptr(e));
    glUniform1f(p.lit, m.shader() == ShaderKind::LIT ? 1.0f : 0.0f);
    glm::vec2 ts = m.textureScale();
    glUniform2fv(p.textureScale, 1, glm::value_ptr(ts));
    // The unit is chosen before prepare() runs, because an upload binds the texture to the active
    // unit. Unit 0 is the one setEnvironment() gave the sampler.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, prepare(m.texture() ? *m.texture() : *s.white));
}

} // namespace

// Draws either the opaque or the transparent items: it culls them, sorts the rest into runs,
// uploads their matrices together and issues one instanced draw per run. The depth test is left as
// the caller set it.
void drawMeshes(RendererState& s, const FrameList& frame, const glm::mat4& viewProjection, bool transparent) {
    // Pick the visible items of this pass.
    s.order.clear();
    Frustum frustum(viewProjection);
    const float drawDistance = s.quality.drawDistance;
    for (std::uint32_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (!item.mesh || !item.material || item.mesh->indices().empty()) continue;
        // Skipped before the culling test, so an item is not counted as culled in the pass it does
        // not belong to.
        if (item.material->transparent() != transparent) continue;
        glm::vec3 center;
        float radius;
        worldSphere(item.world, item.mesh->bounds().center(), item.mesh->bounds().radius(), center, radius);
        // Distance is taken to the near side of the sphere: a centre 520 away with radius 30
        // counts as 490 and stays within a draw distance of 500.
        if (!frustum.intersectsSphere(center, radius) ||
            glm::length(center - frame.camera.position) - radius > drawDistance) {
            ++s.stats.culledItems;
            continue;
        }
        s.order.push_back(i);
    }
    if (s.order.empty()) return;
    s.stats.visibleItems += int(s.order.size());
    // Sorted by shader, then material, then mesh: state changes only between runs, and each run
    // of one mesh with one material is a single instanced draw. Materials and meshes go in the
    // order they were made, never by address, so the same frame is drawn in the same order on every
    // run (CreationOrder.h says why that shows).
    std::sort(s.order.begin(), s.order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = frame.items[a];
        const DrawItem& y = frame.items[b];
        if (x.material->shader() != y.material->shader()) return x.material->shader() < y.material->shader();
        if (x.material != y.material) return x.material->creationOrder() < y.material->creationOrder();
        if (x.mesh != y.mesh) return x.mesh->creationOrder() < y.mesh->creationOrder();
        // std::sort does not keep equal items in order, so the index settles ties.
        return a < b;
    });
    // Matrix k belongs to s.order[k], which lets a run's start index both lists.
    s.instances.clear();
    for (std::uint32_t i : s.order)
        s.instances.push_back(frame.items[i].world);
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    std::size_t bytes = s.instances.size() * sizeof(glm::mat4);
    if (bytes > s.instanceCapacity) {
        // At least doubling keeps reallocations rare: a 640-byte buffer that needs 704 bytes grows
        // to 1280.
        s.instanceCapacity = std::max(bytes, s.instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.instances.data());

    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so the target's coverage is not lowered: 0.5 over 1.0 stays
        // 1.0, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces still get tested against depth if the test is on, but do not hide
        // one another.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glUseProgram(s.mesh.id);
    setEnvironment(s.mesh, frame, viewProjection);
    const Material* material = nullptr;
    std::size_t run = 0;
    // Sorted items A, A, B give a run of two and a run of one, so two draws.
    while (run < s.order.size()) {
        const DrawItem& first = frame.items[s.order[run]];
        std::size_t end = run + 1;
        while (end < s.order.size() && frame.items[s.order[end]].mesh == first.mesh &&
               frame.items[s.order[end]].material == first.material)
            ++end;
        if (first.material != material) {
            material = first.material;
            setMaterial(s.mesh, s, *material);
        }
        const GlMesh& g = prepare(*first.mesh);
        glBindVertexArray(g.vao);
        // Bound again for each run, since prepare() may have bound the mesh's vertex buffer and
        // the pointers below take whichever buffer is bound.
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
        // A matrix attribute fills four vec4 slots, here 4 to 7. The offset starts at the run's
        // first matrix: run 3, column 1 is 3 * 64 + 16 = 208 bytes.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(4 + c);
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<void*>(run * sizeof(glm::mat4) + c * sizeof(glm::vec4)));
            // Moves on one matrix per instance instead of per vertex.
            glVertexAttribDivisor(4 + c, 1);
        }
        auto count = GLsizei(end - run);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++s.stats.drawCalls;
        if (count > 1) ++s.stats.instancedBatches;
        s.stats.triangles += int(first.mesh->triangleCount()) * count;
        run = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace engine::render::gl

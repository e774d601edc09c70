/*
 * Keeps a renderer listed with the Rendering service while it is enabled, and swaps its shared
 * material for a private one on request.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"

namespace engine::render {

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (!_ownsMaterial) {
        // The copy replaces sharedMaterial itself, so other holders keep the old object; when
        // empty, a default white LIT material is made.
        sharedMaterial = sharedMaterial ? sharedMaterial->copy() : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return sharedMaterial;
}

static_assert(Members<MeshRenderer>::keepsSlots, "the rendering's list reaches the renderers' slots");

void MeshRenderer::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void MeshRenderer::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render

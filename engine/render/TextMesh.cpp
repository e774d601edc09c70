/*
 * Adds the text to the runtime's rendering service when the component is enabled and removes it
 * when disabled.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"

namespace engine::render {

void TextMesh::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void TextMesh::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render

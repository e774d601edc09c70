/*
 * Registers the component with the Rendering service when it is enabled and removes it when
 * disabled.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"
#include "engine/render/Rendering.h"

namespace engine::render {

void RenderSettings::onEnable() {
    Runtime::current().service<Rendering>().add(*this);
}

void RenderSettings::onDisable() {
    Runtime::current().service<Rendering>().remove(*this);
}

} // namespace engine::render

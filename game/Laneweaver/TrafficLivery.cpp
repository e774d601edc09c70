/*
 * Picks a random palette colour on waking and moves the matching renderers to a single recoloured
 * copy of their material.
 */
#include "game/Laneweaver/TrafficLivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace Laneweaver {

void TrafficLivery::awake() {
    if (palette.empty()) return;
    _paintColor =
        palette[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(palette.size())))];
    std::shared_ptr<engine::render::Material> paint;
    for (auto* renderer : gameObject()->getComponentsInChildren<engine::render::MeshRenderer>(true)) {
        const auto& material = renderer->sharedMaterial;
        if (!material || material->name() != PAINT_MATERIAL) continue;
        // Copied at the first match only, so later parts share it and a car without painted parts
        // makes no material.
        if (!paint) {
            paint = material->copy(PAINT_MATERIAL);
            paint->setColor(_paintColor);
        }
        renderer->sharedMaterial = paint;
    }
}

} // namespace Laneweaver

#include "content/TileTriggers.h"

#include "content/Parts.h"
#include "content/RoadLayout.h"

#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"

#include "engine/physics/Collider.h"

namespace content {

using Assets::Source::Game::Components::OppositeDirectionTrigger;

void addTileTriggers(engine::Transform* tile) {
    // From beyond the road's left edge (the car's sides reach a metre past the edge point) to the
    // inner edge, 3 m high.
    const float outer = -road::HALF_WIDTH - 2.0f;
    const float width = OPPOSITE_LANE_INNER_X - outer;
    engine::GameObject* lane = addNode(tile, "OppositeLaneTrigger", {outer + width / 2, 1.5f, 0});
    lane->setLayer(OppositeDirectionTrigger::OPPOSITE_LANE_LAYER);
    auto* box = lane->addComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {width, 3.0f, road::TILE_LENGTH - OPPOSITE_LANE_GAP};
    lane->addComponent<OppositeDirectionTrigger>();
}

} // namespace content

/*
 * Settles at start whether this tile's opposite-lane trigger is used, by asking the game data for
 * the game type.
 */
#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

#include "engine/physics/Collider.h"

namespace Assets::Source::Game::Components {

using DataControl::GameData::GAME_TYPE;
using DataControl::GameData::GameDataContainer;

void OppositeDirectionTrigger::start() {
    // Missing game data counts as not two-way, so the object is then switched off too.
    const bool twoWays =
        GameDataContainer::instance && GameDataContainer::instance->GameType() == GAME_TYPE::TWO_WAYS;
    cGameObject->setActive(twoWays);
    if (engine::BoxCollider* box = cBoxCollider.get()) box->isTrigger = true;
    cGameObject->setLayer(OPPOSITE_LANE_LAYER);
}

} // namespace Assets::Source::Game::Components

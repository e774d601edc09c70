/*
 * Picks the tile's centre line once, on waking, from the game type, so a later change of type does
 * not reach existing tiles.
 */
#include "game/Laneweaver/RoadMarkings.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"

namespace Laneweaver {

void RoadMarkings::awake() {
    using Assets::Source::DataControl::GameData::GAME_TYPE;
    using Assets::Source::DataControl::GameData::GameDataContainer;
    const GameDataContainer* game = GameDataContainer::instance;
    // Without a game data container the road counts as one-way.
    const bool twoWay = game && game->GameType() == GAME_TYPE::TWO_WAYS;
    if (oneWayCentre && oneWayCentre->activeSelf() == twoWay) oneWayCentre->setActive(!twoWay);
    if (twoWayCentre && twoWayCentre->activeSelf() != twoWay) twoWayCentre->setActive(twoWay);
}

} // namespace Laneweaver

#pragma once
// A spawn point whose cars always drive in the player's direction.
#include "game/Assets/Source/Game/Components/Base/BaseSpawnPoint.h"

namespace Assets::Source::Game::Components {

class ForwardSpawnPoint final : public Base::BaseSpawnPoint {
    LW_COMPONENT(ForwardSpawnPoint)

  protected:
    DIRECTION directionFor(DataControl::GameData::GAME_TYPE) const override { return DIRECTION::FORWARD; }
};

} // namespace Assets::Source::Game::Components

#pragma once
// A spawn point whose cars come head-on on a two-way road and drive in the player's direction on a
// one-way road.
#include "game/Assets/Source/Game/Components/Base/BaseSpawnPoint.h"

namespace Assets::Source::Game::Components {

class BackSpawnPoint final : public Base::BaseSpawnPoint {
    LW_COMPONENT(BackSpawnPoint)

  protected:
    DIRECTION directionFor(DataControl::GameData::GAME_TYPE gameType) const override {
        return gameType == DataControl::GameData::GAME_TYPE::TWO_WAYS ? DIRECTION::BACK : DIRECTION::FORWARD;
    }
};

} // namespace Assets::Source::Game::Components

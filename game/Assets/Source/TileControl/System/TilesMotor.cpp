/*
 * Applies one displacement, from the shared road speed and frame time, to the whole ring, which
 * keeps the tiles' spacing.
 */
#include "game/Assets/Source/TileControl/System/TilesMotor.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"

#include "engine/core/Time.h"

namespace Assets::Source::TileControl::System {

void TilesMotor::updateTilesModule() {
    if (!_tilesMaster) return;
    const auto* data = DataControl::GameData::GameDataContainer::instance.get();
    _time = engine::Time::deltaTime();
    _speed = data ? data->tilesMoveSpeed : 0.0f;
    // Speed 20 over a 0.02 s frame gives z = -0.4; without game data the road stands still.
    motionDirection = {0.0f, 0.0f, -(_speed * _time)};
    // Every tile of the road, active or not.
    for (const auto& handle : _tilesMaster->tiles)
        if (Base::BaseTile* tile = handle.get()) tile->moveTile(motionDirection);
}

} // namespace Assets::Source::TileControl::System

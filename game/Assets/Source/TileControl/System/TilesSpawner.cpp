/*
 * Builds the road's tiles from templates and later moves passed tiles to the front.
 * spawnFirstTiles goes through spawnTile, which registers each copy in the master's list, and
 * relocateTileToTopStack looks tiles up in that same list. initializeTilesModule has to run first,
 * because without a master no tile is registered or moved.
 */
#include "game/Assets/Source/TileControl/System/TilesSpawner.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/TileControl/Master/TilesMaster.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Assets::Source::TileControl::System {

using DataControl::GameData::GameDataContainer;

void TilesSpawner::initializeTilesModule(Master::TilesMaster* master) {
    _tilesMaster = master;
    tilesParent = master ? master->tilesParent : nullptr;
}

void TilesSpawner::spawnFirstTiles(uint8_t amount) {
    const GameDataContainer* data = GameDataContainer::instance;
    if (!data) return;
    for (uint8_t i = 0; i < amount; ++i) {
        tilePrefab = data->getTile(); // a fresh draw for every tile
        engine::GameObject* prefab = tilePrefab.get();
        if (!prefab) continue; // getTile has said why
        const auto* tile = prefab->getComponent<Base::BaseTile>();
        engine::Transform* connection = tile ? tile->tileConnectionPoint.get() : nullptr;
        const glm::vec3 step = connection ? connection->position() : glm::vec3(0.0f);
        // With connection points at z 30, tiles 0, 1 and 2 land at z 0, 30 and 60. The step comes
        // from this tile's own template, so the tiles meet only if the templates share one length.
        spawnTile(prefab, step * static_cast<float>(i), "Tile_" + std::to_string(i));
    }
}

Base::BaseTile* TilesSpawner::spawnTile(engine::GameObject* prefab, glm::vec3 position,
                                        const std::string& name) {
    // The quaternion takes w first, so this is the identity rotation that tile movement relies on.
    engine::GameObject* copy = engine::instantiate(*prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return nullptr;
    copy->setName(name);
    if (tilesParent) copy->transform()->setParent(tilesParent.get(), true);
    auto* tile = copy->getComponent<Base::BaseTile>();
    if (!tile) {
        engine::Log::error("Road tile template '" + prefab->name() +
                           "' carries no tile component; its copy is not part of the road");
        return nullptr;
    }
    addTileToList(tile);
    return tile;
}

void TilesSpawner::addTileToList(Base::BaseTile* tile) {
    if (!_tilesMaster || !tile) return;
    auto& tiles = _tilesMaster->tiles;
    // A tile listed twice would be moved twice per frame by the motor.
    if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.emplace_back(tile);
}

void TilesSpawner::relocateTileToTopStack(Base::BaseTile* tile) {
    if (!_tilesMaster || !tile) return;
    const auto& tiles = _tilesMaster->tiles;
    const auto found = std::find(tiles.begin(), tiles.end(), tile);
    if (found == tiles.end()) return; // only the road's own tiles move
    std::size_t k = static_cast<std::size_t>(found - tiles.begin());
    // Wraps the ring: of 5 tiles, passing tile 0 makes k 5 and picks tile 4, while passing tile 3
    // picks tile 2. A lone tile is its own predecessor and moves ahead by its own length.
    if (k == 0) k = tiles.size();
    Base::BaseTile* predecessor = tiles[k - 1].get();
    engine::Transform* connection = predecessor ? predecessor->getTileConnectionPoint() : nullptr;
    if (!connection) return; // reported when the predecessor started
    // Read at the moment of the move, so the position includes the motor's shifts so far.
    topStackTileSpawnPos = connection->position();
    tile->transform()->setPosition(topStackTileSpawnPos);
    if (!tile->gameObject()->activeSelf()) tile->gameObject()->setActive(true);
}

} // namespace Assets::Source::TileControl::System

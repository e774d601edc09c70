#pragma once
// Lays the road's tiles at the start of the race and moves a passed tile to the front.
//
// Tile i of the start is placed at i times its template's connection point (one tile length along
// +z, as the template stands at the origin). A passed tile goes to the connection point of its
// predecessor in the ring (the first tile's predecessor is the last): the list order never changes
// and the tiles are passed in that order, so the predecessor is always the tile at the front and
// the road stays gapless.
#include "game/Assets/Source/TileControl/Base/BaseTile.h"
#include "game/Assets/Source/TileControl/Base/ITilesModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

namespace Assets::Source::TileControl::System {

class TilesSpawner : public Base::ITilesModule {
  public:
    Master::TilesMaster* tilesMaster() const override { return _tilesMaster; }
    void tilesMaster(Master::TilesMaster* master) override { _tilesMaster = master; }
    void initializeTilesModule(Master::TilesMaster* master) override;
    void updateTilesModule() override {}

    void spawnFirstTiles(uint8_t amount);
    // A copy of `prefab` at `position` (identity rotation) named `name`, under tilesParent.
    Base::BaseTile* spawnTile(engine::GameObject* prefab, glm::vec3 position, const std::string& name);
    void relocateTileToTopStack(Base::BaseTile* tile);
    // Adds `tile` unless the road holds it already.
    void addTileToList(Base::BaseTile* tile);

    engine::Handle<engine::GameObject> tilePrefab;
    engine::Handle<engine::Transform> tilesParent;
    glm::vec3 topStackTileSpawnPos{0.0f};

  private:
    Master::TilesMaster* _tilesMaster = nullptr;
};

} // namespace Assets::Source::TileControl::System

#pragma once
#include <memory>

namespace Assets::Source::TileControl::System {
class TilesSpawner;
class TilesMotor;
} // namespace Assets::Source::TileControl::System

namespace Assets::Source::TileControl::Base {

// The owner of the road's two modules: setting one hands it over to the master.
class ITilesMaster {
  public:
    virtual ~ITilesMaster() = default;
    virtual System::TilesSpawner* tilesSpawner() const = 0;
    virtual void tilesSpawner(std::unique_ptr<System::TilesSpawner> spawner) = 0;
    virtual System::TilesMotor* tilesMotor() const = 0;
    virtual void tilesMotor(std::unique_ptr<System::TilesMotor> motor) = 0;
    virtual void createTileModules() = 0;
};

} // namespace Assets::Source::TileControl::Base

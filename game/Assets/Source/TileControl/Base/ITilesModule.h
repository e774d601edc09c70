#pragma once

namespace Assets::Source::TileControl::Master {
class TilesMaster;
}

namespace Assets::Source::TileControl::Base {

// A piece of the road's per-frame work, owned by the tiles master.
class ITilesModule {
  public:
    virtual ~ITilesModule() = default;
    virtual Master::TilesMaster* tilesMaster() const = 0;
    virtual void tilesMaster(Master::TilesMaster* master) = 0;
    virtual void initializeTilesModule(Master::TilesMaster* master) = 0;
    virtual void updateTilesModule() = 0;
};

} // namespace Assets::Source::TileControl::Base

#pragma once
#include "game/Assets/Source/TileControl/Base/BaseTile.h"

namespace Assets::Source::TileControl::Tiles {

// A road tile of the city highway's tiles; it behaves as every tile does and only tells the worlds' tiles
// apart.
class GrassTile : public Base::BaseTile {
    LW_COMPONENT(GrassTile)

  protected:
    void initializeTile() override { startTile(); }
};

} // namespace Assets::Source::TileControl::Tiles

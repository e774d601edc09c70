#pragma once
#include "engine/core/Transform.h"

namespace Assets::Source::TileControl::Base {

// A road tile: where the next tile's origin goes.
class ITile {
  public:
    virtual ~ITile() = default;
    virtual engine::Transform* getTileConnectionPoint() = 0;
};

} // namespace Assets::Source::TileControl::Base

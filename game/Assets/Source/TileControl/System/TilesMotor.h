#pragma once
// Moves every tile of the road toward -z by the road speed × the frame time, once per frame.
#include "game/Assets/Source/TileControl/Base/ITilesModule.h"

#include <glm/vec3.hpp>

namespace Assets::Source::TileControl::System {

class TilesMotor : public Base::ITilesModule {
  public:
    Master::TilesMaster* tilesMaster() const override { return _tilesMaster; }
    void tilesMaster(Master::TilesMaster* master) override { _tilesMaster = master; }
    void initializeTilesModule(Master::TilesMaster* master) override { _tilesMaster = master; }
    void updateTilesModule() override;

    glm::vec3 motionDirection{0.0f}; // this frame's displacement; x and y stay 0

  private:
    Master::TilesMaster* _tilesMaster = nullptr;
    float _time = 0.0f;
    float _speed = 0.0f;
};

} // namespace Assets::Source::TileControl::System

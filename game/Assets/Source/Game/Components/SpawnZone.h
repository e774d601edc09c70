#pragma once
// The place where traffic enters the road: busy while a traffic car (layer 13) lies within the
// game state's spawn radius of it, and the traffic pool spawns nothing while it is busy. It needs
// no collider of its own: it asks the physics world every frame.
#include "game/Assets/Source/Utilities/CustomMono.h"

namespace Assets::Source::Game::Components {

class SpawnZone final : public Utilities::CustomMono {
    LW_COMPONENT(SpawnZone)

  public:
    static constexpr int SPAWN_ZONE_LAYER = 15;
    static constexpr uint32_t TRAFFIC_MASK = 8192; // layer 13

    bool IsBusy() const { return _isBusy; }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override { cGameObject->setLayer(SPAWN_ZONE_LAYER); }
    void update() override;

  private:
    bool _isBusy = false;
};

} // namespace Assets::Source::Game::Components

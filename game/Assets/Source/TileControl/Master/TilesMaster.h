#pragma once
// The endless road: a short ring of tiles laid end to end along +z that slides toward -z at the
// road speed while the race is on. When the player passes a tile's trigger, that tile is lifted
// from behind the car and put in front of the last one. The same tiles serve the whole race.
//
// Start: the spawner lays tilesPoolSize tiles (drawn at random from the current world's templates)
// at 0, L, 2L, … Every frame while the race is on: the spawner (nothing), then the motor.
#include "game/Assets/Source/TileControl/Base/BaseTile.h"
#include "game/Assets/Source/TileControl/Base/ITilesMaster.h"
#include "game/Assets/Source/TileControl/Base/ITilesModule.h"
#include "game/Assets/Source/TileControl/System/TilesMotor.h"
#include "game/Assets/Source/TileControl/System/TilesSpawner.h"
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/IMessaging.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <array>
#include <memory>
#include <vector>

namespace Assets::Source::TileControl::Master {

// What a copy of the road takes, whole: its set-up in the scene.
struct TilesMasterSettings {
    engine::Handle<engine::Transform> tilesParent;
};

class TilesMaster : public Utilities::CustomMono,
                    public TilesMasterSettings,
                    public Base::ITilesMaster,
                    public Utilities::IMessaging {
    LW_COMPONENT(TilesMaster)

  public:
    TilesMaster() = default;
    // A copy takes the set-up (the parent); it lays its own road at its start.
    TilesMaster(const TilesMaster& other) : CustomMono(other), TilesMasterSettings(other) {}

    // The ring, in creation order; never reordered.
    std::vector<engine::Handle<Base::BaseTile>> tiles;
    // [spawner, motor], updated in that order.
    std::array<Base::ITilesModule*, 2> modules{};

    System::TilesSpawner* tilesSpawner() const override { return _tileSpawner.get(); }
    void tilesSpawner(std::unique_ptr<System::TilesSpawner> spawner) override {
        _tileSpawner = std::move(spawner);
    }
    System::TilesMotor* tilesMotor() const override { return _tileMotor.get(); }
    void tilesMotor(std::unique_ptr<System::TilesMotor> motor) override { _tileMotor = std::move(motor); }
    void createTileModules() override;

    // Handler of TilesTrigger.onTriggerEnter: moves the passed tile to the front of the road.
    void recycleTiles(Base::BaseTile* tile);

    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override { v(tilesParent, "Tiles Parent"); }

  protected:
    void awake() override;
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override;

  private:
    std::unique_ptr<System::TilesSpawner> _tileSpawner;
    std::unique_ptr<System::TilesMotor> _tileMotor;
};

} // namespace Assets::Source::TileControl::Master

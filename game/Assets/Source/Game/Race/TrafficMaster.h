#pragma once
// The traffic pool. Every traffic car of a race is made once, in the master's first frame: a fixed
// pool of inactive cars parked on the spawn points. While the race runs and the player's dashboard
// speed is at least the configuration's startSpawnSpeed, a timer activates a random idle car every
// spawnDelayTimer seconds, provided the spawn zone is free; the car enters the road where it stands.
// Cars that reach a disable trigger, and knocked-out cars after their blinking, come back through
// resetCar: deactivated, parked on a random spawn point (which sets their direction) and made fresh
// cars again. The pool never grows or shrinks. One per race scene, first wins.
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}
namespace Assets::Source::Game::Components {
class SpawnZone;
}

namespace Assets::Source::Game::Race {

// What a copy of the traffic master takes, whole: the scene's set-up.
struct TrafficMasterSettings {
    std::vector<engine::Handle<engine::Transform>> spawnPoints; // forward and back
    engine::Handle<Components::SpawnZone> spawnZone;
};

class TrafficMaster : public engine::Component,
                      public TrafficMasterSettings,
                      public Utilities::IMessaging,
                      public Utilities::ISingleton {
    LW_COMPONENT(TrafficMaster)

  public:
    static inline Utilities::SceneInstance<TrafficMaster> instance;

    TrafficMaster() = default;
    // A copy takes the scene's set-up (spawn points, zone); its pool is made at its own first frame.
    TrafficMaster(const TrafficMaster& other)
        : engine::Component(other), TrafficMasterSettings(other), IMessaging(other), ISingleton(other) {}

    engine::Handle<Vehicles::Base::BasePlayerCar> playerCarReference;
    std::vector<engine::Handle<engine::GameObject>> trafficCarsPool; // in creation order

    bool IsPoolCreated() const { return _isPoolCreated; }
    bool GlobalSpawnPermission() const { return _globalSpawnPermission; }
    float SpawnDelayTimer() const { return _spawnDelayTimer; }

    // Puts a traffic car back into the pool (a disable trigger's handler, and the end of a car's
    // accident). An inactive car is left alone, so a car reported twice is put back once.
    void resetCar(engine::GameObject* obj);
    void receivePlayerReference(Vehicles::Base::BasePlayerCar* car);

    void subscribe() override;
    void unsubscribe() override;
    void singleton() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { singleton(); }
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override;

  private:
    void createPool();
    void updateSpawnPermission();
    void updateSpawnTimer();
    void spawnCar();

    int32_t _poolSize = 0;
    float _spawnDelayTimer = 0.0f;
    float _spawnDelayTimerMax = 1.0f;
    bool _globalSpawnPermission = false;
    glm::vec3 _resetPosition{0.0f};
    bool _isPoolCreated = false;
};

} // namespace Assets::Source::Game::Race

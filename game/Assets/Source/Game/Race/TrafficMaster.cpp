/*
 * Keeps a fixed set of traffic cars circulating between an idle and a driving state. The first
 * update() builds the pool; after that, while the race is on, the player's speed sets a
 * permission, the permission lets a countdown run, and the end of the countdown tries to activate
 * one car. Cars return through resetCar(), and their active flag alone tells idle from driving.
 * start() has to read the pool size and the delay first, because the pool is sized once.
 */
#include "game/Assets/Source/Game/Race/TrafficMaster.h"

#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/Traffic/TrafficResourcesContainer.h"
#include "game/Assets/Source/Game/Components/DisableTrigger.h"
#include "game/Assets/Source/Game/Components/SpawnZone.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Assets::Source::Game::Race {

using DataControl::GameData::GameDataContainer;
using DataControl::Traffic::TrafficResourcesContainer;
using Vehicles::Base::BasePlayerCar;
using Vehicles::TrafficCars::TrafficCar;

void TrafficMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void TrafficMaster::subscribe() {
    BasePlayerCar::onPlayerRef.subscribe<&TrafficMaster::receivePlayerReference>(this);
    Components::DisableTrigger::onTouchDisable.subscribe<&TrafficMaster::resetCar>(this);
}

void TrafficMaster::unsubscribe() {
    BasePlayerCar::onPlayerRef.unsubscribe<&TrafficMaster::receivePlayerReference>(this);
    Components::DisableTrigger::onTouchDisable.unsubscribe<&TrafficMaster::resetCar>(this);
}

void TrafficMaster::receivePlayerReference(BasePlayerCar* car) {
    playerCarReference = car;
}

void TrafficMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(spawnPoints);
    v(playerCarReference);
    v(trafficCarsPool);
    v(spawnZone, "Spawn zone");
}

void TrafficMaster::start() {
    if (spawnPoints.empty()) engine::Log::error("Forward Spawn points list is null");
    reportNullReferences(); // "Spawn zone is null": spawning then never waits for the zone
    // Without the game data _poolSize stays 0, so createPool() makes no cars, and the delay keeps
    // its default of one second.
    if (const GameDataContainer* data = GameDataContainer::instance) {
        _spawnDelayTimerMax = data->spawnDelayTimer;
        _poolSize = data->trafficPoolSize;
    }
}

void TrafficMaster::update() {
    if (!_isPoolCreated) {
        // Set before the call, so a pool that could not be made for want of templates or spawn
        // points is not tried again every frame.
        _isPoolCreated = true;
        createPool();
    }
    // The pool is made above this check, so the cars exist even if the race is not on in the first
    // frame.
    const RaceMaster* race = RaceMaster::instance.get();
    if (!race || !race->IsGameOn()) return;
    updateSpawnPermission();
    updateSpawnTimer();
}

// ---- the pool ----

void TrafficMaster::createPool() {
    const TrafficResourcesContainer* resources = TrafficResourcesContainer::instance;
    // Both counts are 8-bit: at most 255 templates and 255 spawn points take part.
    const int32_t templates = resources ? static_cast<int32_t>(resources->trafficCars.size() & 0xFF) : 0;
    const int32_t points = static_cast<int32_t>(spawnPoints.size() & 0xFF);
    if (_poolSize > 0 && templates == 0)
        engine::Log::error("No traffic car templates: the race has no traffic");
    if (templates == 0 || points == 0) return;

    const Containers::ContainerMaster* containers = Containers::ContainerMaster::instance.get();
    engine::Transform* parent = containers ? containers->trafficContainer.get() : nullptr;
    trafficCarsPool.reserve(static_cast<std::size_t>(_poolSize));
    for (int32_t i = 0; i < _poolSize; ++i) {
        const int32_t a = engine::Random::range(0, templates);
        const int32_t p = engine::Random::range(0, points);
        const engine::GameObject* asset = resources->trafficCars[static_cast<std::size_t>(a)].get();
        engine::Transform* point = spawnPoints[static_cast<std::size_t>(p)].get();
        // A missing template or spawn point costs only this one car. The pool can therefore end up
        // smaller than _poolSize, and the numbers in the car names can have gaps.
        if (!asset || !point) {
            engine::Log::error("Traffic car " + std::to_string(i) + " cannot be made: its " +
                               (asset ? "spawn point" : "template") + " is missing");
            continue;
        }
        engine::GameObject* car =
            engine::instantiate(*asset, point->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (!car) continue;
        car->setName(car->name() + " " + std::to_string(i));
        if (TrafficCar* traffic = car->getComponent<TrafficCar>())
            traffic->setSpawnReference(point);
        else
            engine::Log::error("Traffic car template '" + asset->name() + "' carries no TrafficCar");
        trafficCarsPool.emplace_back(car);
    }
    // Parked together once the last is made: for that moment every car is in the physics world, so
    // its lists take their full size here rather than the first time the road is busier than ever.
    for (const auto& handle : trafficCarsPool) {
        handle->setActive(false);
        if (parent) handle->transform()->setParent(parent, true);
    }
}

// Decided anew each frame, so slowing down takes the permission away again: with the default of
// 50, a dashboard speed of 49 forbids spawning and 50 allows it. Until a player car has announced
// itself the permission keeps its initial false.
void TrafficMaster::updateSpawnPermission() {
    const BasePlayerCar* car = playerCarReference.get();
    if (!car) return;
    const GameDataContainer* data = GameDataContainer::instance;
    const float start = data ? data->startSpawnSpeed : 50.0f;
    _globalSpawnPermission = start <= static_cast<float>(car->carDashboard.actualRealSpeed);
}

// The countdown stands still without permission and goes on from where it stopped. It begins at 0,
// so the first permitted frame already tries to spawn.
void TrafficMaster::updateSpawnTimer() {
    if (!_globalSpawnPermission) return;
    _spawnDelayTimer -= engine::Time::deltaTime();
    if (_spawnDelayTimer > 0.0f) return;
    spawnCar();
    // Restarted whether or not a car was activated, so a busy zone or an unlucky draw costs one
    // full delay.
    _spawnDelayTimer = _spawnDelayTimerMax;
}

// Draws once and does not look further when the drawn car is already driving. With 15 of 20 cars
// on the road, 15 of the 20 possible draws add nothing, which thins out new traffic as the road
// fills.
void TrafficMaster::spawnCar() {
    const int32_t count = static_cast<int32_t>(trafficCarsPool.size() & 0xFF);
    const int32_t k = engine::Random::range(0, count);
    if (k >= static_cast<int32_t>(trafficCarsPool.size())) return; // an empty pool
    const Components::SpawnZone* zone = spawnZone.get();
    if (zone && zone->IsBusy()) return;
    engine::GameObject* car = trafficCarsPool[static_cast<std::size_t>(k)].get();
    // Activation is enough, because createPool() or resetCar() has already put the car on its
    // spawn point.
    if (car && !car->activeSelf()) car->setActive(true);
}

void TrafficMaster::resetCar(engine::GameObject* obj) {
    const int32_t points = static_cast<int32_t>(spawnPoints.size() & 0xFF);
    const int32_t p = engine::Random::range(0, points);
    // The active flag is the guard against double returns: the first call clears it just below, so
    // a second report of the same car ends here.
    if (!obj || !obj->activeSelf()) return;
    obj->setActive(false);
    // A car may come back with its box switched off; it must not take that into its next run.
    if (engine::BoxCollider* box = obj->getComponent<engine::BoxCollider>(); box && !box->enabled())
        box->setEnabled(true);
    // With no spawn points, or an empty handle at the drawn place, the car is still deactivated
    // and restored but stays where it was.
    engine::Transform* point = p < points ? spawnPoints[static_cast<std::size_t>(p)].get() : nullptr;
    TrafficCar* car = obj->getComponent<TrafficCar>();
    if (car) {
        if (point) car->setSpawnReference(point);
        // Back on the road later as a fresh car, not as the wreck it was.
        car->restoreFreshCar();
    }
    if (!point) return;
    _resetPosition = point->position();
    obj->transform()->setPosition(_resetPosition);
}

} // namespace Assets::Source::Game::Race

/*
 * Builds by hand the objects that the traffic and scoring tests run on. The containers are
 * published first, and the builders then put objects into whichever runtime is current. Those that
 * wire several components together hold a batch open until they return, so nothing wakes half
 * built. A test may change what a builder returns before its next step, as the objects have not
 * started by then.
 */
#include "RaceTest.h"

#include "game/Assets/Source/Game/Components/BackSpawnPoint.h"
#include "game/Assets/Source/Game/Components/ForwardSpawnPoint.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Components/SpawnZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace race_test {

using namespace Assets::Source;
using Vehicles::TrafficCars::TrafficCar;

void RaceTest::SetUp() {
    publishContainers();
}

void RaceTest::publishContainers() {
    gameData.initializeContainer();
    gamePrefs.initializeContainer();
    traffic.initializeContainer();
}

StandInCar* RaceTest::buildPlayer(float x) {
    // Taken from the current runtime and not from the fixture's, so the builder also works in a
    // test that opens a runtime of its own.
    engine::Runtime::Batch batch(engine::Runtime::current());
    race = engine::GameObject::create("RaceMaster")->addComponent<Game::Race::RaceMaster>();
    engine::GameObject* car = engine::GameObject::create("PlayerVehicle");
    car->transform()->setPosition({x, 0.0f, 10.0f});
    car->addComponent<engine::RigidBody>();
    auto* box = car->addComponent<engine::BoxCollider>();
    // Centre 0.7 and height 1.4 put the box from 0 to 1.4 m, its underside level with the car's
    // origin.
    box->center = {0.0f, 0.7f, 0.0f};
    box->size = {1.8f, 1.4f, 4.2f};
    // Added after the body and the collider, and kept in the fixture so that tests can reach the
    // car later.
    player = car->addComponent<StandInCar>();
    return player;
}

// The same steps make a live car or a pool template; only the way the objects are created differs.
// The returned parts are the very objects the car is wired to, so a test can watch its lights and
// zone directly.
TrafficParts RaceTest::buildTraffic(glm::vec3 at, float drivingSpeed, bool asTemplate,
                                    const std::string& name) {
    auto make = [&](const std::string& n) {
        return asTemplate ? engine::GameObject::createTemplate(n) : engine::GameObject::create(n);
    };
    // Children go through the same make as the root, so that a template has no live objects among
    // its parts.
    auto child = [&](engine::GameObject* parent, const std::string& n) {
        engine::GameObject* g = make(n);
        g->transform()->setParent(parent->transform(), false);
        return g;
    };
    engine::Runtime::Batch batch(engine::Runtime::current());
    TrafficParts parts;
    engine::GameObject* root = make(name);
    root->transform()->setPosition(at);
    root->setTag(TrafficCar::TRAFFIC_TAG);
    root->setLayer(TrafficCar::TRAFFIC_LAYER);
    auto* box = root->addComponent<engine::BoxCollider>();
    box->center = {0.0f, 0.7f, 0.0f};
    box->size = {1.8f, 1.4f, 4.4f};
    root->addComponent<engine::RigidBody>();
    parts.car = root->addComponent<TrafficCar>();
    parts.car->drivingSpeed = drivingSpeed;
    parts.brakeLights = child(root, "BrakeLights");
    parts.leftTurn = child(root, "TurnLightLeft");
    parts.rightTurn = child(root, "TurnLightRight");
    parts.zone = child(root, "OvertakeZone");
    parts.zone->setLayer(Game::Components::OvertakeTrigger::OVERTAKE_LAYER);
    parts.zone->transform()->setLocalPosition({0.0f, 0.7f, 0.0f});
    auto* zoneBox = parts.zone->addComponent<engine::BoxCollider>();
    zoneBox->isTrigger = true;
    // 3 m wider and 1 m longer than the car's own box, which leaves 1.5 m at each side and 0.5 m
    // at each end for a close pass to register.
    zoneBox->size = {4.8f, 1.4f, 5.4f};
    parts.zone->addComponent<engine::RigidBody>();
    parts.zone->addComponent<Game::Components::OvertakeTrigger>();
    // Wired before the batch closes, so the car already has its lights and zone when it wakes.
    parts.car->carBrakeLights = parts.brakeLights;
    parts.car->carLeftTurnLight = parts.leftTurn;
    parts.car->carRightTurnLight = parts.rightTurn;
    parts.car->overtakeModule = parts.zone;
    return parts;
}

// The component added here sets the kind of point; the object itself is not turned, so both kinds
// have the same rotation.
engine::Transform* RaceTest::buildSpawnPoint(glm::vec3 at, bool back) {
    engine::GameObject* g = engine::GameObject::create(back ? "BackSpawnPoint" : "ForwardSpawnPoint");
    g->transform()->setPosition(at);
    if (back)
        g->addComponent<Game::Components::BackSpawnPoint>();
    else
        g->addComponent<Game::Components::ForwardSpawnPoint>();
    return g->transform();
}

Game::Race::TrafficMaster* RaceTest::buildTrafficMaster(std::vector<engine::Transform*> points,
                                                        bool withZone) {
    engine::Runtime::Batch batch(engine::Runtime::current());
    // The zone first, so that it has looked around before the master's first attempt.
    Game::Components::SpawnZone* zone = nullptr;
    if (withZone) {
        engine::GameObject* g = engine::GameObject::create("SpawnZone");
        // 85 m beyond the points at z 100 that the traffic tests use; a test that wants the zone
        // busy has to place its body near here.
        g->transform()->setPosition({0.0f, 0.5f, 185.0f});
        zone = g->addComponent<Game::Components::SpawnZone>();
    }
    auto* master = engine::GameObject::create("TrafficMaster")->addComponent<Game::Race::TrafficMaster>();
    for (engine::Transform* p : points)
        master->spawnPoints.emplace_back(p);
    // Stays null without a zone, and the master then spawns with no zone to wait for.
    master->spawnZone = zone;
    return master;
}

} // namespace race_test

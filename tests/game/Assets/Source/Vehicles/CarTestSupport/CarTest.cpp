/*
 * Builds the world the player car tests run in: SetUp publishes the configuration containers,
 * buildCar assembles the input master and a car from the chosen options, and announceEdge gives
 * the car a road edge. SetUp has to come first, because buildCar copies wheel and physics values
 * out of the game data. The pointers buildCar leaves in the fixture (input, race, stopLights,
 * body) stay null for parts the options leave out.
 */
#include "CarTest.h"

#include "game/Assets/Source/InputSystem/Components/AccelerometerControls.h"
#include "game/Assets/Source/TileControl/Tiles/GrassTile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace car_test {

using namespace Assets::Source;
using Vehicles::Components::AXLE;
using Vehicles::Components::Axle;
using Vehicles::Components::WheelObject;

void CarTest::SetUp() {
    gameData.gearsRatios = {2.0f, 1.5f, 1.2f, 1.0f, 0.8f};
    gameData.initializeContainer();
    gamePrefs.initializeContainer();
    audio.crashSounds = {{"crash_a"}, {"crash_b"}};
    audio.initializeContainer();
    // The slot points at the fixture's own member, so a test can change a setting later and
    // readers of the instance see it.
    DataControl::SettingsData::SettingsDataContainer::instance = &settings;
    // A control set for the input master to place (its buttons are not used: the script drives).
    engine::GameObject* controls = engine::GameObject::createTemplate("Controls");
    controls->addComponent<InputSystem::Components::AccelerometerControls>();
    settings.accelerometerControls = controls;
}

Vehicles::PlayerVehicle::Vehicle* CarTest::buildCar(const CarOptions& options) {
    engine::Runtime::Batch batch(runtime); // as a scene builder: the parts are wired before they wake
    if (options.raceMaster)
        race = engine::GameObject::create("RaceMaster")->addComponent<Game::Race::RaceMaster>();
    engine::GameObject* panel = engine::GameObject::create("ControlsPanel");
    auto* master = engine::GameObject::create("InputMaster")->addComponent<InputMaster>();
    master->controlsPanel = panel->transform();
    if (options.autopilot) {
        master->installInput(std::make_unique<InputControl::InputTypes::InputAutopilot>());
    } else {
        auto script = std::make_unique<ScriptedInput>();
        // The raw pointer is taken before the move hands ownership to the master; tests steer
        // through it, and it stays null with the autopilot.
        input = script.get();
        master->installInput(std::move(script));
    }

    engine::GameObject* car = engine::GameObject::create("PlayerVehicle");
    car->transform()->setPosition({0, 0.075f, 10});
    car->addComponent<engine::RigidBody>();
    car->addComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
    if (options.lights) {
        stopLights = engine::GameObject::create("StopLights");
        stopLights->transform()->setParent(car->transform(), false);
        stopLights->setActive(false);
        car->addComponent<Vehicles::Components::CarLights>()->carStopLights = stopLights;
    }
    if (options.body) {
        engine::GameObject* b = engine::GameObject::create("Body");
        b->transform()->setParent(car->transform(), false);
        body = b->transform();
    }
    std::vector<Axle> axles;
    if (options.wheels) {
        // Each wheel hangs from its own anchor, which carries the position on the car. Right-hand
        // anchors are turned 180 degrees about z, and the spin flag is set only on the left, so
        // the two sides are mirrored.
        auto wheel = [&](const char* name, glm::vec3 at, bool left) {
            engine::GameObject* anchor = engine::GameObject::create(std::string("Anchor") + name);
            anchor->transform()->setParent(car->transform(), false);
            anchor->transform()->setLocalPosition(at);
            anchor->transform()->setLocalEulerAngles({0, 0, left ? 0.0f : 180.0f});
            engine::GameObject* w = engine::GameObject::create(std::string("Wheel") + name);
            w->transform()->setParent(anchor->transform(), false);
            auto* object = w->addComponent<WheelObject>();
            object->inverseSpinDirection = left;
            object->setRootTransform(anchor->transform());
            return engine::Handle<WheelObject>(object);
        };
        axles.push_back({AXLE::FRONT, wheel("FL", {-0.75f, 0.25f, 1.3f}, true),
                         wheel("FR", {0.75f, 0.25f, 1.3f}, false)});
        axles.push_back({AXLE::REAR, wheel("RL", {-0.75f, 0.25f, -1.3f}, true),
                         wheel("RR", {0.75f, 0.25f, -1.3f}, false)});
    }

    // The batch is still open here, so the specifications, axles and body assigned below are in
    // place before the vehicle wakes.
    auto* vehicle = car->addComponent<Vehicles::PlayerVehicle::Vehicle>();
    // Missing values fall back in a chain: with only a limit of 100, default and current speed are
    // both 100; with a default of 60 as well, the current speed is 60 too.
    const uint16_t speedDefault = options.speedDefault.value_or(options.speedLimit);
    vehicle->initializeSpecifications(DataControl::CarsData::Components::CarSpecifications(
        speedDefault, options.speedLimit, options.speed.value_or(speedDefault), 0, 100, options.handling, 0,
        100, options.braking, true, 0));
    vehicle->carWheels.axles = axles;
    vehicle->carWheels.wheelTurnAngle = gameData.wheelTurnAngle;
    vehicle->carPhysics = {gameData.vehicleMass, gameData.forwardTiltAmount, gameData.sideTiltAmount};
    vehicle->carBody.vehicleBodyTransform = body;
    return vehicle;
}

void CarTest::announceEdge(float x) {
    engine::GameObject* tile = engine::GameObject::create("Tile");
    engine::GameObject* edge = engine::GameObject::create("EdgePoint");
    edge->transform()->setParent(tile->transform(), false);
    edge->transform()->setLocalPosition({x, 0, 0});
    // One transform serves as both edge and connection point. Both are set before the reference is
    // sent by hand, so the edge is announced during this call and not on a later frame.
    auto* component = tile->addComponent<TileControl::Tiles::GrassTile>();
    component->edgePoint = edge->transform();
    component->tileConnectionPoint = edge->transform();
    component->sendReference(edge->transform());
}

} // namespace car_test

/*
 * Gives the player car its accessors to shared state, its event wiring and its start-up steps. The
 * raw speed is not stored in the car: reads and writes go to the shared GameDataContainer, and
 * steering comes from the InputMaster. Start-up builds the modules, which keep a pointer back to
 * the car and are reached through it, then sets up tag, lights and physics. The wheel and body
 * steps only log what is missing. Accessors return zero, empty or false while the object they
 * depend on is absent.
 */
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/TileControl/Base/BaseTile.h"
#include "game/Assets/Source/Vehicles/Components/SkidMarksEvents.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"
#include "game/Assets/Source/Vehicles/Modules/HandlingModule.h"
#include "game/Assets/Source/Vehicles/Modules/MotionModule.h"
#include "game/Assets/Source/Vehicles/Modules/SpeedModule.h"
#include "game/Assets/Source/Vehicles/Modules/TiltModule.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"
#include "game/Global/InputMaster.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"

namespace Assets::Source::Vehicles::Base {

using Components::SkidMarksEvents;
using DataControl::GameData::GameDataContainer;
using TrafficCars::TrafficCarEvents;

BasePlayerCar::BasePlayerCar() = default;

// Only the bases are copied; the car's own members take their in-class initialisers, so module
// pointers start null and the copy needs its own start-up. A new field that must survive a copy
// belongs in BasePlayerCarSettings.
BasePlayerCar::BasePlayerCar(const BasePlayerCar& other)
    : CustomMono(other), BasePlayerCarSettings(other), IMessaging(other) {}

BasePlayerCar::~BasePlayerCar() = default;

// ---- properties ----

float BasePlayerCar::RealDrivingSpeed() const {
    // Before the modules exist the speed is worked out from the configuration: a raw speed of 20
    // with a multiplier of 3 gives 60.
    if (speedModuleDirect) return speedModuleDirect->getRealDrivingSpeed();
    const GameDataContainer* data = GameDataContainer::instance;
    return data ? data->tilesMoveSpeed * data->rawToRealSpeedMultiplier : 0.0f;
}

float BasePlayerCar::RawDrivingSpeed() const {
    return GameDataContainer::instance ? GameDataContainer::instance->tilesMoveSpeed : 0.0f;
}

void BasePlayerCar::RawDrivingSpeed(float value) {
    // Without a configuration the write is dropped, and the getter goes on returning 0.
    if (GameDataContainer::instance) GameDataContainer::instance->tilesMoveSpeed = value;
}

float BasePlayerCar::WheelTurnAngle() const {
    const ::InputMaster* input = ::InputMaster::instance.get();
    // With a wheelTurnAngle of 30 degrees, a steerInput of -0.5 gives -15.
    return input ? carWheels.wheelTurnAngle * input->control.steerInput : 0.0f;
}

const std::vector<float>& BasePlayerCar::GearRatios() const {
    // Static, so the returned reference stays valid when no ratios have been set.
    static const std::vector<float> none;
    return _gearRatios ? *_gearRatios : none;
}

// Going from 2 to 3 starts the routine and then stores 3; going from 3 to 2 only stores, and
// setting 3 again does nothing. Without a gearbox module the gear is still stored.
void BasePlayerCar::CurrentRealGear(uint8_t value) {
    if (value == _currentRealGear) return;
    if (value > _currentRealGear && gearboxModuleDirect) startRoutine(gearboxModuleDirect->changeGear());
    _currentRealGear = value;
}

bool BasePlayerCar::isRaceOn() {
    const Game::Race::RaceMaster* race = Game::Race::RaceMaster::instance.get();
    return race && race->IsGameOn();
}

// ---- operations ----

void BasePlayerCar::initializeSpecifications(
    const DataControl::CarsData::Components::CarSpecifications& specs) {
    carSpecs = specs;
}

void BasePlayerCar::subscribe() {
    TrafficCarEvents::onHit.subscribe<&BasePlayerCar::playHitSound>(this);
    TrafficCarEvents::onAccident.subscribe<&BasePlayerCar::playCrashSound>(this);
    TileControl::Base::BaseTile::onTileEdgeRef.subscribe<&BasePlayerCar::receiveEdgePoint>(this);
    // Begin and end share one handler per side, because the bool they carry says whether the side
    // is slipping.
    SkidMarksEvents::onSlipLeftBegin.subscribe<&BasePlayerCar::receiveSkidLeft>(this);
    SkidMarksEvents::onSlipLeftEnd.subscribe<&BasePlayerCar::receiveSkidLeft>(this);
    SkidMarksEvents::onSlipRightBegin.subscribe<&BasePlayerCar::receiveSkidRight>(this);
    SkidMarksEvents::onSlipRightEnd.subscribe<&BasePlayerCar::receiveSkidRight>(this);
}

// Mirrors subscribe() pair by pair; a handler added there must be removed here, or it stays
// registered while the car is disabled.
void BasePlayerCar::unsubscribe() {
    TrafficCarEvents::onHit.unsubscribe<&BasePlayerCar::playHitSound>(this);
    TrafficCarEvents::onAccident.unsubscribe<&BasePlayerCar::playCrashSound>(this);
    TileControl::Base::BaseTile::onTileEdgeRef.unsubscribe<&BasePlayerCar::receiveEdgePoint>(this);
    SkidMarksEvents::onSlipLeftBegin.unsubscribe<&BasePlayerCar::receiveSkidLeft>(this);
    SkidMarksEvents::onSlipLeftEnd.unsubscribe<&BasePlayerCar::receiveSkidLeft>(this);
    SkidMarksEvents::onSlipRightBegin.unsubscribe<&BasePlayerCar::receiveSkidRight>(this);
    SkidMarksEvents::onSlipRightEnd.unsubscribe<&BasePlayerCar::receiveSkidRight>(this);
}

// Each handle in carBody, carLights and carAudio is passed on, plus both wheels of every axle. A
// handle added to those records needs its own line here to be visited.
void BasePlayerCar::visitReferences(engine::ReferenceVisitor& v) {
    for (Components::Axle& axle : carWheels.axles) {
        v(axle.leftWheel);
        v(axle.rightWheel);
    }
    v(carBody.vehicleBodyTransform);
    v(carBody.vehicleMesh);
    v(carLights);
    v(carAudio.engineSource);
    v(carAudio.skidSource);
    v(carAudio.gearBoxSource);
    v(carAudio.crashSoundSource);
    v(carAudio.hitSoundSource);
}

// ---- start-up ----

void BasePlayerCar::sendPlayerReference() {
    // The modules do not exist yet: listeners only keep the reference at this point.
    onPlayerRef.raise(childClass());
}

void BasePlayerCar::initializeModules() {
    BasePlayerCar* car = childClass();
    auto tilt = std::make_unique<Modules::TiltModule>(car, _controls);
    auto motion = std::make_unique<Modules::MotionModule>(car, _controls);
    auto speed = std::make_unique<Modules::SpeedModule>(car, _controls);
    auto handling = std::make_unique<Modules::HandlingModule>(car, _controls);
    auto gearbox = std::make_unique<Modules::GearboxModule>(car, _controls);
    // The raw pointers are taken before the moves below, which leave the local unique_ptrs null.
    tiltModule = tilt.get();
    motionModule = motion.get();
    speedModule = speed.get();
    handlingModule = handling.get();
    gearboxModule = gearbox.get();
    speedModuleDirect = speed.get();
    gearboxModuleDirect = gearbox.get();
    // On a repeated call this destroys the earlier modules; the named pointers already refer to
    // the new ones.
    _ownedModules.clear();
    _ownedModules.push_back(std::move(tilt));
    _ownedModules.push_back(std::move(motion));
    _ownedModules.push_back(std::move(speed));
    _ownedModules.push_back(std::move(handling));
    _ownedModules.push_back(std::move(gearbox));
    modules = {tiltModule, motionModule, speedModule, handlingModule, gearboxModule};
    // The gearbox's tables need the top speed, which the speed module sets up first.
    for (IModule* module : modules)
        module->initializeModule();
}

void BasePlayerCar::tagAsPlayer() {
    cGameObject->setTag(PLAYER_TAG);
    cGameObject->setLayer(PLAYER_LAYER);
}

void BasePlayerCar::initializeLights() {
    // Replaces any handle brought in by a copy. A missing component is logged and start-up carries
    // on.
    carLights = getComponent<Components::CarLights>();
    if (!carLights) engine::Log::error("Car lights are null");
}

void BasePlayerCar::initializePhysics() {
    // Set before the body check, so a car without a rigid body can still be controlled.
    _isControllable = true;
    engine::RigidBody* body = cRigidBody.get();
    if (!body) return; // the car model brings its body; without one no contact reaches the car
    body->mass = carPhysics.vehicleMass;
    body->useGravity = false;
    // X and Z positions stay free for the sideways movement and the crash slide, while height and
    // rotation are locked against physics.
    body->constraints =
        engine::RigidbodyConstraints::FREEZE_POSITION_Y | engine::RigidbodyConstraints::FREEZE_ROTATION;
}

void BasePlayerCar::initializeWheels() {
    // An empty list is reported once here, and the loop below then has nothing to check.
    if (carWheels.axles.empty()) engine::Log::error("Axles list is null");
    for (const Components::Axle& axle : carWheels.axles)
        if (!axle.leftWheel || !axle.rightWheel) engine::Log::error("Some wheels in axles are null");
}

void BasePlayerCar::inititlaizeBody() {
    if (!carBody.vehicleBodyTransform) engine::Log::error("Vehicle Body Transform is null");
}

} // namespace Assets::Source::Vehicles::Base

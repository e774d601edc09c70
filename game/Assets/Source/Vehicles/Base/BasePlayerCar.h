#pragma once
// The player's car. It never drives forward through the world: its raw speed is the road's scroll
// speed (the configuration's tilesMoveSpeed), and the car itself only moves sideways, tilts its
// body, turns its wheels, lights its stop lights, keeps inside the road edges and, after a crash,
// slides backwards out of control.
//
// The work is split between this host and five driving modules (tilt, motion, speed, handling,
// gearbox, run in that order). Vehicle is the one concrete car: it ties the steps below to the
// engine's hooks. The car is built at run time by PlayerCreator from the garage selection.
//
// Life: created (cache) → enabled (subscriptions) → before the first frame initializeVehicle
// (announce, modules, tag and layer, lights, physics, wheels, body, sounds) → every frame while the
// race is on: input, lights, sideways delta, modules, dashboard, road edges, sounds; and, race on or
// not, the crash slide once crashed.
#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"
#include "game/Assets/Source/InputControl/Base/Controls.h"
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Vehicles/Base/CarRecords.h"
#include "game/Assets/Source/Vehicles/Base/IModule.h"
#include "game/Assets/Source/Vehicles/Components/CarLights.h"

#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Assets::Source::Vehicles::Modules {
class TiltModule;
class MotionModule;
class SpeedModule;
class HandlingModule;
class GearboxModule;
} // namespace Assets::Source::Vehicles::Modules

namespace Assets::Source::Vehicles::Base {

// What a copy of the player car takes, whole: the set-up records and the light set.
struct BasePlayerCarSettings {
    DataControl::CarsData::Components::CarSpecifications carSpecs;
    CarWheels carWheels;
    CarPhysics carPhysics;
    CarBody carBody;
    CarAudio carAudio;
    engine::Handle<Components::CarLights> carLights;
};

class BasePlayerCar : public Utilities::CustomMono,
                      public BasePlayerCarSettings,
                      public Utilities::IMessaging {
  public:
    static constexpr const char* PLAYER_TAG = "PlayerVehicleTag";
    static constexpr int PLAYER_LAYER = 10; // mask 1024

    BasePlayerCar();
    // A copy takes the set-up and starts a fresh life: no modules, no state, a clear dashboard.
    BasePlayerCar(const BasePlayerCar& other);
    ~BasePlayerCar() override;

    CarDashBoard carDashboard;

    // Announces the car to the race objects (race master, traffic, HUD, career, speed trails).
    static inline Utilities::Event<BasePlayerCar, BasePlayerCar*> onPlayerRef{
        "onPlayerRef", Utilities::NoListeners::Level::WARNING};

    // The modules in update order, and each by name; empty until initializeVehicle.
    std::vector<IModule*> modules;
    IModule* tiltModule = nullptr;
    IModule* motionModule = nullptr;
    IModule* speedModule = nullptr;
    IModule* handlingModule = nullptr;
    IModule* gearboxModule = nullptr;
    Modules::GearboxModule* gearboxModuleDirect = nullptr;
    Modules::SpeedModule* speedModuleDirect = nullptr;

    // ---- properties ----
    bool IsControllable() const { return _isControllable; }
    // RawDrivingSpeed × the configuration's rawToRealSpeedMultiplier.
    float RealDrivingSpeed() const;
    // The configuration's tilesMoveSpeed itself: the road scrolls at the car's raw speed.
    float RawDrivingSpeed() const;
    void RawDrivingSpeed(float value);
    // The wheel yaw for the steering the input master holds right now.
    float WheelTurnAngle() const;
    float SteerValue() const { return _steerValue; }
    void SteerValue(float value) { _steerValue = value; }
    float HorizontalVelocityDelta() const { return _horizontalVelocityDelta; }
    bool IsChangingGear() const { return _isChangingGear; }
    void IsChangingGear(bool value) { _isChangingGear = value; }
    bool IsGivingGas() const { return _isGivingGas; }
    void IsGivingGas(bool value) { _isGivingGas = value; }
    bool IsBraking() const { return _isBraking; }
    void IsBraking(bool value) { _isBraking = value; }
    bool WasBumperHit() const { return _wasBumperHit; }
    void WasBumperHit(bool value) { _wasBumperHit = value; }
    bool IsSlipping() const { return _isSlipping; }
    // The engine pitch last set (0 until the engine first runs in a gear).
    float audioPitch() const { return _audioPitch; }
    // The gear ratios in use: the configuration's own list (shared, not copied).
    const std::vector<float>& GearRatios() const;
    void GearRatios(const std::vector<float>* ratios) { _gearRatios = ratios; }
    uint8_t CurrentRealGear() const { return _currentRealGear; }
    // A higher gear first starts the gearbox's gear-change routine (owned by the car).
    void CurrentRealGear(uint8_t value);
    uint8_t CurrentRawGear() const { return _currentRawGear; }
    void CurrentRawGear(uint8_t value) { _currentRawGear = value; }
    uint16_t MaximalRawCarSpeed() const { return _maximalRawCarSpeed; }
    void MaximalRawCarSpeed(uint16_t value) { _maximalRawCarSpeed = value; }
    uint16_t CurrentBrakingVal() const { return _currentBrakingVal; }
    void CurrentBrakingVal(uint16_t value) { _currentBrakingVal = value; }
    uint16_t CurrentHandlingVal() const { return _currentHandlingVal; }
    void CurrentHandlingVal(uint16_t value) { _currentHandlingVal = value; }

    // ---- operations ----
    // The selected car's catalogue record; set by the assembly before the first frame.
    void initializeSpecifications(const DataControl::CarsData::Components::CarSpecifications& specs);
    // Starts the crash slide; `moveBackSpeed` is the traffic car's own backward speed.
    void initializeHitAccident(float moveBackSpeed);
    // The car's sideways movement since the last call (per frame, not per second).
    void updateHorizontalVelocityDelta();

    // ---- event handlers ----
    void receiveEdgePoint(engine::Transform* edgePoint);
    void receiveSkidLeft(bool slipping) { _isSlippingLeft = slipping; }
    void receiveSkidRight(bool slipping) { _isSlippingRight = slipping; }
    void playHitSound();
    void playCrashSound();

    void subscribe() override;
    void unsubscribe() override;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    virtual BasePlayerCar* childClass() = 0;
    virtual void initializeComponents() = 0;
    virtual void initializeVehicle() = 0;
    virtual void updateVehicle() = 0;

    // Start-up steps, in the order initializeVehicle runs them.
    void sendPlayerReference();
    void initializeModules();
    void tagAsPlayer();
    void initializeLights();
    void initializePhysics();
    void initializeWheels();
    void inititlaizeBody();
    void initializeAudio();

    // Frame steps, in the order updateVehicle runs them while the race is on.
    void updateControls();
    void updateMisc();
    void updateLights();
    void updateModules();
    void updateDashboard();
    void updateCollisions();
    void restrictCarPosition();
    void updateCarAudio();
    // Runs every frame, race on or not: the crash slide.
    void updateAccidentHandling();

    // The sound steps of updateCarAudio.
    void updateEngineSpoundSource();
    void updateGearBoxSoundSource();
    void updateSkidSoundSource();
    void updateBumperCrashSound();

    // Whether the registered race master says the race is on.
    static bool isRaceOn();

  private:
    std::vector<std::unique_ptr<IModule>> _ownedModules;

    uint16_t _maximalRawCarSpeed = 0;
    uint16_t _currentBrakingVal = 0;
    uint16_t _currentHandlingVal = 0;
    const std::vector<float>* _gearRatios = nullptr;
    float _steerValue = 0.0f;
    bool _isChangingGear = false;
    bool _isBraking = false;
    bool _isGivingGas = false;
    bool _wasBumperHit = false;
    bool _isControllable = false;
    bool _isSlipping = false;
    uint8_t _currentRealGear = 0;
    uint8_t _currentRawGear = 0;
    float _newPosX = 0.0f;
    float _lastPosX = 0.0f;
    float _edgePosX = 0.0f;
    glm::vec3 _edgePointPos{0.0f};
    glm::vec3 _correctedPos{0.0f};
    InputControl::Base::Controls _controls;
    float _moveBackOnHitSpeed = 0.0f;
    float _horizontalVelocityDelta = 0.0f;
    glm::vec3 _moveBackDirection{0.0f};
    // Sound state.
    float _audioPitch = 0.0f;
    float _speedUpperLimit = 0.0f;
    float _speedLowerLimit = 0.0f;
    bool _isPlayingGearShiftSound = false;
    bool _isCrashSoundPlayed = false;
    bool _isHitSoundPlayed = false;
    bool _isSlippingLeft = false;
    bool _isSlippingRight = false;
};

} // namespace Assets::Source::Vehicles::Base

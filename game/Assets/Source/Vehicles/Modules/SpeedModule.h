#pragma once
// Turns the drive input into the car's raw speed, which is the road's scroll speed: throttle
// accelerates by the current gear's ratio, the brake decelerates, and without throttle the car
// coasts down slowly. How hard it accelerates follows the car's speed rating (see
// accelerationRating); the top speed is the car's speed limit. The speed is clamped to [minimum, top speed]
// before the coasting loss, so a car coasting at the minimum ends its frame just below it.
#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"
#include "game/Assets/Source/Vehicles/Base/IModule.h"

namespace Assets::Source::Vehicles::Modules {

class SpeedModule : public Base::BaseModule {
  public:
    using BaseModule::BaseModule;

    void initializeModule() override;
    void updateModule(InputControl::Base::Controls controls) override;

    // The car's raw speed × the configuration's rawToRealSpeedMultiplier (read at each call).
    float getRealDrivingSpeed() const;

    // The rating the acceleration factor is mapped from: speedLimitVal + (speed - speedDefaultVal),
    // never below the limit.
    static float accelerationRating(const DataControl::CarsData::Components::CarSpecifications& specs);

    float speedUpgradeFactor() const { return _speedUpgradeContrVal; }
    float brakingUpgradeFactor() const { return _brakingUpgradeContrVal; }

  private:
    void updateAccelBrake(const InputControl::Base::Controls& controls);
    void restrictCurrentSpeed();
    void updateDropSpeed();

    float _minRawSpeed = 0.0f;
    float _speedMinTargetVal = 0.0f;
    float _speedMaxTargetVal = 0.0f;
    float _speedUpgradeContrVal = 0.0f;
    float _brakingMinTargetVal = 0.0f;
    float _brakingMaxTargetVal = 0.0f;
    float _brakingUpgradeContrVal = 0.0f;
    float _brakingTweakVal = 0.0f;
    float _minUpgradeVal = 0.0f;
    float _maxUpgradeVal = 100.0f;
    float _dropSpeedIntensity = 0.0f;
};

} // namespace Assets::Source::Vehicles::Modules

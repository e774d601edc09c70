#pragma once
// A driving module of the player car: one slice of its per-frame work (tilt, wheel motion, speed,
// handling, gearbox). The car builds all five, then initialises them, then runs them every frame in
// that order with the frame's input.
#include "game/Assets/Source/InputControl/Base/Controls.h"

namespace Assets::Source::Vehicles::Base {

class BasePlayerCar;

class IModule {
  public:
    virtual ~IModule() = default;

    virtual BasePlayerCar* master() const = 0;
    virtual void master(BasePlayerCar* car) = 0;
    // The input record the module was built with; each frame's input arrives through updateModule.
    virtual const InputControl::Base::Controls& controls() const = 0;
    virtual void controls(const InputControl::Base::Controls& value) = 0;

    // One-time set-up; runs once all five modules exist.
    virtual void initializeModule() = 0;
    virtual void updateModule(InputControl::Base::Controls controls) = 0;
};

// The storage of `master` and `controls` that every module shares. The car owns its modules, so
// the master pointer never outlives the car.
class BaseModule : public IModule {
  public:
    BaseModule(BasePlayerCar* car, InputControl::Base::Controls input) : _master(car), _controls(input) {}

    BasePlayerCar* master() const override { return _master; }
    void master(BasePlayerCar* car) override { _master = car; }
    const InputControl::Base::Controls& controls() const override { return _controls; }
    void controls(const InputControl::Base::Controls& value) override { _controls = value; }

  protected:
    BasePlayerCar* _master;
    InputControl::Base::Controls _controls;
};

} // namespace Assets::Source::Vehicles::Base

#pragma once
// Spins every wheel model with the road speed and turns the front ones with the steering, axle by
// axle: a front axle spins then turns its left and right wheels, a rear axle only spins them.
#include "game/Assets/Source/Vehicles/Base/IModule.h"

namespace Assets::Source::Vehicles::Modules {

class MotionModule : public Base::BaseModule {
  public:
    using BaseModule::BaseModule;

    void initializeModule() override {}
    void updateModule(InputControl::Base::Controls controls) override;
};

} // namespace Assets::Source::Vehicles::Modules

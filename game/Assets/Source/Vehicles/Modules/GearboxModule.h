#pragma once
// Cuts the range from standstill to the car's top real speed into gear bands of growing width,
// picks the gear from the dashboard speed and starts a short gear change on every up-shift, during
// which the car neither accelerates nor brakes (the tilt module ends it after the shift's body lift).
//
// Band i is `fraction` × (i + 1) raw units wide, with fraction = top raw speed / (1 + 2 + … + n);
// the real boundaries are the running sums times rawToRealSpeedMultiplier, so the last boundary is
// the top real speed. The gear shown is the raw gear plus one; band 0 is never picked.
#include "game/Assets/Source/Vehicles/Base/IModule.h"

#include "engine/core/Routine.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Assets::Source::Vehicles::Modules {

class GearboxModule : public Base::BaseModule {
  public:
    using BaseModule::BaseModule;

    void initializeModule() override;
    void updateModule(InputControl::Base::Controls controls) override;

    // Upper real-speed boundary of each gear band.
    std::span<const float> ChangeGearRealSpeedValues() const { return _changeGearRealSpeedValues; }
    // The gear-change routine: sets the car's IsChangingGear, waits one frame, ends.
    engine::Routine changeGear();

    // topRawSpeed / (1 + 2 + … + n), the sum taken in 8-bit arithmetic as the band table was tuned
    // with (exact up to n = 22); 0 without gears.
    static float getGearFraction(uint16_t topRawSpeed, uint8_t n);

    std::vector<float> _gearRatios; // never set: the ratios in use are the car's GearRatios
    std::vector<float> _changeGearRawSpeedValues;

  private:
    void updateCurrentGear();

    std::vector<float> _changeGearRealSpeedValues;
    float _gearFraction = 0.0f;
};

} // namespace Assets::Source::Vehicles::Modules

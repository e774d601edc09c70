/*
 * Builds a table of speed boundaries once, then looks the dashboard speed up in it every frame.
 * The raw gear it stores on the car is the index SpeedModule uses to pick a gear ratio.
 * Initialization reads the car's top raw speed, which SpeedModule's initialization sets, so that
 * one has to run first.
 */
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Assets/Source/Vehicles/Modules/ModuleConfig.h"

#include <algorithm>

namespace Assets::Source::Vehicles::Modules {

float GearboxModule::getGearFraction(uint16_t topRawSpeed, uint8_t n) {
    uint8_t sum = 0;
    // Five gears sum to 15, so a top raw speed of 150 gives a fraction of 10. The counter is wider
    // than n, so the loop still ends at n = 255.
    for (unsigned i = 1; i <= n; ++i)
        sum = static_cast<uint8_t>(sum + i);
    return sum == 0 ? 0.0f : static_cast<float>(topRawSpeed) / static_cast<float>(sum);
}

void GearboxModule::initializeModule() {
    const auto& config = gameConfig();
    _master->IsChangingGear(false);
    _master->GearRatios(&config.gearsRatios);
    const auto n = static_cast<uint8_t>(config.gearsRatios.size());
    _gearFraction = getGearFraction(_master->MaximalRawCarSpeed(), n);
    _changeGearRawSpeedValues.assign(n, 0.0f);
    _changeGearRealSpeedValues.assign(n, 0.0f);
    // With fraction 10, five gears and a multiplier of 2, the raw widths are 10, 20, 30, 40, 50
    // and the real boundaries 20, 60, 120, 200, 300.
    for (std::size_t i = 0; i < n; ++i) {
        _changeGearRawSpeedValues[i] = _gearFraction * static_cast<float>(i + 1);
        const float below = i == 0 ? 0.0f : _changeGearRealSpeedValues[i - 1];
        _changeGearRealSpeedValues[i] =
            config.rawToRealSpeedMultiplier * _changeGearRawSpeedValues[i] + below;
    }
}

void GearboxModule::updateModule(InputControl::Base::Controls) {
    updateCurrentGear();
}

void GearboxModule::updateCurrentGear() {
    const auto n = static_cast<uint8_t>(_master->GearRatios().size());
    if (n == 0) return;
    // The dashboard is written after the modules run: this is last frame's speed.
    const float s = static_cast<float>(_master->carDashboard.actualRealSpeed);
    const std::size_t bands = std::min<std::size_t>(n, _changeGearRealSpeedValues.size());
    // With boundaries 20, 60, 120, a speed of 80 matches i = 2: real gear 3, raw gear 2. Below the
    // first boundary or above the last nothing matches and the gears stay as they were.
    for (std::size_t i = 1; i < bands; ++i) {
        // Strict on both sides: a speed on a boundary keeps last frame's gears.
        if (_changeGearRealSpeedValues[i - 1] < s && s < _changeGearRealSpeedValues[i]) {
            _master->CurrentRealGear(static_cast<uint8_t>(i + 1));
            _master->CurrentRawGear(static_cast<uint8_t>(i));
        }
    }
}

// The flag is still set when the routine ends; SpeedModule ignores throttle and brake until it is
// cleared elsewhere.
engine::Routine GearboxModule::changeGear() {
    _master->IsChangingGear(true);
    co_await engine::nextFrame();
}

} // namespace Assets::Source::Vehicles::Modules

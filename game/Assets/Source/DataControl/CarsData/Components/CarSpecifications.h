#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::CarsData::Components {

// One car of the garage: its current ratings, whether the player owns it, its price, and the range
// each rating may be upgraded within. Saved in CarsData.dat in this field order.
struct CarSpecifications {
    uint16_t speed = 0;
    uint16_t handling = 0;
    uint16_t braking = 0;
    bool isUnlocked = false;
    uint16_t price = 0;
    uint16_t speedDefaultVal = 0;
    uint16_t speedLimitVal = 0;
    uint16_t handlingDefaultVal = 0;
    uint16_t handlingLimitVal = 0;
    uint16_t brakingDefaultVal = 0;
    uint16_t brakingLimitVal = 0;

    CarSpecifications() = default;

    // Stores defaults, limits, lock state and price as given. Each current rating is first lowered
    // to its limit if above it, then raised to its default if below it, so when a default exceeds
    // its limit the default wins.
    CarSpecifications(uint16_t speedDefaultVal, uint16_t speedLimitVal, uint16_t speed,
                      uint16_t handlingDefaultVal, uint16_t handlingLimitVal, uint16_t handling,
                      uint16_t brakingDefaultVal, uint16_t brakingLimitVal, uint16_t braking, bool isUnlocked,
                      uint16_t price);

    friend bool operator==(const CarSpecifications&, const CarSpecifications&) = default;
};

} // namespace Assets::Source::DataControl::CarsData::Components

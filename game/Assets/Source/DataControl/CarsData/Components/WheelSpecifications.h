#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::CarsData::Components {

// One wheel pack of the shop. Saved in CarsData.dat.
struct WheelSpecifications {
    bool isUnlocked = false;
    uint16_t price = 0;

    WheelSpecifications() = default;
    WheelSpecifications(bool isUnlocked_, uint16_t price_) : isUnlocked(isUnlocked_), price(price_) {}

    friend bool operator==(const WheelSpecifications&, const WheelSpecifications&) = default;
};

} // namespace Assets::Source::DataControl::CarsData::Components

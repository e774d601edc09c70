#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::CarsData::Components {

// One wheel pack of the shop. Saved in CarsData.dat.
struct WheelSpecifications {
    bool isUnlocked = false;
    uint16_t price = 0;

    WheelSpecifications() = default;
    WheelSpecifications(bool _isUnlocked, uint16_t _price) : isUnlocked(_isUnlocked), price(_price) {}

    friend bool operator==(const WheelSpecifications&, const WheelSpecifications&) = default;
};

} // namespace Assets::Source::DataControl::CarsData::Components

#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::CarsData::Components {

// One paint of the shop. Saved in CarsData.dat.
struct PaintSpecifications {
    bool isUnlocked = false;
    uint16_t price = 0;

    PaintSpecifications() = default;
    PaintSpecifications(bool _isUnlocked, uint16_t _price) : isUnlocked(_isUnlocked), price(_price) {}

    friend bool operator==(const PaintSpecifications&, const PaintSpecifications&) = default;
};

} // namespace Assets::Source::DataControl::CarsData::Components

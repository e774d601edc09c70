#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::CarsData::Components {

// One paint of the shop. Saved in CarsData.dat.
struct PaintSpecifications {
    bool isUnlocked = false;
    uint16_t price = 0;

    PaintSpecifications() = default;
    PaintSpecifications(bool isUnlocked_, uint16_t price_) : isUnlocked(isUnlocked_), price(price_) {}

    friend bool operator==(const PaintSpecifications&, const PaintSpecifications&) = default;
};

} // namespace Assets::Source::DataControl::CarsData::Components

#pragma once
// What the buy buttons send the merchant: the item (its kind decides what is unlocked) and the price
// the button prepared. An empty item is a request without anything to unlock.
#include "game/Assets/Source/DataControl/CarsData/Components/PaintSpecifications.h"
#include "game/Assets/Source/DataControl/CarsData/Components/WheelSpecifications.h"
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"

#include <cstdint>
#include <variant>

namespace Assets::Source::GarageSystem {

using BuyItem = std::variant<std::monostate, DataControl::CarsData::Components::PaintSpecifications,
                             DataControl::CarsData::Components::WheelSpecifications,
                             DataControl::VehiclesData::CarDataSlot>;

struct BuyRequest {
    BuyItem item;
    uint16_t price = 0;
};

} // namespace Assets::Source::GarageSystem

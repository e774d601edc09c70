#pragma once
// Builds the saved record of the catalogue ("CarsData.dat") from its slots and composition.
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/VehiclesData/DataSlots.h"
#include "game/Assets/Source/Vehicles/Components/VehicleCreatorModule.h"

#include <span>

namespace Assets::Source::DataControl::VehiclesData {

// One car element per car slot, made with the CarSpecifications constructor so every current
// rating is brought within its default and limit; a copy of each wheel and paint record; and the
// composition record.
Components::CarsDataObject
buildCarsDataObject(std::span<const CarDataSlot> carsDataSlots,
                    std::span<const WheelDataSlot> wheelsDataSlots,
                    std::span<const PaintDataSlot> paintDataSlots,
                    const Vehicles::Components::VehicleCreatorModule& vehicleCreator);

} // namespace Assets::Source::DataControl::VehiclesData

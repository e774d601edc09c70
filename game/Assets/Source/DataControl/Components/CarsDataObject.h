#pragma once

#include <optional>
#include <vector>

#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"
#include "game/Assets/Source/DataControl/CarsData/Components/PaintSpecifications.h"
#include "game/Assets/Source/DataControl/CarsData/Components/WheelSpecifications.h"
#include "game/Assets/Source/Vehicles/Components/VehicleCreatorModule.h"

namespace Assets::Source::DataControl::Components {

// The garage and the shop, saved as CarsData.dat. Every member may be absent (std::nullopt),
// because the saved form is a C# class whose references may be null; an empty array is a
// different thing from a null one and both survive a save/load round trip.
struct CarsDataObject {
    std::optional<Vehicles::Components::VehicleCreatorModule> vehicleCreationModule;
    std::optional<std::vector<CarsData::Components::CarSpecifications>> carsSpecifications;
    std::optional<std::vector<CarsData::Components::WheelSpecifications>> wheelsSpecifications;
    std::optional<std::vector<CarsData::Components::PaintSpecifications>> paintsSpecification;

    bool operator==(const CarsDataObject&) const;
};

} // namespace Assets::Source::DataControl::Components

/*
 * Turns the live catalogue into the record that is written to disk, walking the slots in order so
 * that an element's index in the record equals its slot's index. Loading matches saved elements to
 * slots by that index alone. Slot names and templates are left out.
 */
#include "game/Assets/Source/DataControl/VehiclesData/CarsDataObjectBuilder.h"

namespace Assets::Source::DataControl::VehiclesData {

using CarsData::Components::CarSpecifications;
using CarsData::Components::PaintSpecifications;
using CarsData::Components::WheelSpecifications;

Components::CarsDataObject
buildCarsDataObject(std::span<const CarDataSlot> carsDataSlots,
                    std::span<const WheelDataSlot> wheelsDataSlots,
                    std::span<const PaintDataSlot> paintDataSlots,
                    const Vehicles::Components::VehicleCreatorModule& vehicleCreator) {
    Components::CarsDataObject record;

    // Emplacing makes the list present even when there are no slots. That matters on loading,
    // where an absent list makes applyRecord reject the record but an empty one does not.
    auto& cars = record.carsSpecifications.emplace();
    cars.reserve(carsDataSlots.size());
    for (const CarDataSlot& slot : carsDataSlots) {
        const CarSpecifications& s = slot.carSpecs;
        // Goes through the constructor instead of copying the element, so the adjusted ratings
        // land in the record while the slot keeps its own.
        cars.emplace_back(s.speedDefaultVal, s.speedLimitVal, s.speed, s.handlingDefaultVal,
                          s.handlingLimitVal, s.handling, s.brakingDefaultVal, s.brakingLimitVal, s.braking,
                          s.isUnlocked, s.price);
    }

    auto& wheels = record.wheelsSpecifications.emplace();
    wheels.reserve(wheelsDataSlots.size());
    for (const WheelDataSlot& slot : wheelsDataSlots)
        wheels.push_back(slot.wheelSpecs);

    auto& paints = record.paintsSpecification.emplace();
    paints.reserve(paintDataSlots.size());
    for (const PaintDataSlot& slot : paintDataSlots)
        paints.push_back(slot.paintSpecs);

    record.vehicleCreationModule = vehicleCreator;
    return record;
}

} // namespace Assets::Source::DataControl::VehiclesData

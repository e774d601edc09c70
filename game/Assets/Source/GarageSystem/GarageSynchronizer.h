#pragma once
// The garage master's bridge to the car catalogue: it reads a slot's record, writes upgraded
// ratings back into a car slot and fills the composition record the race builds the player's car
// from. It holds the catalogue's three slot lists (taken when it is made) and writes nothing on its
// own.
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <vector>

namespace Assets::Source::GarageSystem {

class GarageSynchronizer {
  public:
    using CarSpecifications = DataControl::CarsData::Components::CarSpecifications;
    using WheelSpecifications = DataControl::CarsData::Components::WheelSpecifications;
    using PaintSpecifications = DataControl::CarsData::Components::PaintSpecifications;

    // Takes the slot lists of `catalogue` (of CarsResourcesContainer::instance when null); with no
    // catalogue at all every read gives an empty record and every write does nothing.
    explicit GarageSynchronizer(DataControl::VehiclesData::CarsResourcesContainer* catalogue = nullptr);

    // The car slot's record, rebuilt with its constructor (each rating brought into its range).
    CarSpecifications synchronizeCarSpecs(uint8_t carIndex) const;
    WheelSpecifications synchronizeWheels(uint8_t wheelsIndex) const;
    PaintSpecifications synchronizePaint(uint8_t paintIndex) const;

    // The composition record: names only change when they differ, so a steady frame allocates
    // nothing.
    void updateVehicleCreatorBodyResource(const engine::GameObject* body);
    void updateVehicleCreatorWheelResource(const engine::GameObject* wheel);
    void updateVehicleCreatorPaintResource(const engine::GameObject* paint);
    void updateVehicleCreatorSpecsResources(uint16_t speed, uint16_t handling, uint16_t braking);

    void writeSpeedToCarsSpecsSlot(uint8_t carIndex, uint16_t value);
    void writeHandlingToCarsSpecsSlot(uint8_t carIndex, uint16_t value);
    void writeBrakingToCarsSpecsSlot(uint8_t carIndex, uint16_t value);

    std::vector<DataControl::VehiclesData::CarDataSlot>* carsSlotObjects = nullptr;
    std::vector<DataControl::VehiclesData::WheelDataSlot>* wheelSlotObjects = nullptr;
    std::vector<DataControl::VehiclesData::PaintDataSlot>* paintSlotObjects = nullptr;

  private:
    DataControl::VehiclesData::CarsResourcesContainer* _catalogue = nullptr;
    CarSpecifications* carSpecsAt(uint8_t carIndex) const;
};

} // namespace Assets::Source::GarageSystem

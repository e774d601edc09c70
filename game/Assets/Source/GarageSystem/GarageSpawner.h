#pragma once
// Builds the showroom: one copy of every catalogue car under a parent, each carrying at each of its
// four wheel anchors one copy of every wheel pack. A showroom copy has the template's objects,
// placements and renderers (and the garage components), none of the race's behaviour: the car's
// effects, sounds and animation stay out of the garage. Each car copy paints its body with a
// material of its own, so showing a paint never touches the catalogue's models.
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Assets::Source::GarageSystem {

class GarageSpawner {
  public:
    // Takes the slot lists of `catalogue` (of CarsResourcesContainer::instance when null).
    explicit GarageSpawner(DataControl::VehiclesData::CarsResourcesContainer* catalogue = nullptr);

    // Every car under `parent`, in catalogue order; empty when the catalogue has no cars.
    std::vector<Components::GarageCar*> createBodiesObject(engine::Transform* parent);
    // The wheel copies of `car`: per corner (FL, FR, RL, RR) one per wheel slot, in slot order.
    void createWheels(Components::GarageCar& car);

    // A copy of the look of `source` under `parent`: objects, local placements and renderers;
    // objects inactive in the source are left out (a car's stop lights).
    static engine::GameObject* copyLook(const engine::GameObject& source, engine::Transform* parent);

    std::vector<DataControl::VehiclesData::CarDataSlot>* carsDataSlots = nullptr;
    std::vector<DataControl::VehiclesData::WheelDataSlot>* wheelsSlotObjects = nullptr;
    std::vector<DataControl::VehiclesData::PaintDataSlot>* paintSlotObjects = nullptr;
};

} // namespace Assets::Source::GarageSystem

#pragma once
// The catalogue's records: one slot per car, wheel pack and paint, each with its name, its garage
// template and its record of price, lock state and (for cars) ratings.
#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"
#include "game/Assets/Source/DataControl/CarsData/Components/PaintSpecifications.h"
#include "game/Assets/Source/DataControl/CarsData/Components/WheelSpecifications.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <glm/vec4.hpp>
#include <string>

namespace Assets::Source::DataControl::VehiclesData {

struct CarObject {
    // The car's showroom template (it carries a GarageCar); its name identifies the car body.
    engine::Handle<engine::GameObject> garageCarPrefab;
};

struct WheelObjects {
    // The wheel pack's template (it carries a GarageWheel); its name identifies the wheels.
    engine::Handle<engine::GameObject> garageWheelPrefab;
    engine::ui::Sprite wheelIconSprite; // icon of the wheel button
};

struct PaintObject {
    // The paint's template (it carries a GaragePaint).
    engine::Handle<engine::GameObject> garagePaintPrefab;
    // RGBA shown on the paint button; copied from the template's GaragePaint every frame.
    glm::vec4 garagePaintColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct CarDataSlot {
    std::string slotName;
    CarObject carObject;
    CarsData::Components::CarSpecifications carSpecs;
};

struct WheelDataSlot {
    std::string slotName;
    WheelObjects wheelObject;
    CarsData::Components::WheelSpecifications wheelSpecs;
};

struct PaintDataSlot {
    std::string slotName;
    PaintObject paintObject;
    CarsData::Components::PaintSpecifications paintSpecs;
};

} // namespace Assets::Source::DataControl::VehiclesData

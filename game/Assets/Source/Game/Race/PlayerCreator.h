#pragma once
// Builds the player's car at the start of the race from the garage selection (the catalogue's
// composition record): a copy of the selected car model at (0, yAxisSpawnOffset, 10) named
// "PlayerVehicle", a copy of the selected wheel model on each of its four anchors ("WheelFL",
// "WheelFR", "WheelRL", "WheelRR"), and the Vehicle behaviour filled with the car's catalogue
// record, its two axles (front first), the configured physical values and its five sound sources
// (engine, skid, gearbox, crash, hit: those the model carries, completed with new ones). One per
// race scene, first wins.
//
// Models are found by object name, first slot first. A selection naming no model is logged; the
// race then falls back to the catalogue's first car (with its record) and first wheel pack, so
// that there is always a car to drive.
//
// The car wears the selected paint: the body's material is replaced, on the copy only, by one of
// the paint slot's colour (every part that shares the body's paint gets it). A selection naming no
// paint of the catalogue keeps the model's own colour.
#include "game/Assets/Source/DataControl/CarsData/Components/CarSpecifications.h"
#include "game/Assets/Source/GarageSystem/Components/WheelsAnchors.h"
#include "game/Assets/Source/Utilities/ISingleton.h"
#include "game/Assets/Source/Vehicles/Components/VehicleCreatorModule.h"
#include "game/Assets/Source/Vehicles/Components/WheelObject.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace Assets::Source::Vehicles::Base {
class BasePlayerCar;
}

namespace Assets::Source::Game::Race {

class PlayerCreator : public engine::Component, public Utilities::ISingleton {
    LW_COMPONENT(PlayerCreator)

  public:
    static inline Utilities::SceneInstance<PlayerCreator> instance;

    engine::Handle<Vehicles::Base::BasePlayerCar> playerVehicle;
    std::vector<glm::vec4> customColor; // not read

    void singleton() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

    engine::GameObject* playerVehicleObject() const { return _playerVehicleObject.get(); }
    const std::vector<engine::Handle<engine::Transform>>& wheelsTransforms() const {
        return _wheelsTransforms;
    }

  protected:
    void awake() override { singleton(); }
    void start() override { spawnPlayer(); }

  private:
    void spawnPlayer();
    engine::GameObject* createPlayerVehicleObject(const Vehicles::Components::VehicleCreatorModule& creator);
    void spawnWheels(const GarageSystem::Components::WheelsAnchors& anchors, engine::GameObject* wheel,
                     std::vector<engine::Handle<engine::Transform>>& wheels);
    Vehicles::Base::BasePlayerCar* createPlayerVehicle(engine::GameObject* car);

    // The lookups of the selection in the catalogue.
    engine::GameObject* createCarBody(const Vehicles::Components::VehicleCreatorModule& creator) const;
    engine::GameObject* createCarWheel(const Vehicles::Components::VehicleCreatorModule& creator) const;
    DataControl::CarsData::Components::CarSpecifications
    createCarSpecs(const Vehicles::Components::VehicleCreatorModule& creator) const;
    // The selected paint's colour, or none when the catalogue holds no paint of that name.
    std::optional<glm::vec4> createCarPaint(const Vehicles::Components::VehicleCreatorModule& creator) const;
    void applyPaint(engine::GameObject* car, glm::vec4 color) const;

    engine::Handle<engine::GameObject> _playerVehicleObject;
    engine::Handle<engine::GameObject> _playerCarBody;
    engine::Handle<engine::GameObject> _playerCarWheel;
    std::optional<glm::vec4> _playerCarPaintColor;
    DataControl::CarsData::Components::CarSpecifications _playerCarSpecs{};
    GarageSystem::Components::WheelsAnchors _wheelsAnchors;
    engine::Handle<engine::GameObject> _playerCarMeshFilter;
    engine::Handle<engine::Transform> _partsParent;
    std::vector<engine::Handle<engine::Transform>> _wheelsTransforms;
    engine::Handle<Vehicles::Components::WheelObject> _wheelObjFL;
    engine::Handle<Vehicles::Components::WheelObject> _wheelObjFR;
    engine::Handle<Vehicles::Components::WheelObject> _wheelObjRL;
    engine::Handle<Vehicles::Components::WheelObject> _wheelObjRR;
};

} // namespace Assets::Source::Game::Race

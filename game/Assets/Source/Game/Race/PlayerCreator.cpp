/*
 * Assembles the drivable car in three dependent steps when the component starts: the body copy,
 * the wheels, then the vehicle behaviour. The steps pass their results through member handles, so
 * each relies on the one before it. The garage models serve as templates, and their garage
 * components are stripped from the copies once the needed data has been read.
 */
#include "game/Assets/Source/Game/Race/PlayerCreator.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/Vehicles/PlayerVehicle/Vehicle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace Assets::Source::Game::Race {

using DataControl::CarsData::Components::CarSpecifications;
using DataControl::GameData::GameDataContainer;
using DataControl::VehiclesData::CarsResourcesContainer;
using GarageSystem::Components::GarageCar;
using GarageSystem::Components::GarageWheel;
using GarageSystem::Components::WheelsAnchors;
using Vehicles::Components::AXLE;
using Vehicles::Components::Axle;
using Vehicles::Components::VehicleCreatorModule;
using Vehicles::Components::WheelObject;

namespace {

// An empty model handle or a selection without a name matches nothing, so slots with no model are
// skipped.
bool named(const engine::Handle<engine::GameObject>& model, const std::optional<std::string>& name) {
    return model && name && model->name() == *name;
}

} // namespace

void PlayerCreator::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void PlayerCreator::visitReferences(engine::ReferenceVisitor& v) {
    v(playerVehicle);
    v(_playerVehicleObject);
    v(_playerCarBody);
    v(_playerCarWheel);
    _wheelsAnchors.visit(v);
    v(_playerCarMeshFilter);
    v(_partsParent);
    v(_wheelsTransforms);
    v(_wheelObjFL);
    v(_wheelObjFR);
    v(_wheelObjRL);
    v(_wheelObjRR);
}

// The order matters: the first step fills the anchors and the wheel model that spawnWheels reads,
// and spawnWheels fills the wheel handles that become the axles. If no body can be made,
// playerVehicle stays empty.
void PlayerCreator::spawnPlayer() {
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars) return;
    _playerVehicleObject = createPlayerVehicleObject(cars->vehicleCreator);
    if (!_playerVehicleObject) return;
    spawnWheels(_wheelsAnchors, _playerCarWheel.get(), _wheelsTransforms);
    playerVehicle = createPlayerVehicle(_playerVehicleObject.get());
}

// ---- lookups ----

engine::GameObject* PlayerCreator::createCarBody(const VehicleCreatorModule& creator) const {
    // The container is used unchecked here and in the other lookups; spawnPlayer has already
    // returned if there is none.
    for (const auto& slot : CarsResourcesContainer::instance->carsDataSlots)
        if (named(slot.carObject.garageCarPrefab, creator.bodyResourceName))
            return slot.carObject.garageCarPrefab.get();
    engine::Log::error("Target car body object is not present in resources");
    return nullptr;
}

engine::GameObject* PlayerCreator::createCarWheel(const VehicleCreatorModule& creator) const {
    for (const auto& slot : CarsResourcesContainer::instance->wheelsDataSlots)
        if (named(slot.wheelObject.garageWheelPrefab, creator.wheelResourceName))
            return slot.wheelObject.garageWheelPrefab.get();
    // The null returned here makes createPlayerVehicleObject take the first wheel pack.
    engine::Log::error("Target wheel object is not present in resources");
    return nullptr;
}

// Uses the same test and slot order as createCarBody, so the record comes from the very slot that
// supplied the model.
CarSpecifications PlayerCreator::createCarSpecs(const VehicleCreatorModule& creator) const {
    for (const auto& slot : CarsResourcesContainer::instance->carsDataSlots)
        if (named(slot.carObject.garageCarPrefab, creator.bodyResourceName)) return slot.carSpecs;
    engine::Log::error("Target car specs object is not present in resources");
    return CarSpecifications{};
}

std::optional<glm::vec4> PlayerCreator::createCarPaint(const VehicleCreatorModule& creator) const {
    for (const auto& slot : CarsResourcesContainer::instance->paintDataSlots)
        if (named(slot.paintObject.garagePaintPrefab, creator.paintResourceName))
            return slot.paintObject.garagePaintColor;
    // A missing paint is not logged, unlike the other lookups, because the car can keep its
    // model's colour.
    return std::nullopt;
}

// The body's material is shared by every copy of the model (and its garage copy): the race car
// gets a material of its own in the paint's colour, given to each of its renderers that drew with
// the body's.
void PlayerCreator::applyPaint(engine::GameObject* car, glm::vec4 color) const {
    using engine::render::MeshRenderer;
    // Needs the mesh handle taken from the copy's GarageCar, so it has to run after that handle is
    // stored.
    engine::GameObject* mesh = _playerCarMeshFilter.get();
    MeshRenderer* body = mesh ? mesh->getComponent<MeshRenderer>() : nullptr;
    if (!body || !body->sharedMaterial) return;
    // Held separately because the loop below replaces the body renderer's material too; comparing
    // with body->sharedMaterial would fail for the renderers after it.
    const std::shared_ptr<engine::render::Material> original = body->sharedMaterial;
    std::shared_ptr<engine::render::Material> painted = original->copy("PlayerPaint");
    painted->setColor(color);
    for (MeshRenderer* r : car->getComponentsInChildren<MeshRenderer>(true))
        if (r->sharedMaterial == original) r->sharedMaterial = painted;
}

// ---- assembly ----

engine::GameObject* PlayerCreator::createPlayerVehicleObject(const VehicleCreatorModule& creator) {
    const CarsResourcesContainer& cars = *CarsResourcesContainer::instance;
    // Both handles refer to the catalogue's own models, not to copies, so nothing here may alter
    // them.
    _playerCarBody = createCarBody(creator);
    _playerCarWheel = createCarWheel(creator);
    _playerCarPaintColor = createCarPaint(creator);
    _playerCarSpecs = createCarSpecs(creator);
    // A selection the catalogue does not hold drives the first car (with its record) and the first
    // wheel pack rather than no car at all.
    if (!_playerCarBody && !cars.carsDataSlots.empty()) {
        // Body and record are replaced together, so the car does not drive with another model's
        // figures.
        _playerCarBody = cars.carsDataSlots.front().carObject.garageCarPrefab;
        _playerCarSpecs = cars.carsDataSlots.front().carSpecs;
    }
    if (!_playerCarWheel && !cars.wheelsDataSlots.empty())
        _playerCarWheel = cars.wheelsDataSlots.front().wheelObject.garageWheelPrefab;
    // Reached when the catalogue has no car slots or its first slot holds no model.
    if (!_playerCarBody) {
        engine::Log::error("The race has no car to drive: the catalogue holds no car model");
        return nullptr;
    }

    const GameDataContainer* data = GameDataContainer::instance;
    // The quaternion below is given w first, so (1, 0, 0, 0) means no rotation.
    const glm::vec3 spawn{0.0f, data ? data->yAxisSpawnOffset : 0.0f, 10.0f};
    engine::GameObject* copy = engine::instantiate(*_playerCarBody, spawn, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return nullptr;
    if (GarageCar* garage = copy->getComponent<GarageCar>()) {
        // These three values must be copied out before the component is destroyed; the wheels, the
        // paint and the vehicle's body settings all depend on them.
        _wheelsAnchors = garage->wheelsAnchors;
        _playerCarMeshFilter = garage->bodyMeshObject;
        _partsParent = garage->partsParentTransform;
        engine::destroyImmediate(garage); // the race car has no garage part
    } else {
        engine::Log::error("Car model '" + _playerCarBody->name() +
                           "' carries no GarageCar: no wheels, no body");
    }
    // Comes after the garage block, which supplies the mesh to paint.
    if (_playerCarPaintColor) applyPaint(copy, *_playerCarPaintColor);
    copy->setName("PlayerVehicle");
    return copy;
}

void PlayerCreator::spawnWheels(const WheelsAnchors& anchors, engine::GameObject* wheel,
                                std::vector<engine::Handle<engine::Transform>>& wheels) {
    // Ties each anchor to the member handle its wheel goes into. The references make writing
    // corner.object fill _wheelObjFL and the others directly.
    struct Corner {
        const engine::Handle<engine::Transform>& anchor;
        const char* name;
        engine::Handle<WheelObject>& object;
        bool left;
    };
    const std::array<Corner, 4> corners{{{anchors.anchorFL, "WheelFL", _wheelObjFL, true},
                                         {anchors.anchorFR, "WheelFR", _wheelObjFR, false},
                                         {anchors.anchorRL, "WheelRL", _wheelObjRL, true},
                                         {anchors.anchorRR, "WheelRR", _wheelObjRR, false}}};
    // Without a wheel model the four wheel handles stay empty and the axles are built from empty
    // handles.
    if (!wheel) return;
    for (const Corner& corner : corners) {
        engine::Transform* anchor = corner.anchor.get();
        if (!anchor) continue; // the car then reports its missing wheels
        engine::GameObject* copy = engine::instantiate(*wheel, anchor->position(), anchor->rotation());
        if (!copy) continue;
        copy->setName(corner.name);
        // Takes over the anchor's own scale, so a turned or resized anchor shapes its wheel as
        // well.
        copy->transform()->setLocalScale(anchor->localScale());
        copy->transform()->setParent(anchor, true);
        if (GarageWheel* garage = copy->getComponent<GarageWheel>()) engine::destroyImmediate(garage);
        WheelObject* object = copy->addComponent<WheelObject>();
        // The models are built as left wheels; the right ones sit on anchors turned over.
        object->inverseSpinDirection = corner.left;
        object->setRootTransform(anchor);
        corner.object = object;
        // Holds just the wheels that were made, in corner order. With the front left anchor
        // missing, index 0 is the front right wheel, so an index does not identify a corner.
        wheels.emplace_back(copy->transform());
    }
}

Vehicles::Base::BasePlayerCar* PlayerCreator::createPlayerVehicle(engine::GameObject* car) {
    // Its creation and enabling run at once (cache, subscriptions); its start comes before its first
    // frame, when everything below is in place.
    auto* vehicle = car->addComponent<Vehicles::PlayerVehicle::Vehicle>();
    vehicle->initializeSpecifications(_playerCarSpecs);
    // Reads the handles written by spawnWheels, left wheel first on each axle.
    vehicle->carWheels.axles = {Axle{AXLE::FRONT, _wheelObjFL, _wheelObjFR},
                                Axle{AXLE::REAR, _wheelObjRL, _wheelObjRR}};
    // Without game data the vehicle keeps the values it was created with.
    if (const GameDataContainer* data = GameDataContainer::instance) {
        vehicle->carWheels.wheelTurnAngle = data->wheelTurnAngle;
        vehicle->carPhysics.vehicleMass = data->vehicleMass;
        vehicle->carPhysics.forwardTiltAmount = data->forwardTiltAmount;
        vehicle->carPhysics.sideTiltAmount = data->sideTiltAmount;
    }
    vehicle->carBody.vehicleBodyTransform = _partsParent;
    vehicle->carBody.vehicleMesh = _playerCarMeshFilter;
    // White stands in when no paint was found; the model's material is then left as it is, since
    // applyPaint did not run.
    vehicle->carBody.paintColor = _playerCarPaintColor.value_or(glm::vec4(1.0f));
    // The car's five sound sources, in the order engine, skid, gearbox, crash, hit: the ones the
    // model carries (with their settings), and new ones for any it lacks.
    std::vector<engine::AudioSource*> sources = car->getComponents<engine::AudioSource>();
    // A model with two sources keeps them for engine and skid and gets three new ones for gearbox,
    // crash and hit. Sources beyond the fifth are not assigned.
    while (sources.size() < 5)
        sources.push_back(car->addComponent<engine::AudioSource>());
    // Roles follow position alone, so reordering the sources on a model changes which sound each
    // one plays.
    vehicle->carAudio.engineSource = sources[0];
    vehicle->carAudio.skidSource = sources[1];
    vehicle->carAudio.gearBoxSource = sources[2];
    vehicle->carAudio.crashSoundSource = sources[3];
    vehicle->carAudio.hitSoundSource = sources[4];
    return vehicle;
}

} // namespace Assets::Source::Game::Race

/*
 * Builds the display car by matching the names in the catalogue's vehicle creator against its
 * body, wheel and paint slots, then copying the chosen prefabs under a parent. The choice is
 * gathered first, the copy is assembled from it, and paint comes last. The catalogue instance has
 * to exist by then, or no car is made.
 */
#include "game/Laneweaver/ShowroomCar.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/GarageSpawner.h"

#include "engine/render/MeshRenderer.h"

#include <memory>
#include <optional>
#include <string>

namespace Laneweaver {

using Assets::Source::DataControl::VehiclesData::CarsResourcesContainer;
using engine::GameObject;
using engine::Transform;
using engine::render::Material;
using engine::render::MeshRenderer;

namespace {

// The composition the race will drive, or the catalogue's first entries.
struct CarChoice {
    // Borrowed from the catalogue, so a choice is used at once and not kept.
    const GameObject* body = nullptr;
    const GameObject* wheels = nullptr;
    // Has no fallback, unlike body and wheels: with no matching slot the copy keeps its material.
    std::optional<glm::vec4> paint;
};

CarChoice currentCar() {
    CarChoice c;
    const CarsResourcesContainer* cars = CarsResourcesContainer::instance;
    if (!cars) return c;
    const auto& creator = cars->vehicleCreator;
    // An unset prefab or a missing name matches nothing, which leaves the choice to the fallbacks
    // below.
    auto named = [](const engine::Handle<GameObject>& h, const std::optional<std::string>& name) {
        return h && name && h->name() == *name;
    };
    // The loop runs to the end, so of two slots with the same name the later one wins.
    for (const auto& slot : cars->carsDataSlots)
        if (named(slot.carObject.garageCarPrefab, creator.bodyResourceName))
            c.body = slot.carObject.garageCarPrefab.get();
    for (const auto& slot : cars->wheelsDataSlots)
        if (named(slot.wheelObject.garageWheelPrefab, creator.wheelResourceName))
            c.wheels = slot.wheelObject.garageWheelPrefab.get();
    for (const auto& slot : cars->paintDataSlots)
        if (named(slot.paintObject.garagePaintPrefab, creator.paintResourceName))
            c.paint = slot.paintObject.garagePaintColor;
    if (!c.body && !cars->carsDataSlots.empty())
        c.body = cars->carsDataSlots.front().carObject.garageCarPrefab.get();
    if (!c.wheels && !cars->wheelsDataSlots.empty())
        c.wheels = cars->wheelsDataSlots.front().wheelObject.garageWheelPrefab.get();
    return c;
}

// Gives every renderer of `car` that draws with the body's paint one new material of `color`, so
// the showroom paints its copy without touching the model's own material.
void paint(GameObject* car, glm::vec4 color) {
    Transform* bodyMesh = car->transform()->find("Body/BodyMesh");
    MeshRenderer* body = bodyMesh ? bodyMesh->gameObject()->getComponent<MeshRenderer>() : nullptr;
    if (!body || !body->sharedMaterial) return;
    // Held by value because the loop below also replaces the body's own sharedMaterial; a
    // reference would change with it, and the renderers after it would no longer match.
    const std::shared_ptr<Material> original = body->sharedMaterial;
    std::shared_ptr<Material> painted = original->copy("ShowroomPaint");
    painted->setColor(color);
    for (MeshRenderer* r : car->getComponentsInChildren<MeshRenderer>(true))
        if (r->sharedMaterial == original) r->sharedMaterial = painted;
}

} // namespace

GameObject* addShowroomCar(Transform* parent) {
    const CarChoice choice = currentCar();
    if (!choice.body) return nullptr;
    GameObject* car = copyLook(*choice.body, parent);
    car->setName("ShowroomCar");
    if (choice.wheels)
        for (const char* anchor : {"WheelAnchorFL", "WheelAnchorFR", "WheelAnchorRL", "WheelAnchorRR"})
            if (Transform* a = car->transform()->find(anchor)) copyLook(*choice.wheels, a)->setName("Wheel");
    // Comes after the wheels are attached, so a wheel part that shares the body's material is
    // repainted too.
    if (choice.paint) paint(car, *choice.paint);
    return car;
}

GameObject* copyLook(const GameObject& source, Transform* parent) {
    return Assets::Source::GarageSystem::GarageSpawner::copyLook(source, parent);
}

} // namespace Laneweaver

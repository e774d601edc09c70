/*
 * Builds the showroom's cars and wheels from the catalogue's garage prefabs, which are read and
 * left unchanged. For each car slot it copies the visible node tree, finds the anchors and the
 * body again inside the copy, takes over the ratings and lock state, and hangs a copy of each
 * wheel pack at each anchor. The anchors must therefore be set before the wheels are made.
 */
#include "game/Assets/Source/GarageSystem/GarageSpawner.h"

#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"

#include "engine/render/MeshRenderer.h"

#include <string>

namespace Assets::Source::GarageSystem {

using Components::GarageCar;
using Components::GarageWheel;
using DataControl::VehiclesData::CarsResourcesContainer;
using engine::GameObject;
using engine::Transform;

namespace {

// The path of `node` below `root` ("Body/BodyMesh"), empty when it is not below it.
std::string pathBelow(const Transform* root, const Transform* node) {
    std::string path;
    // Climbs from the node towards the root and puts each parent's name in front, so "BodyMesh"
    // becomes "Body/BodyMesh". The root's own name is left out.
    for (; node && node != root; node = node->parent())
        path = path.empty() ? node->gameObject()->name() : node->gameObject()->name() + "/" + path;
    // The climb ends either at the root or at null, and null means that the node belongs to
    // another tree.
    return node == root ? path : std::string();
}

// The node of `copy` at the place `node` has in `original`.
Transform* counterpart(const GameObject& original, GameObject& copy, const Transform* node) {
    if (!node) return nullptr;
    const std::string path = pathBelow(original.transform(), node);
    // An empty path also stands for the root itself, so a reference to the prefab's root gives
    // nullptr. The search goes by name, which works because copyLook keeps the names.
    return path.empty() ? nullptr : copy.transform()->find(path);
}

} // namespace

// Keeps the addresses of the catalogue's lists, not copies of them, so the catalogue has to
// outlive the use of this spawner.
GarageSpawner::GarageSpawner(CarsResourcesContainer* catalogue) {
    if (!catalogue) catalogue = CarsResourcesContainer::instance;
    if (!catalogue) return;
    carsDataSlots = &catalogue->carsDataSlots;
    wheelsSlotObjects = &catalogue->wheelsDataSlots;
    paintSlotObjects = &catalogue->paintDataSlots;
}

// Carries over names, placement and mesh renderers, and no other component, which is why the
// callers add GarageCar and GarageWheel themselves. The source's own active state is not tested,
// only that of its children.
GameObject* GarageSpawner::copyLook(const GameObject& source, Transform* parent) {
    GameObject* copy = GameObject::create(source.name());
    Transform* from = source.transform();
    Transform* to = copy->transform();
    // The parent comes first because the local values set next are relative to it.
    to->setParent(parent, false);
    to->setLocalPosition(from->localPosition());
    to->setLocalRotation(from->localRotation());
    to->setLocalScale(from->localScale());
    if (const auto* r = source.getComponent<engine::render::MeshRenderer>()) {
        auto* look = copy->addComponent<engine::render::MeshRenderer>(r->mesh, r->sharedMaterial);
        look->castsBlobShadow = r->castsBlobShadow;
        look->shadowSize = r->shadowSize;
        look->shadowOpacity = r->shadowOpacity;
    }
    for (std::size_t i = 0; i < from->childCount(); ++i) {
        const GameObject* g = from->getChild(i)->gameObject();
        // Skipping an inactive child drops everything below it too, so a reference to a node in
        // there has no counterpart in the copy.
        if (g->activeSelf()) copyLook(*g, to);
    }
    return copy;
}

std::vector<GarageCar*> GarageSpawner::createBodiesObject(Transform* parent) {
    std::vector<GarageCar*> cars;
    if (!carsDataSlots || carsDataSlots->empty()) return cars;
    // The cap also protects the loop below: its uint8_t index would wrap to 0 before reaching a
    // count above 255.
    const std::size_t count =
        std::min<std::size_t>(carsDataSlots->size(), CarsResourcesContainer::MAX_ENTRIES);
    for (uint8_t i = 0; i < count; ++i) {
        const auto& slot = (*carsDataSlots)[i];
        const GameObject* prefab = slot.carObject.garageCarPrefab.get();
        // Positions in the returned list match the catalogue's indexes only as long as no slot is
        // skipped here.
        if (!prefab) continue;
        // At the world origin with no turn, named like the template (the composition names it).
        GameObject* copy = copyLook(*prefab, nullptr);
        copy->transform()->setPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* car = copy->addComponent<GarageCar>();
        // The prefab's references point at the prefab's own nodes, so each one is translated to
        // the node at the same path in the copy.
        if (const auto* model = prefab->getComponent<GarageCar>()) {
            Transform* fl = counterpart(*prefab, *copy, model->wheelsAnchors.anchorFL.get());
            Transform* fr = counterpart(*prefab, *copy, model->wheelsAnchors.anchorFR.get());
            Transform* rl = counterpart(*prefab, *copy, model->wheelsAnchors.anchorRL.get());
            Transform* rr = counterpart(*prefab, *copy, model->wheelsAnchors.anchorRR.get());
            car->wheelsAnchors = Components::WheelsAnchors(fl, fr, rl, rr);
            car->partsParentTransform = counterpart(*prefab, *copy, model->partsParentTransform.get());
            if (const GameObject* body = model->bodyMeshObject.get())
                if (Transform* t = counterpart(*prefab, *copy, body->transform()))
                    car->bodyMeshObject = t->gameObject();
        }
        car->speed = slot.carSpecs.speed;
        car->handling = slot.carSpecs.handling;
        car->braking = slot.carSpecs.braking;
        car->isUnlocked = slot.carSpecs.isUnlocked;
        // Called while the car still stands at the origin. The wheels become children of its
        // anchors and then move along when the car goes under its parent.
        createWheels(*car);
        copy->transform()->setParent(parent, true);
        cars.push_back(car);
    }
    return cars;
}

void GarageSpawner::createWheels(GarageCar& car) {
    if (!wheelsSlotObjects || wheelsSlotObjects->empty()) return;
    const Transform* frontLeft = car.wheelsAnchors.anchorFL.get();
    // The front-left anchor sets the wheel size for all four corners; without that anchor the
    // scale is 1.
    const glm::vec3 scale = frontLeft ? frontLeft->localScale() : glm::vec3(1.0f);
    struct Corner {
        Transform* anchor;
        std::vector<engine::Handle<GameObject>>* list;
    };
    const Corner corners[] = {{car.wheelsAnchors.anchorFL.get(), &car.wheelsFL},
                              {car.wheelsAnchors.anchorFR.get(), &car.wheelsFR},
                              {car.wheelsAnchors.anchorRL.get(), &car.wheelsRL},
                              {car.wheelsAnchors.anchorRR.get(), &car.wheelsRR}};
    for (const Corner& corner : corners) {
        // A missing anchor leaves that corner's list empty, and the other corners still get their
        // wheels.
        if (!corner.anchor) continue;
        for (const auto& slot : *wheelsSlotObjects) {
            const GameObject* prefab = slot.wheelObject.garageWheelPrefab.get();
            // This test depends on the slot alone, so it skips the same packs at each corner and
            // one index means the same pack in every filled list. If the second of three packs has
            // no prefab, each list holds two wheels and index 1 is the third pack.
            if (!prefab) continue;
            // At the anchor's placement, in the front-left anchor's scale, then under the anchor.
            GameObject* wheel = copyLook(*prefab, nullptr);
            wheel->transform()->setPositionAndRotation(corner.anchor->position(), corner.anchor->rotation());
            wheel->addComponent<GarageWheel>()->isUnlocked = slot.wheelSpecs.isUnlocked;
            // Set before the wheel gets its parent, while its local scale is still its world
            // scale.
            wheel->transform()->setLocalScale(scale);
            wheel->transform()->setParent(corner.anchor, true);
            corner.list->push_back(wheel);
        }
    }
}

} // namespace Assets::Source::GarageSystem

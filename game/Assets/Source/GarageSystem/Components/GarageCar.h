#pragma once
// The component on every car template of the garage. It carries the ratings, lock state and price
// that the showroom keeps in step with the catalogue, and the parts the race's assembly reads: the
// body's mesh object, the parent of the body parts (the node that tilts) and the four wheel anchors.
// The showroom fills the four lists with its wheel copies, one per wheel pack, in catalogue order.
#include "game/Assets/Source/GarageSystem/Components/WheelsAnchors.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace Assets::Source::GarageSystem::Components {

class GarageCar : public engine::Component {
    LW_COMPONENT(GarageCar)

  public:
    // The body's mesh object ("BodyMesh"); the renderer's mesh component sits on it.
    engine::Handle<engine::GameObject> bodyMeshObject;
    engine::Handle<engine::Transform> partsParentTransform;
    uint16_t speedDefaultVal = 0;
    uint16_t speedLimitVal = 0;
    uint16_t speed = 0;
    uint16_t handlingDefaultVal = 0;
    uint16_t handlingLimitVal = 0;
    uint16_t handling = 0;
    uint16_t brakingDefaultVal = 0;
    uint16_t brakingLimitVal = 0;
    uint16_t braking = 0;
    bool isUnlocked = false;
    uint16_t price = 0;
    WheelsAnchors wheelsAnchors;
    std::vector<engine::Handle<engine::GameObject>> wheelsFL;
    std::vector<engine::Handle<engine::GameObject>> wheelsFR;
    std::vector<engine::Handle<engine::GameObject>> wheelsRL;
    std::vector<engine::Handle<engine::GameObject>> wheelsRR;

    // Shows wheel pack `index` (the last one when `index` is past it) at all four corners and hides
    // the other packs, touching only the copies whose visibility differs.
    void visibleWheels(uint8_t index);
    // The front-left copy of wheel pack `index`, or nullptr.
    engine::GameObject* frontLeftWheel(uint8_t index) const;

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(bodyMeshObject);
        v(partsParentTransform);
        wheelsAnchors.visit(v);
        v(wheelsFL);
        v(wheelsFR);
        v(wheelsRL);
        v(wheelsRR);
    }
};

} // namespace Assets::Source::GarageSystem::Components

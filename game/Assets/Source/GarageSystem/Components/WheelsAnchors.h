#pragma once
// The four wheel anchor nodes of a car model: front left, front right, rear left, rear right.
// Shared by the garage's showroom car and the race's player car.
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/core/Transform.h"

namespace Assets::Source::GarageSystem::Components {

struct WheelsAnchors {
    engine::Handle<engine::Transform> anchorFL;
    engine::Handle<engine::Transform> anchorFR;
    engine::Handle<engine::Transform> anchorRL;
    engine::Handle<engine::Transform> anchorRR;

    WheelsAnchors() = default;
    WheelsAnchors(engine::Transform* fl, engine::Transform* fr, engine::Transform* rl, engine::Transform* rr)
        : anchorFL(fl), anchorFR(fr), anchorRL(rl), anchorRR(rr) {}

    // For the reference list of the component that holds the record.
    void visit(engine::ReferenceVisitor& v) {
        v(anchorFL);
        v(anchorFR);
        v(anchorRL);
        v(anchorRR);
    }
};

} // namespace Assets::Source::GarageSystem::Components

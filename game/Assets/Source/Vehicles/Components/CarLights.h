#pragma once
// The light set of a car model. The player car switches the stop lights: their object is active
// exactly while the car brakes, which is what the renderer shows (and what tests read).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

namespace Assets::Source::Vehicles::Components {

class CarLights : public engine::Component {
    LW_COMPONENT(CarLights)

  public:
    engine::Handle<engine::GameObject> carStopLights;

    void visitReferences(engine::ReferenceVisitor& v) override { v(carStopLights); }

  protected:
    void awake() override {
        if (!carStopLights) engine::Log::error("Stop lights are null");
    }
};

} // namespace Assets::Source::Vehicles::Components

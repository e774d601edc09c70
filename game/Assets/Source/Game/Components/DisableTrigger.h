#pragma once
// A gate that sends traffic cars back to the pool: a collider tagged "TrafficCarTag" entering it
// raises onTouchDisable with the car's object (the traffic master puts the car back). Anything
// else passes unnoticed.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerListener.h"

namespace Assets::Source::Game::Components {

class DisableTrigger final : public Utilities::CustomMono, public engine::TriggerListener {
    LW_COMPONENT(DisableTrigger)

  public:
    static inline Utilities::Event<DisableTrigger, engine::GameObject*> onTouchDisable{
        "onTouchDisable", Utilities::NoListeners::Level::WARNING};

    void onTriggerEnter(engine::Collider* other) override;

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
};

} // namespace Assets::Source::Game::Components

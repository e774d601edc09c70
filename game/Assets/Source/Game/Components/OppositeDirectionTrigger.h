#pragma once
// The opposite lanes of a two-way road, on every road tile: whatever enters the trigger raises
// onEnter and whatever leaves it raises onExit (the opposite-lane tracker switches on them). On a
// one-way road it switches itself off before its first frame. It sits on layer 16, which the race
// scene keeps traffic (and the cars' close-pass zones) away from, so that only the player counts.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/physics/TriggerListener.h"

namespace Assets::Source::Game::Components {

class OppositeDirectionTrigger final : public Utilities::CustomMono, public engine::TriggerListener {
    LW_COMPONENT(OppositeDirectionTrigger)

  public:
    static constexpr int OPPOSITE_LANE_LAYER = 16;

    static inline Utilities::Event<OppositeDirectionTrigger> onEnter{"onEnter",
                                                                     Utilities::NoListeners::Level::WARNING};
    static inline Utilities::Event<OppositeDirectionTrigger> onExit{"onExit",
                                                                    Utilities::NoListeners::Level::WARNING};

    void onTriggerEnter(engine::Collider*) override { onEnter.raise(); }
    void onTriggerExit(engine::Collider*) override { onExit.raise(); }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
};

} // namespace Assets::Source::Game::Components

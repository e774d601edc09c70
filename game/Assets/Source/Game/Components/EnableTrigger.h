#pragma once
// A gate that reports traffic cars entering it through onTouchEnable (no argument). Nothing in the
// game listens, so each such contact logs that nobody did.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/physics/TriggerListener.h"

namespace Assets::Source::Game::Components {

class EnableTrigger final : public Utilities::CustomMono, public engine::TriggerListener {
    LW_COMPONENT(EnableTrigger)

  public:
    static inline Utilities::Event<EnableTrigger> onTouchEnable{"onTouchEnable",
                                                                Utilities::NoListeners::Level::WARNING};

    void onTriggerEnter(engine::Collider* other) override;

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
};

} // namespace Assets::Source::Game::Components

#pragma once
// The close-pass zone of a traffic car, on the car's overtake child: the player entering it scores
// a close overtake (onOvertakeTrigger, with the score the tunables give). A pass locks the zone for
// three seconds, so brushing along the same car counts once; each pass locks it anew.
//
// The zone sits on its own layer (14), which meets only the player's layer in the race scene, and
// carries its own rigid body, so its contacts reach this component alone, never the car's own
// contact handling on the car's root.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/physics/TriggerListener.h"

#include <cstdint>

namespace Assets::Source::Game::Components {

class OvertakeTrigger final : public Utilities::CustomMono, public engine::TriggerListener {
    LW_COMPONENT(OvertakeTrigger)

  public:
    static constexpr int OVERTAKE_LAYER = 14;
    static constexpr float LOCK_SECONDS = 3.0f;

    static inline Utilities::Event<OvertakeTrigger, int32_t> onOvertakeTrigger{
        "onOvertakeTrigger", Utilities::NoListeners::Level::WARNING};

    int32_t overtakeScore = 0;

    bool IsLocked() const { return _wasTriggered; }
    void onTriggerEnter(engine::Collider* other) override;

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
    void update() override;

  private:
    void sendScore() { onOvertakeTrigger.raise(overtakeScore); }

    bool _wasTriggered = false;
    float _delayTimer = LOCK_SECONDS;
};

} // namespace Assets::Source::Game::Components

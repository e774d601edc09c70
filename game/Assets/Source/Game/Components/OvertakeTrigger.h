#pragma once
// The close-pass zone of a traffic car, on the car's overtake child: a close overtake is a pass
// through it. The player entering the zone starts a pass; leaving it again completes it, which
// scores (onOvertakeTrigger, with the score the tunables give). A pass during which the player
// touches the car (a crash or a hit, told by the car through spoilPass) scores nothing: the zone
// reaches past the car's ends, so a rear-end or head-on contact enters it a frame before the
// contact. A scored pass, and a touch, lock the zone for three seconds, so brushing along the same
// car counts once; each locks it anew. A zone switched off during a pass (a knocked-out car
// blinking) drops it.
//
// The zone sits on its own layer (14), which meets only the player's layer in the race scene, and
// carries its own rigid body, so its contacts reach this component alone, never the car's own
// contact handling on the car's root.
#include "game/Assets/Source/Utilities/CustomMono.h"
#include "game/Assets/Source/Utilities/Event.h"

#include "engine/physics/TriggerListener.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Assets::Source::Game::Components {

class OvertakeTrigger final : public Utilities::CustomMono, public engine::TriggerListener {
    LW_COMPONENT(OvertakeTrigger)

  public:
    static constexpr int OVERTAKE_LAYER = 14;
    static constexpr float LOCK_SECONDS = 3.0f;

    static inline Utilities::Event<OvertakeTrigger, int32_t> onOvertakeTrigger{
        "onOvertakeTrigger", Utilities::NoListeners::Level::WARNING};
    // Where the passed car is when a pass scores (the zone's middle, in the world), raised just
    // before onOvertakeTrigger, so that the score can be shown beside it.
    static inline Utilities::Event<OvertakeTrigger, glm::vec3> onPassPlace{
        "onPassPlace", Utilities::NoListeners::Level::SILENT};

    int32_t overtakeScore = 0;

    bool IsLocked() const { return _wasTriggered; }
    // The player is in the zone on a pass that will score when it leaves.
    bool IsPassing() const { return _isPassing; }
    // The player touched the car: the pass under way scores nothing, and the zone locks.
    void spoilPass();
    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
    void update() override;
    void onDisable() override { _isPassing = false; }

  private:
    void sendScore() { onOvertakeTrigger.raise(overtakeScore); }
    void lock();

    bool _wasTriggered = false;
    bool _isPassing = false;
    float _delayTimer = LOCK_SECONDS;
};

} // namespace Assets::Source::Game::Components

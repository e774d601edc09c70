#pragma once
// The player's horn: it sounds for as long as the horn control is held (the on-screen horn button,
// or its key, H) and stops when it is let go. It is silent while the game is paused, and once the
// car has crashed or the race is over. The horn clip loops on the component's own audio source, at
// the effects volume of the settings (read every frame, so a change takes effect at once).
//
// The input record's isUsingHorn is a click's short pulse; a horn follows the button held instead.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/References.h"

namespace Laneweaver {

class CarHorn final : public engine::Component {
    LW_COMPONENT(CarHorn)

  public:
    engine::Handle<engine::AudioSource> hornSource;

    void visitReferences(engine::ReferenceVisitor& v) override { v(hornSource, "Horn source"); }
    bool IsSounding() const { return _sounding; }

  protected:
    void start() override { reportNullReferences(); }
    void update() override;
    void onDisable() override;

  private:
    bool wanted() const;

    bool _sounding = false;
};

} // namespace Laneweaver

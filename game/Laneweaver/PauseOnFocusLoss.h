#pragma once
// A race whose window loses the focus (the player switched away, a notification took it) opens its
// pause menu, so coming back finds the race paused and waiting for Resume rather than running on.
// A race that is over or already paused is left alone. The window's owner holds the clock while the
// focus is away; the pause menu is opened first, so its time scale of 0 is what comes back.
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <cstdint>

namespace Laneweaver {

// The race screen it pauses; a copy takes it and listens afresh.
struct PauseOnFocusLossSettings {
    engine::Handle<Assets::Source::UI::Master::UiRaceMaster> race;
};

class PauseOnFocusLoss : public engine::Component, public PauseOnFocusLossSettings {
    LW_COMPONENT(PauseOnFocusLoss)

  public:
    PauseOnFocusLoss() = default;
    PauseOnFocusLoss(const PauseOnFocusLoss& other)
        : engine::Component(other), PauseOnFocusLossSettings(other) {}

    void focusChanged(bool focused);

    void visitReferences(engine::ReferenceVisitor& v) override { v(race); }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    std::uint64_t _listener = 0;
};

} // namespace Laneweaver

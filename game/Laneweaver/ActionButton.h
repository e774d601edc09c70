#pragma once
// Desktop keys and pad controls for an on-screen button of the race screen: pressing one of the
// button's actions (PAUSE, CAMERA, ...) clicks it, as Enter clicks a focused button; a button with
// pointer handlers instead of a click (the wheelie button) is pressed while the action is held.
// It acts only while the button could be touched: active, interactable and not covered by a panel
// drawn over it. At most one action button acts in a frame, so a key that pauses does not also
// resume through the pause menu's button that its press has just shown.
#include "engine/core/Component.h"
#include "engine/input/Bindings.h"

#include <array>
#include <cstdint>

namespace Laneweaver {

class ActionButton final : public engine::Component {
    LW_COMPONENT(ActionButton)

  public:
    ActionButton() = default;
    explicit ActionButton(engine::Action action) { actions[0] = action; }
    ActionButton(engine::Action first, engine::Action second) : actions{first, second} {}

    // Up to two actions; COUNT marks an empty place.
    std::array<engine::Action, 2> actions{engine::Action::COUNT, engine::Action::COUNT};

    // Whether the player could touch the button now (nothing drawn over its centre).
    bool reachable() const;

  protected:
    void update() override;
    void onDisable() override;

  private:
    bool pressed() const;
    bool held() const;
    void pointer(bool down);

    bool _holding = false;
};

} // namespace Laneweaver

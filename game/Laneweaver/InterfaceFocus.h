#pragma once
// Keyboard and gamepad focus for the race screen. While driving, the arrows and the d-pad steer, so
// the interface's focus navigation is off; while a panel (pause menu, game over) is open it is on,
// and the panel's first control takes the focus, so arrows, Enter and Esc (d-pad, A and B) work
// it. Put one with DRIVING on the race screen and one with PANEL on each panel's object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Laneweaver {

class InterfaceFocus final : public engine::Component {
    LW_COMPONENT(InterfaceFocus)

  public:
    enum class KIND { DRIVING, PANEL };

    InterfaceFocus() = default;
    explicit InterfaceFocus(KIND k) : kind(k) {}

    KIND kind = KIND::PANEL;
    // The control a panel selects when it opens.
    engine::Handle<engine::GameObject> firstSelected;

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace Laneweaver

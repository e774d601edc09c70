#pragma once
// The garage's interface templates: the paint, wheel and upgrade slot buttons the panels copy, and
// the not-enough-cash pop-up the interface master spawns. Each is laid out at the canvas's
// reference size and carries its button's colours for the pointer (hover, pressed) and the focus.
#include "engine/core/GameObject.h"

namespace content::garage {

inline constexpr const char* PAINT_SLOT_BUTTON = "Ui_PaintSlotButton";
inline constexpr const char* WHEEL_SLOT_BUTTON = "Ui_WheelSlotButton";
inline constexpr const char* UPGRADE_BUTTON = "Ui_UpgradeButton";
inline constexpr const char* POP_UP_ADD_CASH = "Ui_PopUpAddCash";

// Builds the interface template named `name` into `root` (a rectangle template).
void buildInterfaceTemplate(engine::GameObject* root);

// The colours of a garage button: white, a light blue under the mouse and in the focus, darker
// pressed, greyed out when it cannot be pressed.
void setGarageColors(engine::GameObject* button);

} // namespace content::garage

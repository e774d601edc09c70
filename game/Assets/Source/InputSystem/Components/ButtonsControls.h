#pragma once
#include "game/Assets/Source/InputSystem/Components/BaseControlsContainer.h"

namespace Assets::Source::InputSystem::Components {

// The control set used with button steering: steering, gas, brake and horn.
class ButtonsControls : public BaseControlsContainer {
    LW_COMPONENT(ButtonsControls)
};

} // namespace Assets::Source::InputSystem::Components

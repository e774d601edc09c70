#pragma once
#include "game/Assets/Source/InputSystem/Components/BaseControlsContainer.h"

namespace Assets::Source::InputSystem::Components {

// The control set used with tilt steering: gas, brake and horn.
class AccelerometerControls : public BaseControlsContainer {
    LW_COMPONENT(AccelerometerControls)
};

} // namespace Assets::Source::InputSystem::Components

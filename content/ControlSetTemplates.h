#pragma once
// The two on-screen control sets of the race: tilt steering's (gas, brake, horn) and button
// steering's (steering left and right too). Each button carries the name of its desktop action.
// The positions are the layout on a 1280 × 720 screen, in pixels from its bottom-left corner, until
// the interface gives the buttons rectangle transforms: steering at the bottom left, gas and brake
// at the bottom right, the horn above them.
#include "engine/core/GameObject.h"

namespace content {

// Gives the control-set template `controls` ("Controls_Accelerometer" or "Controls_Buttons") its buttons.
void buildControlSetTemplate(engine::GameObject* controls);

} // namespace content

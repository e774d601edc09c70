#pragma once
// The two on-screen control sets of the race: tilt steering's (gas, brake, horn) and button
// steering's (steering left and right too). Each set is an interface object stretched over the race
// screen's controls panel; its buttons are round or pedal-shaped pictures at 70% opacity in the
// bottom corners (steering at the bottom left, gas and brake at the bottom right, the horn above
// the gas pedal), laid out on the 1280 x 720 reference screen. Each button carries the name of its
// desktop action, whose keys and pad controls hold it as a finger would.
#include "engine/core/GameObject.h"

namespace content {

// Gives the control-set template `controls` ("Controls_Accelerometer" or "Controls_Buttons") its buttons.
void buildControlSetTemplate(engine::GameObject* controls);

} // namespace content

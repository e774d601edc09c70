#pragma once
// The career panel of the race screen (shown instead of the dashboard in a career race) and the
// race's CareerMode, disabled until the scene master's career set-up enables it:
//   - the mission's number and objective at the top left;
//   - the countdown at the top centre, large, turning red and blinking from 00:10;
//   - under it, the progress panel of the mission's kind, which slides in when the mission
//     starts: a bar with the car's marker running to the finish flag (reach a destination), the
//     kilometres left (ride a distance) or the close overtakes left;
//   - the speed at the bottom centre;
//   - the objective banner, which drops in from the top edge 2 s after the start, stays 3.5 s and
//     goes back up: the mission, its objective and its reward.
#include "engine/core/GameObject.h"

class CareerMode;

namespace content::race_ui {

struct CareerScreen {
    engine::GameObject* panel = nullptr; // the scene master's carrerStats, inactive
    CareerMode* mode = nullptr;          // the scene master's carrerMode, disabled
};

CareerScreen buildCareerPanel(engine::GameObject* canvas);

} // namespace content::race_ui

#pragma once
// The race screen, as a scene file would hold it: a canvas "RaceCanvas" over the 3D view with
//   - the controls panel, where the input master places the on-screen control set of the player's
//     input mode (bottom corners);
//   - the dashboard: the total score at the top centre with distance and close overtakes beside it
//     and the high-speed and opposite-lane figures below (the opposite lane only on two-way
//     roads), speed and gear at the bottom centre;
//   - the pause button (top right; Esc, P or the pad's Start), the camera button under it (C, pad
//     Y) and the wheelie button above the steering (Space, pad X);
//   - the pause menu (resume, restart, garage, main menu) and the game-over panel, both shown over
//     a dimmed screen and worked with the pointer, arrows/Enter/Esc or the d-pad/A/B;
// with the race screen's UiRaceMaster on the canvas and the scene's ScenesMaster, whose operations
// the panels' controls call. Laid out on the 1280 x 720 reference screen; the canvas scaler keeps
// it whole at 4:3 and 21:9.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Assets::Source::UI::Components {
class GameOverPanel;
}
namespace Assets::Source::UI::Master {
class UiRaceMaster;
}

namespace content {

struct RaceScreen {
    engine::GameObject* canvas = nullptr;
    engine::Transform* controlsPanel = nullptr;
    Assets::Source::UI::Master::UiRaceMaster* master = nullptr;
    Assets::Source::UI::Components::GameOverPanel* gameOverPanel = nullptr;
};

// Builds the race screen for the main camera `camera` (the camera button moves it).
RaceScreen buildRaceInterface(engine::Transform* camera);

} // namespace content

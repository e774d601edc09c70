#pragma once
// The scene loader's loading screen as the game shows it, on the screen's object: a full-screen
// panel over everything (it hides the scene being left and the first frame of the next one) with
// two soft lights, the game's name, a green bar that follows the load (Laneweaver::LoadingWindow)
// and "Loading...". While it is up nothing is selected, so Enter or A does not press a button of
// the scene being left.
#include "game/Laneweaver/LoadingWindow.h"

#include "engine/packages/sceneloader/SceneLoader.h"

namespace content::windows {

// Builds the window on `screen`'s object (a root interface object).
Laneweaver::LoadingWindow* buildLoadingWindow(engine::sceneloader::LoadingScreen& screen);

} // namespace content::windows

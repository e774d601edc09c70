#pragma once
// The windows of the package stand-ins as the game shows them: the ad banner and cards
// (content/windows/AdWindow.h), the rating question (RatingWindow.h) and the loading screen
// (LoadingWindow.h). The packages in engine/packages hold the state and raise the events; the copy,
// the palette and the layout are the game's, built here, and the windows' behaviour is in
// game/Laneweaver. Each window has a canvas of its own above the game's interface.
namespace content::windows {

// The windows' canvases: the rating question over the game's interface, the ads over it, the
// loading screen over everything.
inline constexpr int RATING_SORTING_ORDER = 700;
inline constexpr int AD_SORTING_ORDER = 900;
inline constexpr int LOADING_SORTING_ORDER = 1000;

// Gives the current runtime's ad service and scene loader the game's windows. The game does it at
// start; the scene builders do it too, for a runtime that did not (a test's). Needs a runtime.
void installWindows();

} // namespace content::windows

#pragma once
// The game's scenes: builders that place the components of each scene and wire their references.
#include <string>

namespace content {

// Registers every scene builder with the engine's scene manager (once per process is enough).
void registerScenes();
// The scene a run starts in when no --scene is given: the menu's loading screen.
std::string firstScene();

} // namespace content

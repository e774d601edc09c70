#pragma once
// Opens a web page of the game (a store page, the privacy terms) in the player's browser. When it
// cannot be opened (a refused address, no xdg-open, no browser behind it) the scene's LinkNotice
// says so on the screen for a few seconds; the reason is in the log (engine::Application::openURL
// logs it, and the opener's own output).
#include <string>

namespace Laneweaver {

void openWebPage(const std::string& url);

} // namespace Laneweaver

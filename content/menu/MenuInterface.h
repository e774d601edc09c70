#pragma once
// The main menu's interface, laid out at the canvas's reference size (1280 x 720) and anchored to
// the screen's edges so it holds at 16:9, 4:3 and 21:9: the panel on the left (the best score with
// rich text, "Play", "Garage", "Settings", "Quit"), the cash with the coin and its ring at the top
// right, a line of keyboard and pad help at the bottom, the veil that lifts as the menu opens, and
// the windows over it: the settings (with the language and the keys), the first start's privacy
// terms, and "Quit the game?". The top-left corner stays free for the ad banner.
#include "content/menu/Showroom.h"

#include "game/Laneweaver/MenuPanel.h"

namespace content::menu {

// Builds the canvas and wires the panel's buttons to a MenuPanel, which it returns.
Laneweaver::MenuPanel* buildMenuInterface(const ShowroomParts& showroom);

} // namespace content::menu

#pragma once
// The title menu's interface, laid out at the canvas's reference size (1280 x 720) and anchored to
// the screen's edges so it holds at 16:9, 4:3 and 21:9: the panel on the left (the best score with
// rich text, "Drive", the road kind, the world, "Quit"), the cash with the coin and its ring at the
// top right, and a line of keyboard and pad help at the bottom. The top-left corner stays free for
// the ad banner.
#include "content/menu/Showroom.h"

#include "game/Laneweaver/MenuPanel.h"

namespace content::menu {

// Builds the canvas and wires the panel's buttons to a MenuPanel, which it returns.
Laneweaver::MenuPanel* buildMenuInterface(const ShowroomParts& showroom);

} // namespace content::menu

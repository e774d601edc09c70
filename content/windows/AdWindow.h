#pragma once
// The ad stand-in's window as the game shows it ("AdWindow", kept across scene loads, its canvas
// over the game's interface; Laneweaver::AdWindow shows the service's state in it):
// - the banner: a slim house-ad strip in the top-left corner (the one corner the menus and the race
//   screen leave free) with the coin, the game's name and a line about it;
// - the card: the tag "Advertisement" on a panel in the middle of a dimmed screen, the house ad of
//   an interstitial (the coin, the game's name, a line, the bar of the time left) or the rewarded
//   video (a dark screen with a play symbol, its progress in yellow and "Reward in N s"), and
//   "Close", which Esc or B presses too.
#include "game/Laneweaver/AdWindow.h"

namespace content::windows {

inline constexpr const char* AD_WINDOW_NAME = "AdWindow";

// Makes the window (its banner and card inactive) in the kept objects.
Laneweaver::AdWindow* buildAdWindow();

} // namespace content::windows

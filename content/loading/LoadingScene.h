#pragma once
// The three loading scenes, "loadingMenu", "loadingGarage" and "loadingRace": the screen of the
// world that comes (its sky from zenith to horizon, its skyline against it, its ground), the game's
// name, what loads, one short tip about play (a different one each time in a run), and the spinner;
// the Loading component keeps it up for at least four seconds while the next scene loads. Like
// every scene it holds a data master, so the save files are read at the start of a run's first
// scene and written when each scene ends.
//
// "loadingMenu" is also the game's first scene: the first time in a run it holds the Starter, which
// stays for the whole run and starts the ad service.
namespace content {

void buildLoadingMenu();
void buildLoadingGarage();
void buildLoadingRace();

} // namespace content

#pragma once
// The title menu ("menu"), the first scene a player meets: the data master, the showroom with the
// player's car on its turntable under the chosen world's sky (content/menu/Showroom.h), the menu's
// panel (content/menu/MenuInterface.h) and the menu music with the interface sounds, which come in
// once their clips are made (game/Laneweaver/MenuMusic.h).
namespace content {

void buildMenu();
// The title menu's and the garage's sound: the interface sounds and the menu music, which comes in
// once its clips are made (and then the race's sounds are made too).
void addMenuSceneAudio();

} // namespace content

#pragma once
// The scenes' music players and interface sound object, and the making of the clips they play.
//
// Each builder first makes sure the game's clips are defined in the clip library and starts making
// the clips of its scene on a worker thread, the short sounds first and then the scene's music, so
// they are ready by the scene's first frames (the music player's start waits for the track it
// draws). Clips of other scenes are not made: each track costs memory and about half a second.
#include "engine/core/GameObject.h"

namespace content {

// Defines the game's clips (unless they are) and starts making the ones a scene plays: for the race
// the car's sounds and the race music, otherwise the interface sounds and the menu music.
void prepareSceneSounds(bool race);

// The race scene's music: an "AudioPlayer" object playing the race list.
engine::GameObject* addRaceAudio();
// The menu and garage scenes' music (the menu list) and their interface sound object
// ("AudioObject": button click, purchase, upgrade).
engine::GameObject* addMenuAudio();

} // namespace content

#pragma once
// The scenes' music players and interface sound object, and the making of the game's clips.
//
// Each builder first makes sure the game's clips are defined in the clip library and starts making
// the ones the audio asset names on worker threads: the car's sounds and this scene's music first,
// so they are ready by the scene's first frames, then the rest. Faults of the audio asset (an empty
// list, a clip name the game does not make) are logged once per scene built.
#include "engine/core/GameObject.h"

namespace content {

// Defines the game's clips (unless they are) and starts making those of the audio asset: the car's
// sounds and the race's (or the menu's) music ahead of the rest.
void prepareSceneSounds(bool raceMusicFirst);

// The race scene's music: an "AudioPlayer" object playing the race list.
engine::GameObject* addRaceAudio();
// The menu and garage scenes' music (the menu list) and their interface sound object
// ("AudioObject": button click, purchase, upgrade).
engine::GameObject* addMenuAudio();

} // namespace content

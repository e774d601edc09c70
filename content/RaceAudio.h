#pragma once
// The scenes' music players and interface sound object, and the making of the clips they play.
//
// Each builder first makes sure the game's clips are defined in the clip library and starts making
// the short clips of its scene on a worker thread, so they are ready by the scene's first frames.
// The music is never waited for: the player's source makes the track it draws on a worker and it
// comes in once made. Clips of other scenes are not made, and only the tracks played are.
#include "engine/core/GameObject.h"

namespace content {

// Whether the run's sound is heard or recorded: false when the audio service has no device (a
// headless run without --audio-out), and then no clip is made.
bool soundIsHeard();

// Defines the game's clips (unless they are) and, when the sound is heard, starts making the short
// ones a scene plays: for the race the car's sounds, otherwise the interface sounds. The music is
// made by its player, one track when it starts playing it.
void prepareSceneSounds(bool race);

// The race scene's music: an "AudioPlayer" object playing the race list.
engine::GameObject* addRaceAudio();
// The menu and garage scenes' music (the menu list) and their interface sound object
// ("AudioObject": button click, purchase, upgrade).
engine::GameObject* addMenuAudio();

} // namespace content

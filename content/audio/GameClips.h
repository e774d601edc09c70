#pragma once
// Every sound clip of the game, by the names the audio asset and the scenes use, defined in the
// engine's ClipLibrary with the synthesiser that makes it. Nothing is made when they are defined:
// a clip is made the first time a source is given it, or ahead of time by prepareGameClips().
#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"

#include <string>
#include <vector>

namespace content::audio {

// Clips the scenes use that the audio asset does not list.
inline constexpr const char* passWhooshClip = "car_pass_whoosh";
inline constexpr const char* hornClip = "car_horn_loop";

// Defines (again) every clip of the game in the ClipLibrary.
void defineGameClips();
// The names, in the order prepareGameClips makes them: effects and interface sounds, then music.
std::vector<std::string> gameClipNames();

// Checks the audio container against the defined clips and logs one error per fault: a music list
// that is empty (that music stays silent) or a clip name the game does not make (that sound stays
// silent). Then starts making the container's clips on a worker thread, the short ones first, so
// they are ready before they are played. Returns the number of faults.
int prepareGameClips(const Assets::Source::DataControl::AudioData::AudioDataContainer& audio);

} // namespace content::audio

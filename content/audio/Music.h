#pragma once
// The game's music: loops of 60 to 120 seconds at 110 to 140 beats per minute, composed from a style
// (Score.h) and rendered in stereo at about -18 dBFS RMS, peaks under -1 dBFS. Each loop is
// seamless: notes and echoes that ring past the end sound again at the start, as they would when
// the loop plays again.
#include "content/audio/Score.h"
#include "engine/audio/AudioClip.h"

#include <vector>

namespace content::audio {

inline constexpr double musicRmsDb = -18.0;
inline constexpr double musicCeilingDb = -1.0;

engine::ClipSamples renderTrack(const TrackStyle& style);

// The menu tracks (calm) and the race tracks (driving), named as the audio asset names them.
const std::vector<TrackStyle>& menuTracks();
const std::vector<TrackStyle>& raceTracks();

} // namespace content::audio

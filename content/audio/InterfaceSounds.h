#pragma once
// The garage interface's sounds: a short soft click for buttons (peaking at -12 dBFS), and brighter
// purchase and upgrade sounds (peaking at -6 dBFS).
#include "engine/audio/AudioClip.h"

namespace content::audio {

engine::ClipSamples buttonClick();
// A till's "ka-ching": a clack and two bell notes with coin shimmer.
engine::ClipSamples purchase();
// A quick rising arpeggio with a sparkle.
engine::ClipSamples upgrade();

} // namespace content::audio

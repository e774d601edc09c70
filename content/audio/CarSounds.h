#pragma once
// The car's sounds, made from scratch: the engine loop, gear shift, tyre skid loop, three crashes,
// a lighter hit, the whoosh of a close pass and a horn loop. Each is a pure function of nothing.
//
// Levels (at source volume 1): the engine loop sits at -21 dBFS RMS, under the music; the crashes and
// the hit peak at -3 dBFS, the pass at -4, the gear shift (played at twice the effects volume) at
// -6; the skid and horn loops sit at -16 and -15 dBFS RMS with peaks under -4.
#include "engine/audio/AudioClip.h"

namespace content::audio {

// The engine loop fires at this rate at pitch 1 (3000 rpm of a four-cylinder: 50 revolutions per
// second × 4 cylinders / 2), so the game's pitches 0.5 … 2.5 span 1500 … 7500 rpm.
inline constexpr double engineFiringHz = 100.0;
inline constexpr double engineLoopSeconds = 2.0;
inline constexpr double skidLoopSeconds = 2.0;
inline constexpr double hornLoopSeconds = 0.5;

engine::ClipSamples engineLoop();
engine::ClipSamples gearShift();
engine::ClipSamples skidLoop();
// Heavy: a noise burst, a low thump and breaking glass.
engine::ClipSamples crashHeavy();
// Mostly glass: a smaller thump and a long shatter.
engine::ClipSamples crashGlass();
// Metal: crunching panels and a scrape, then clanks.
engine::ClipSamples crashMetal();
engine::ClipSamples hit();
engine::ClipSamples passWhoosh();
engine::ClipSamples hornLoop();

} // namespace content::audio

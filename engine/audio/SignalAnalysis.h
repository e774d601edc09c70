#pragma once
// Measurements of sampled sound, for the level checks of the clips, the tests and the clip tool:
// levels in dBFS, the strength of a tone, the main pitch, and how cleanly a loop joins.
// Full scale is 1.0 (16-bit samples count 32767 as 1).
#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine::signal {

// Samples as floats in [-1, 1], all channels still interleaved.
std::vector<float> toFloats(std::span<const std::int16_t> samples);
// One channel of interleaved samples; channel `channels` (one past the last) gives their average.
std::vector<float> channel(std::span<const float> interleaved, int channels, int index);
std::vector<float> mono(const AudioClip& clip);

float peak(std::span<const float> samples);
float rms(std::span<const float> samples);
// 20·log10(value), with silence at -200 dB.
float decibels(float amplitude);

struct Levels {
    float peakDb = -200.0f;
    float rmsDb = -200.0f;
    std::size_t clipped = 0; // samples at or beyond full scale
};
Levels levels(std::span<const float> samples);
Levels levels(const AudioClip& clip);

// Amplitude of the sine at `hz` in the samples (Goertzel over the whole span, Hann window): a
// full-scale sine gives about 1.
double toneAmplitude(std::span<const float> samples, int rate, double hz);
// The strongest repeating period between 1/maxHz and 1/minHz, as a frequency (normalised
// autocorrelation); 0 when nothing repeats.
double fundamental(std::span<const float> samples, int rate, double minHz, double maxHz);

// How much the step from the last sample back to the first stands out against the clip's own
// sample-to-sample steps: |x[0] - x[n-1]| divided by the 99.9th percentile of |x[i+1] - x[i]|
// (so 1 or less joins like any other pair of neighbours). For several channels the worst one.
double loopJoinRatio(std::span<const float> interleaved, int channels);

} // namespace engine::signal

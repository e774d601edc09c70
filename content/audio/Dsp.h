#pragma once
// The building blocks of the game's sound synthesis: a seeded noise source, oscillators without
// aliasing, filters, envelopes, and the finishing steps every clip goes through (level, loop join,
// conversion to 16-bit samples). Everything here is deterministic: the same settings give the same
// samples on every run and build.
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace content::audio {

inline constexpr int rate = 44100;
inline constexpr double twoPi = 2.0 * std::numbers::pi;

// Samples in `seconds` at the clip rate, rounded.
inline std::size_t samplesFor(double seconds) {
    return std::size_t(std::llround(seconds * rate));
}
inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}
inline double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A small, fast generator (xorshift with a splitmix seed): uniform values and white noise.
class Rng {
  public:
    explicit Rng(std::uint64_t seed);
    std::uint32_t next();
    // In [0, 1).
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // In [lo, hi).
    int integer(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % std::uint32_t(hi - lo)); }
    bool chance(double p) { return uniform() < p; }
    // White noise in [-1, 1).
    float noise() { return float(uniform() * 2.0 - 1.0); }

  private:
    std::uint64_t _state;
};

// A band-limited sawtooth and square (polyBLEP), phase in cycles.
class Oscillator {
  public:
    explicit Oscillator(double phase = 0.0) : _phase(phase) {}
    float saw(double hz);
    float square(double hz, double width = 0.5);
    float sine(double hz);
    float triangle(double hz);
    double phase() const { return _phase; }

  private:
    double advance(double hz);
    double _phase;
};

// Second-order filters (the usual cookbook forms); set() may be called per sample to sweep them.
class Biquad {
  public:
    enum class KIND { LOW_PASS, HIGH_PASS, BAND_PASS, PEAK };
    void set(KIND kind, double hz, double q, double gainDb = 0.0);
    float process(float x);
    void reset() { _x1 = _x2 = _y1 = _y2 = 0.0; }

  private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// A state-variable low-pass whose cutoff may change every sample without clicks.
class SweepLowPass {
  public:
    float process(float x, double hz, double resonance = 0.2);

  private:
    double _low = 0, _band = 0;
};

class OnePole {
  public:
    // Low-pass at `hz`; highPass() gives the input minus it.
    void set(double hz) { _a = std::exp(-twoPi * hz / rate); }
    float lowPass(float x) {
        _y = float((1.0 - _a) * x + _a * _y);
        return _y;
    }
    float highPass(float x) { return x - lowPass(x); }

  private:
    double _a = 0;
    float _y = 0;
};

// Exponential decay to 1/1000 (-60 dB) over `seconds`.
inline float decay(double t, double seconds) {
    return t < 0.0 ? 0.0f : float(std::exp(-6.907755 * t / seconds));
}
// Attack-decay-sustain-release level at `t` for a note held `held` seconds.
float adsr(double t, double held, double attack, double decaySeconds, double sustain, double release);

// ---- finishing ----
// Scales so the highest peak sits at `db` dBFS.
void normalizePeak(std::span<float> samples, double db);
// Scales so the RMS sits at `db` dBFS.
void normalizeRms(std::span<float> samples, double db);
// Bends peaks above `thresholdDb` smoothly toward `ceilingDb`, which they never pass.
void softLimit(std::span<float> samples, double thresholdDb, double ceilingDb = -1.0);
// Fades the first and last `seconds` (linear), so a one-shot starts and ends at rest.
void fadeEdges(std::span<float> samples, int channels, double inSeconds, double outSeconds);
// Makes a loop of `frames` frames out of `frames + overlap` frames: the overlap past the end is
// cross-faded (equal power) into the beginning, so the end runs into the start without a step.
std::vector<float> closeLoop(std::span<const float> samples, int channels, std::size_t frames,
                             std::size_t overlap);

engine::ClipSamples toClip(std::span<const float> samples, int channels);

} // namespace content::audio

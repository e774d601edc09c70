/*
 * Supplies the sample-level tools that the sound makers build on: repeatable noise, oscillators,
 * filters, an envelope, and whole-buffer level, fade and loop steps. Generators and filters
 * produce one sample per call and carry state to the next, so each voice or band needs its own
 * object, fed in time order. The buffer functions hold no state; levels, limits and fades are
 * applied in place. Set the loudness before soft limiting, because a later gain would move the
 * ceiling, and convert with toClip last.
 */
#include "content/audio/Dsp.h"

#include <algorithm>

namespace content::audio {

Rng::Rng(std::uint64_t seed) {
    // splitmix64, so neighbouring seeds give unrelated sequences; never zero.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The low bit is forced on because the xorshift in next() would stay at zero for ever from a
    // zero state.
    _state = (z ^ (z >> 31)) | 1u;
}

std::uint32_t Rng::next() {
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    return std::uint32_t(_state >> 32);
}

namespace {

// The polyBLEP correction around a discontinuity at phase 0, for a step of `dt` cycles per sample.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

// Returns the phase before the step, and wraps the stored one into [0, 1).
double Oscillator::advance(double hz) {
    const double p = _phase;
    _phase += hz / rate;
    _phase -= std::floor(_phase);
    return p;
}

float Oscillator::saw(double hz) {
    const double dt = hz / rate;
    const double p = advance(hz);
    // The saw falls at the wrap, so the correction for a rise is subtracted.
    return float(2.0 * p - 1.0 - blep(p, dt));
}

float Oscillator::square(double hz, double width) {
    const double dt = hz / rate;
    const double p = advance(hz);
    double v = p < width ? 1.0 : -1.0;
    v += blep(p, dt);
    // Phase measured from the falling edge: with width 0.4 and p 0.1, -0.3 wraps to 0.7.
    double q = p - width;
    q -= std::floor(q);
    v -= blep(q, dt);
    return float(v);
}

float Oscillator::sine(double hz) {
    return float(std::sin(twoPi * advance(hz)));
}

// Has corners but no jumps, so it goes without the blep correction.
float Oscillator::triangle(double hz) {
    const double p = advance(hz);
    return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// Replaces only the coefficients and keeps the sample history, so a sweep may call it before every
// sample. q must not be zero.
void Biquad::set(KIND kind, double hz, double q, double gainDb) {
    hz = std::clamp(hz, 10.0, rate * 0.45);
    const double w = twoPi * hz / rate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
    case KIND::LOW_PASS:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case KIND::HIGH_PASS:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case KIND::BAND_PASS: // peak gain 1
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case KIND::PEAK: {
        // Divides by 40, not 20, because the gain at the centre is a squared: 9 dB gives a = 1.679
        // and a gain of 2.818.
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
    }
    }
    _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0, _a1 = a1 / a0, _a2 = a2 / a0;
}

float Biquad::process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values must shift before the newer ones are overwritten.
    _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
    return float(y);
}

float SweepLowPass::process(float x, double hz, double resonance) {
    // Chamberlin form, run twice per sample so high cutoffs stay stable. f = 2 sin(x) for the doubled
    // rate, by its series (x stays under 0.32, where three terms are exact to 1e-4).
    const double w = std::numbers::pi * std::clamp(hz, 20.0, rate * 0.2) / (2.0 * rate);
    const double f = 2.0 * (w - w * w * w / 6.0 + w * w * w * w * w / 120.0);
    // Resonance 0 gives damping 2; the clamp at 0.95 leaves 0.1, so the damping never reaches
    // zero.
    const double damping = 2.0 * (1.0 - std::clamp(resonance, 0.0, 0.95));
    for (int i = 0; i < 2; ++i) {
        const double high = x - _low - damping * _band;
        _band += f * high;
        _low += f * _band;
    }
    return float(_low);
}

float adsr(double t, double held, double attack, double decaySeconds, double sustain, double release) {
    if (t < 0.0) return 0.0f;
    auto level = [&](double at) {
        if (at < attack) return at / attack;
        const double d = (at - attack) / decaySeconds;
        // After decaySeconds about 1.8% of the way down to sustain is still left.
        return sustain + (1.0 - sustain) * std::exp(-4.0 * d);
    };
    if (t < held) return float(level(t));
    // The release starts from the level reached at `held`, even in mid-attack, so there is no
    // step. With held 0.04, attack 0.01, decay 0.03, sustain 0.5 and release 0.12, t = 0.1 gives r
    // = 0.5 and 0.509 × 0.25 = 0.127.
    const double r = (t - held) / release;
    return r >= 1.0 ? 0.0f : float(level(held) * (1.0 - r) * (1.0 - r));
}

void normalizePeak(std::span<float> samples, double db) {
    float p = 0.0f;
    for (float v : samples)
        p = std::max(p, std::fabs(v));
    // Silence has no peak to scale by and stays as it is.
    if (p <= 0.0f) return;
    const float g = float(dbToGain(db) / p);
    for (float& v : samples)
        v *= g;
}

void normalizeRms(std::span<float> samples, double db) {
    double sum = 0.0;
    for (float v : samples)
        sum += double(v) * v;
    if (samples.empty() || sum <= 0.0) return;
    const float g = float(dbToGain(db) / std::sqrt(sum / double(samples.size())));
    for (float& v : samples)
        v *= g;
}

void softLimit(std::span<float> samples, double thresholdDb, double ceilingDb) {
    const float t = float(dbToGain(thresholdDb));
    const float room = float(dbToGain(ceilingDb)) - t;
    if (room <= 0.0f) return;
    for (float& v : samples) {
        const float a = std::fabs(v);
        if (a <= t) continue;
        // The curve leaves the threshold at slope 1, so there is no kink, and flattens towards the
        // ceiling. With t 0.5 and room 0.4, an input of 0.9 becomes about 0.805.
        const float bent = t + room * std::tanh((a - t) / room);
        v = std::copysign(bent, v);
    }
}

void fadeEdges(std::span<float> samples, int channels, double inSeconds, double outSeconds) {
    const std::size_t frames = samples.size() / std::size_t(channels);
    // A fade longer than the buffer is cut to its length; a zero-length one skips its loop and so
    // never divides by zero.
    const std::size_t in = std::min(frames, samplesFor(inSeconds)),
                      out = std::min(frames, samplesFor(outSeconds));
    for (std::size_t f = 0; f < in; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * std::size_t(channels) + std::size_t(c)] *= float(f) / float(in);
    for (std::size_t f = 0; f < out; ++f)
        for (int c = 0; c < channels; ++c)
            samples[(frames - 1 - f) * std::size_t(channels) + std::size_t(c)] *= float(f) / float(out);
}

// Blends what follows the loop's end into its start, so the wrap continues the original signal.
// `samples` must hold at least `frames` frames, or the copy and the subtraction below go out of
// range.
std::vector<float> closeLoop(std::span<const float> samples, int channels, std::size_t frames,
                             std::size_t overlap) {
    const std::size_t ch = std::size_t(channels);
    std::vector<float> out(samples.begin(), samples.begin() + std::ptrdiff_t(frames * ch));
    overlap = std::min(overlap, samples.size() / ch - frames);
    for (std::size_t f = 0; f < overlap; ++f) {
        const double x = (double(f) + 0.5) / double(overlap);
        // Sine and cosine keep the summed power constant for unrelated signals such as noise;
        // halfway, both are 0.707.
        const float fadeIn = float(std::sin(x * std::numbers::pi / 2.0));
        const float fadeOut = float(std::cos(x * std::numbers::pi / 2.0));
        for (std::size_t c = 0; c < ch; ++c)
            out[f * ch + c] = out[f * ch + c] * fadeIn + samples[(frames + f) * ch + c] * fadeOut;
    }
    return out;
}

engine::ClipSamples toClip(std::span<const float> samples, int channels) {
    engine::ClipSamples clip;
    clip.channels = channels;
    clip.frequency = rate;
    clip.samples.resize(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        clip.samples[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return clip;
}

} // namespace content::audio

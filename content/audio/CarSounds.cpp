#include "content/audio/CarSounds.h"

#include "content/audio/Dsp.h"

#include <algorithm>
#include <array>

namespace content::audio {
namespace {

// Runs `filter` over the loop as if it had already been playing: first over its last `warm`
// samples, then over the whole loop, so the filter's state at the start is the one it has at the
// end and the filtered loop still joins seamlessly.
template <class F> std::vector<float> filterLoop(std::span<const float> loop, std::size_t warm, F&& filter) {
    const std::size_t n = loop.size();
    warm = std::min(warm, n);
    for (std::size_t i = n - warm; i < n; ++i)
        (void)filter(loop[i]);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = filter(loop[i]);
    return out;
}

} // namespace

engine::ClipSamples engineLoop() {
    const std::size_t period = std::size_t(rate / engineFiringHz); // 441 samples
    const std::size_t cycles = std::size_t(engineLoopSeconds * engineFiringHz);
    const std::size_t n = period * cycles;
    Rng rng(0xE4617E);

    // Excitation: one pressure pulse per firing. Each firing is a little louder or softer and a few
    // samples early or late (no two combustions are alike); the four cylinders differ slightly,
    // which gives the low "lope" under the firing tone.
    const std::array<double, 4> cylinder{1.05, 0.96, 1.02, 0.97};
    std::vector<float> excitation(n, 0.0f);
    std::vector<float> rasp(n, 0.0f);
    const std::size_t pulse = 90; // a 0.8 ms push, then a softer pull back
    for (std::size_t k = 0; k < cycles; ++k) {
        const double gain = cylinder[k % 4] * (1.0 + 0.08 * (rng.uniform() * 2.0 - 1.0));
        const std::size_t start = k * period + std::size_t(rng.integer(0, 5));
        for (std::size_t i = 0; i < pulse; ++i) {
            const double x = double(i) / double(pulse);
            const double shape = x < 0.4 ? std::sin(std::numbers::pi * x / 0.4)
                                         : -0.45 * std::sin(std::numbers::pi * (x - 0.4) / 0.6);
            excitation[(start + i) % n] += float(gain * shape);
        }
        // Exhaust rasp: a burst of noise after each firing, dying within the cycle.
        for (std::size_t i = 0; i < period; ++i)
            rasp[(start + i) % n] += float(gain * rng.noise() * std::exp(-double(i) / 60.0));
    }

    // The body and exhaust of the car: resonances that turn the pulses into a growl.
    struct Band {
        Biquad::KIND kind;
        double hz, q, gain;
    };
    const std::array<Band, 4> bands{{{Biquad::KIND::LOW_PASS, 260.0, 0.9, 1.0},
                                     {Biquad::KIND::BAND_PASS, 520.0, 2.5, 0.7},
                                     {Biquad::KIND::BAND_PASS, 1150.0, 3.5, 0.55},
                                     {Biquad::KIND::BAND_PASS, 2700.0, 3.0, 0.3}}};
    std::vector<float> tone(n, 0.0f);
    for (const Band& b : bands) {
        Biquad f;
        f.set(b.kind, b.hz, b.q);
        const std::vector<float> part =
            filterLoop(excitation, samplesFor(0.3), [&](float x) { return f.process(x); });
        for (std::size_t i = 0; i < n; ++i)
            tone[i] += float(b.gain) * part[i];
    }
    Biquad raspBand;
    raspBand.set(Biquad::KIND::BAND_PASS, 1800.0, 0.8);
    const std::vector<float> hiss =
        filterLoop(rasp, samplesFor(0.3), [&](float x) { return raspBand.process(x); });

    // Half-open throttle: the top is rolled off, and no DC is left.
    Biquad top, dc;
    top.set(Biquad::KIND::LOW_PASS, 4500.0, 0.7);
    dc.set(Biquad::KIND::HIGH_PASS, 30.0, 0.7);
    std::vector<float> mix(n);
    for (std::size_t i = 0; i < n; ++i)
        mix[i] = tone[i] + 0.2f * hiss[i];
    std::vector<float> out =
        filterLoop(mix, samplesFor(0.3), [&](float x) { return dc.process(top.process(x)); });
    normalizeRms(out, -21.0);
    softLimit(out, -4.0);
    return toClip(out, 1);
}

engine::ClipSamples gearShift() {
    const std::size_t n = samplesFor(0.25);
    std::vector<float> out(n, 0.0f);
    Rng rng(0x6EA5);
    // Two clacks: the lever leaving one gear and, a moment later, the harder one entering the next.
    const std::array<std::pair<double, double>, 2> clacks{{{0.0, 0.55}, {0.07, 1.0}}};
    for (const auto& [at, gain] : clacks) {
        Biquad crack;
        crack.set(Biquad::KIND::HIGH_PASS, 1500.0, 0.7);
        const std::size_t start = samplesFor(at);
        for (std::size_t i = start; i < n; ++i) {
            const double t = double(i - start) / rate;
            const float burst = t < 0.003 ? rng.noise() : 0.0f;
            const double metal = 0.5 * std::sin(twoPi * 1900.0 * t) * decay(t, 0.05) +
                                 0.3 * std::sin(twoPi * 3170.0 * t) * decay(t, 0.035);
            const double thunk = std::sin(twoPi * (95.0 * t + 40.0 * t * t)) * decay(t, 0.09);
            out[i] += float(gain * (0.8 * crack.process(burst) + metal + 0.9 * thunk));
        }
    }
    // A breath of air from the linkage.
    Biquad air;
    air.set(Biquad::KIND::BAND_PASS, 4200.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        out[i] += float(0.25 * air.process(rng.noise()) * adsr(t, 0.04, 0.01, 0.03, 0.5, 0.12));
    }
    fadeEdges(out, 1, 0.0005, 0.02);
    // Played at twice the effects volume over the engine: a click, not a bang.
    normalizePeak(out, -6.0);
    return toClip(out, 1);
}

engine::ClipSamples skidLoop() {
    const std::size_t n = samplesFor(skidLoopSeconds);
    const std::size_t overlap = samplesFor(0.25);
    Rng rng(0x5C1D);
    // A squeal: a few tones that wander in pitch and flutter in strength. Every frequency makes a
    // whole number of cycles in the loop, so the tones themselves join without a step.
    struct Partial {
        double hz, level, wobbleHz, wobbleDepth, flutterHz;
    };
    const std::array<Partial, 4> partials{{{860.0, 1.0, 3.5, 9.0, 7.0},
                                           {1290.0, 0.45, 5.0, 6.0, 11.0},
                                           {1725.0, 0.25, 2.5, 12.0, 6.5},
                                           {2580.0, 0.12, 4.0, 8.0, 9.5}}};
    std::vector<float> tone(n, 0.0f);
    for (const Partial& p : partials) {
        const double phase = rng.uniform() * twoPi, wobblePhase = rng.uniform() * twoPi;
        const double flutterPhase = rng.uniform() * twoPi;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            const double pm = p.wobbleDepth * std::sin(twoPi * p.wobbleHz * t + wobblePhase);
            const double flutter = 0.75 + 0.25 * std::sin(twoPi * p.flutterHz * t + flutterPhase);
            tone[i] += float(p.level * flutter * std::sin(twoPi * p.hz * t + phase + pm));
        }
    }
    // Rubber noise under the squeal, cross-faded round the loop point.
    std::vector<float> noise(n + overlap);
    Biquad band;
    band.set(Biquad::KIND::BAND_PASS, 2400.0, 1.2);
    for (float& v : noise)
        v = band.process(rng.noise());
    const std::vector<float> noiseLoop = closeLoop(noise, 1, n, overlap);
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = tone[i] + 0.9f * noiseLoop[i];
    // Played at twice the effects volume whenever the car slides, so at the music's level rather
    // than over it.
    normalizeRms(out, -24.0);
    softLimit(out, -4.0);
    return toClip(out, 1);
}

engine::ClipSamples passWhoosh() {
    const double length = 1.0;
    const std::size_t n = samplesFor(length);
    std::vector<float> out(n, 0.0f);
    Rng rng(0x7005);
    Biquad band, rumble;
    SweepLowPass engineTone;
    Oscillator passing;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        // The air rises to the moment the car is alongside (0.4 s), then falls away.
        const double x = t / length;
        const double envelope = x < 0.4 ? std::pow(x / 0.4, 2.0) : std::pow(1.0 - (x - 0.4) / 0.6, 1.6);
        const double centre =
            450.0 + 2300.0 * std::pow(std::sin(std::numbers::pi * std::min(1.0, x / 0.8)), 2.0);
        band.set(Biquad::KIND::BAND_PASS, centre, 1.4);
        rumble.set(Biquad::KIND::LOW_PASS, 220.0, 0.7);
        const float air = band.process(rng.noise());
        const float low = rumble.process(rng.noise());
        // The other car's engine, its pitch dropping as it goes by.
        const double doppler = 1.15 - 0.3 / (1.0 + std::exp(-(x - 0.4) * 14.0));
        const float hum = engineTone.process(passing.saw(150.0 * doppler), 700.0);
        out[i] = float(envelope * (air + 0.8 * low + 0.35 * hum));
    }
    fadeEdges(out, 1, 0.01, 0.05);
    normalizePeak(out, -4.0);
    return toClip(out, 1);
}

engine::ClipSamples hornLoop() {
    const std::size_t n = samplesFor(hornLoopSeconds);
    // Two horns a major third apart; 420 and 526 Hz make 210 and 263 whole cycles in the loop.
    Oscillator low, high;
    std::vector<float> raw(n);
    for (std::size_t i = 0; i < n; ++i)
        raw[i] = 0.6f * low.square(420.0, 0.4) + 0.5f * high.square(526.0, 0.4);
    Biquad body, top;
    body.set(Biquad::KIND::PEAK, 1800.0, 2.0, 9.0);
    top.set(Biquad::KIND::LOW_PASS, 3800.0, 0.7);
    std::vector<float> out = filterLoop(raw, n, [&](float x) { return top.process(body.process(x)); });
    normalizeRms(out, -15.0);
    softLimit(out, -4.0);
    return toClip(out, 1);
}

} // namespace content::audio

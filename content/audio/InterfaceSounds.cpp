/*
 * Synthesises the short sounds of the interface: a click, a purchase chime and an upgrade jingle.
 * Each one adds its layers into a silent buffer of fixed length, then fades the edges, sets the
 * peak and converts the result to a mono clip. Fixed seeds keep the random parts the same each
 * time.
 */
#include "content/audio/InterfaceSounds.h"

#include "content/audio/Dsp.h"

#include <array>

namespace content::audio {
namespace {

// A bell by frequency modulation: the modulator at an inharmonic ratio, its depth dying faster
// than the tone, so the strike is bright and the ring pure.
void bell(std::vector<float>& out, double at, double hz, double seconds, double gain) {
    const std::size_t start = samplesFor(at);
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        // For a 0.7 s bell the depth is down to a thousandth of its start after 0.245 s, while the
        // tone still has about 9% of its level.
        const double index = 3.0 * decay(t, seconds * 0.35);
        const double v = std::sin(twoPi * hz * t + index * std::sin(twoPi * hz * 3.5 * t));
        out[i] += float(gain * std::min(1.0, t / 0.002) * v * decay(t, seconds));
    }
}

// High, short glints.
void sparkle(std::vector<float>& out, Rng& rng, double at, double seconds, int count, double gain) {
    for (int s = 0; s < count; ++s) {
        const double when = at + seconds * rng.uniform();
        const double hz = rng.range(3500.0, 7500.0);
        const std::size_t from = samplesFor(when);
        for (std::size_t i = from; i < out.size(); ++i) {
            const double t = double(i - from) / rate;
            // The glint is at -90 dB by now, so the cut is not heard.
            if (t > 0.12) break;
            out[i] += float(gain * std::sin(twoPi * hz * t) * decay(t, 0.08) * std::min(1.0, t / 0.001));
        }
    }
}

} // namespace

engine::ClipSamples buttonClick() {
    std::vector<float> out(samplesFor(0.035), 0.0f);
    Rng rng(0xC11C);
    Biquad tick;
    tick.set(Biquad::KIND::HIGH_PASS, 3000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double body = std::sin(twoPi * 2100.0 * t) * decay(t, 0.012) +
                            0.5 * std::sin(twoPi * 1250.0 * t) * decay(t, 0.02);
        // Noise enters for 1 ms only, but the filter is still fed zeros afterwards so that its
        // response can die away by itself.
        const float transient = t < 0.001 ? rng.noise() : 0.0f;
        out[i] = float(body + 0.5 * tick.process(transient));
    }
    fadeEdges(out, 1, 0.0004, 0.005);
    // Half the peak level of the other two sounds, which sit at -6 dB.
    normalizePeak(out, -12.0);
    return toClip(out, 1);
}

engine::ClipSamples purchase() {
    std::vector<float> out(samplesFor(0.9), 0.0f);
    Rng rng(0xCA5);
    Biquad clack;
    clack.set(Biquad::KIND::HIGH_PASS, 2500.0, 0.7);
    // This loop is bounded by its own length and not by the buffer's, so the 0.015 s must stay
    // below the 0.9 s allocated above.
    for (std::size_t i = 0; i < samplesFor(0.015); ++i)
        out[i] += 0.6f * clack.process(rng.noise()) * decay(double(i) / rate, 0.012);
    bell(out, 0.03, midiToHz(88), 0.7, 0.5);   // E6
    // The second bell ends at 0.86 s, inside the closing fade that starts at 0.8 s.
    bell(out, 0.11, midiToHz(95), 0.75, 0.45); // B6
    sparkle(out, rng, 0.1, 0.45, 9, 0.08);
    fadeEdges(out, 1, 0.0005, 0.1);
    normalizePeak(out, -6.0);
    return toClip(out, 1);
}

engine::ClipSamples upgrade() {
    std::vector<float> out(samplesFor(0.7), 0.0f);
    Rng rng(0x0967);
    const std::array<double, 4> notes{72, 76, 79, 84}; // C5 E5 G5 C6
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double at = 0.065 * double(k);
        // Notes start 65 ms apart and are held 70 ms, so each runs slightly into the next. The
        // last one starts at 0.195 s and, with its 0.2 s release, ends at 0.615 s, within the 0.7
        // s buffer.
        const double held = k + 1 == notes.size() ? 0.22 : 0.07;
        const double hz = midiToHz(notes[k]);
        Oscillator square, sine;
        SweepLowPass soft;
        const std::size_t start = samplesFor(at);
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = double(i - start) / rate;
            const double level = adsr(t, held, 0.004, 0.08, 0.45, 0.2);
            // The time test is needed as well, so that a zero level at the start of the attack
            // does not end the note.
            if (t > held && level <= 0.0) break;
            // Only the last note is held long enough for a 6 Hz vibrato to be heard.
            const double vibrato = k + 1 == notes.size() ? 1.0 + 0.004 * std::sin(twoPi * 6.0 * t) : 1.0;
            const double v = 0.35 * soft.process(square.square(hz * vibrato, 0.25), 4000.0) +
                             0.65 * sine.sine(hz * vibrato);
            out[i] += float(0.5 * level * v);
        }
    }
    sparkle(out, rng, 0.2, 0.35, 7, 0.07);
    fadeEdges(out, 1, 0.0005, 0.08);
    normalizePeak(out, -6.0);
    return toClip(out, 1);
}

} // namespace content::audio

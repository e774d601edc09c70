// The crashes and the hit: built from a few kinds of impact sound laid over each other.
#include "content/audio/CarSounds.h"
#include "content/audio/Dsp.h"

#include <algorithm>
#include <array>

namespace content::audio {
namespace {

using Buffer = std::vector<float>;

// A low body blow: a sine falling from `fromHz` to `toHz`.
void thump(Buffer& out, double at, double fromHz, double toHz, double seconds, double gain) {
    // A start past the end of the buffer adds nothing, as the loop then has no samples to visit.
    // The other layers rely on the same bound.
    const std::size_t start = samplesFor(at);
    double phase = 0.0;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        // The pitch closes 63% of the gap in a quarter of the length: 75 to 32 Hz over 0.7 s is at
        // about 48 Hz after 0.175 s.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.25));
        // The phase is summed sample by sample because the pitch moves; multiplying the current
        // pitch by t would bend the tone wrongly.
        phase += hz / rate;
        const double attack = std::min(1.0, t / 0.002);
        out[i] += float(gain * attack * std::sin(twoPi * phase) * decay(t, seconds));
    }
}

// Broadband noise whose brightness falls from `fromHz` to `toHz` as it dies away.
void burst(Buffer& out, Rng& rng, double at, double seconds, double fromHz, double toHz, double gain) {
    // Draws one noise value per sample from the caller's generator, so changing a burst's length
    // also changes the random values every later layer of that sound receives.
    const std::size_t start = samplesFor(at);
    SweepLowPass lp;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        const double cutoff = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.3));
        out[i] += float(gain * lp.process(rng.noise(), cutoff) * decay(t, seconds));
    }
}

// A struck metal part: inharmonic partials that ring and die.
void clank(Buffer& out, double at, double hz, double seconds, double gain) {
    const std::array<std::pair<double, double>, 4> modes{
        {{1.0, 1.0}, {2.76, 0.6}, {5.40, 0.35}, {8.93, 0.2}}};
    const std::size_t start = samplesFor(at);
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        double v = 0.0;
        // Higher partials die sooner: with `seconds` at 0.5 the lowest decays over 0.75 s and the
        // one at 8.93 over about 0.08 s, so the strike starts bright and ends as a plain tone.
        for (const auto& [ratio, level] : modes)
            v += level * std::sin(twoPi * hz * ratio * t) * decay(t, seconds / ratio * 1.5);
        out[i] += float(gain * std::min(1.0, t / 0.0008) * v);
    }
}

// Breaking glass: many small bright pings, thickest at first, over a fizz of fine fragments.
void shatter(Buffer& out, Rng& rng, double at, double seconds, int shards, double gain) {
    const std::size_t start = samplesFor(at);
    for (int s = 0; s < shards; ++s) {
        // The power crowds the shards toward the start: a draw of 0.5 gives 0.22 of the span,
        // which is 0.28 s into a 1.3 s shatter.
        const double when = at + seconds * std::pow(rng.uniform(), 2.2);
        const double hz = rng.range(2400.0, 8500.0);
        const double ring = rng.range(0.015, 0.11);
        // Later shards are quieter, down to 30% of their drawn level at the end of the span.
        const double level = gain * rng.range(0.25, 1.0) * (1.0 - 0.7 * (when - at) / seconds);
        const std::size_t from = samplesFor(when);
        for (std::size_t i = from; i < out.size(); ++i) {
            const double t = double(i - from) / rate;
            // At one and a half times its decay a ping is at -90 dB, so stopping here saves work
            // without an audible step.
            if (t > ring * 1.5) break;
            const double v = std::sin(twoPi * hz * t) + 0.5 * std::sin(twoPi * hz * 2.31 * t);
            out[i] += float(level * 0.4 * v * decay(t, ring));
        }
    }
    Biquad fizz;
    fizz.set(Biquad::KIND::HIGH_PASS, 5000.0, 0.7);
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        out[i] += float(gain * 0.35 * fizz.process(rng.noise()) * decay(t, seconds * 0.7));
    }
}

// Crumpling panels: noise grains through the ringing modes of sheet metal, and a grinding low end.
void crunch(Buffer& out, Rng& rng, double at, double seconds, double gain) {
    const std::array<double, 6> modes{330.0, 587.0, 911.0, 1433.0, 2210.0, 3170.0};
    std::array<Biquad, 6> resonators;
    // The high q makes each band narrow enough to ring at its own mode when a grain excites it.
    for (std::size_t m = 0; m < modes.size(); ++m)
        resonators[m].set(Biquad::KIND::BAND_PASS, modes[m], 25.0);
    SweepLowPass grind;
    const std::size_t start = samplesFor(at);
    double grain = 0.0;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        const double fade = decay(t, seconds);
        // Runs past the nominal length because the fade is only at -60 dB there; at 1.3 times it
        // has reached -78 dB.
        if (t > seconds * 1.3) break;
        // A new grain every few milliseconds, each at its own strength.
        if (rng.chance(0.0025)) grain = rng.range(0.3, 1.0);
        // Grains arrive about every 400 samples (9 ms) on average, and over that time the strength
        // falls to roughly 55%, so they run into each other as a rough texture. A new grain
        // replaces the old strength and does not add to it.
        grain *= 0.9985;
        const float excitation = float(grain * rng.noise());
        double ringing = 0.0;
        for (std::size_t m = 0; m < modes.size(); ++m)
            ringing += resonators[m].process(excitation) * (1.0 - 0.1 * double(m));
        out[i] += float(gain * fade * (2.5 * ringing + 0.6 * grind.process(excitation, 700.0)));
    }
}

// Metal dragged over the road: a rough band of noise sliding down in pitch.
void scrape(Buffer& out, Rng& rng, double at, double seconds, double gain) {
    const std::size_t start = samplesFor(at);
    Biquad band;
    double roughness = 0.5;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        if (t > seconds) break;
        // Recomputed for each sample so the centre glides from 1300 to 700 Hz; the filter's memory
        // carries over between settings.
        band.set(Biquad::KIND::BAND_PASS, 1300.0 - 600.0 * t / seconds, 3.0);
        // A slow average of random values, settling over about 200 samples (4.5 ms). It stays
        // between 0 and 1 and wavers around 0.5, which makes the loudness uneven.
        roughness = 0.995 * roughness + 0.005 * rng.uniform();
        const double envelope = std::min(1.0, t / 0.05) * (1.0 - t / seconds);
        out[i] += float(gain * envelope * (0.4 + roughness) * band.process(rng.noise()));
    }
}

// Works on the buffer in place. The high-pass comes first to take out any constant offset the
// layers add up to, and the peak is set last, so neither the filter nor the fade can shift it from
// -3 dB. Because of that scaling, the gains in the recipes below matter only relative to each
// other.
engine::ClipSamples finish(Buffer& out, double fadeOut) {
    Biquad dc;
    dc.set(Biquad::KIND::HIGH_PASS, 25.0, 0.7);
    for (float& v : out)
        v = dc.process(v);
    fadeEdges(out, 1, 0.0005, fadeOut);
    normalizePeak(out, -3.0);
    return toClip(out, 1);
}

} // namespace

engine::ClipSamples crashHeavy() {
    Buffer out(samplesFor(2.2), 0.0f);
    // One fixed seed feeds all the noisy layers in turn, so reordering the burst, crunch and
    // shatter calls changes the result. The thump and clanks draw nothing and can move freely.
    Rng rng(0xC4A5801);
    thump(out, 0.0, 75.0, 32.0, 0.7, 1.0);
    burst(out, rng, 0.0, 0.5, 9000.0, 700.0, 0.9);
    crunch(out, rng, 0.0, 0.6, 0.5);
    shatter(out, rng, 0.03, 1.3, 70, 0.45);
    clank(out, 0.42, 410.0, 0.5, 0.22);
    clank(out, 0.81, 615.0, 0.4, 0.12);
    return finish(out, 0.3);
}

engine::ClipSamples crashGlass() {
    Buffer out(samplesFor(2.0), 0.0f);
    Rng rng(0xC4A5802);
    thump(out, 0.0, 95.0, 45.0, 0.35, 0.7);
    burst(out, rng, 0.0, 0.22, 11000.0, 2000.0, 0.5);
    shatter(out, rng, 0.01, 1.6, 150, 0.9);
    return finish(out, 0.3);
}

engine::ClipSamples crashMetal() {
    Buffer out(samplesFor(2.2), 0.0f);
    Rng rng(0xC4A5803);
    thump(out, 0.0, 62.0, 38.0, 0.5, 0.85);
    burst(out, rng, 0.0, 0.25, 6000.0, 600.0, 0.5);
    crunch(out, rng, 0.0, 1.1, 1.0);
    scrape(out, rng, 0.2, 1.0, 0.35);
    // The three clanks come at widening gaps, 0.37 s and then 0.39 s, each weaker than the last.
    clank(out, 0.26, 350.0, 0.6, 0.3);
    clank(out, 0.63, 515.0, 0.5, 0.2);
    clank(out, 1.02, 282.0, 0.6, 0.16);
    return finish(out, 0.3);
}

engine::ClipSamples hit() {
    Buffer out(samplesFor(0.5), 0.0f);
    Rng rng(0x417);
    thump(out, 0.0, 140.0, 72.0, 0.2, 1.0);
    burst(out, rng, 0.0, 0.09, 6000.0, 1000.0, 0.55);
    // Starts 4 ms in, once the thump's 2 ms attack is over.
    clank(out, 0.004, 760.0, 0.25, 0.22);
    scrape(out, rng, 0.02, 0.25, 0.15);
    return finish(out, 0.08);
}

} // namespace content::audio

/*
 * Synthesises single notes as mono float buffers at the clip rate, one function per voice, with
 * renderNote() choosing between them. Drums have fixed lengths and ignore pitch and held time;
 * pitched voices shape an oscillator or sine with adsr() and run on past the held time for their
 * release. Noise and random phases are seeded from constants or from the note, so equal arguments
 * give equal samples, and NoteCache relies on that to reuse a rendering.
 */
#include "content/audio/Instruments.h"

#include "content/audio/Dsp.h"

#include <algorithm>
#include <array>

namespace content::audio {
namespace {

using Buffer = std::vector<float>;

// A sine whose pitch drops quickly: in race music from 176 Hz at the start to about 94 Hz after 35
// ms, settling at 46 Hz.
Buffer kick(bool race) {
    Buffer out(samplesFor(0.45));
    double phase = 0.0;
    Rng rng(0x41C);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double hz = 46.0 + (race ? 130.0 : 90.0) * std::exp(-t / 0.035);
        // The phase is summed step by step because the frequency changes; computing sin(twoPi * hz
        // * t) from the falling `hz` would bend the pitch wrongly.
        phase += hz / rate;
        // A 2 ms burst of noise marks the attack, ramped in over 0.3 ms so that it does not begin
        // with a step.
        const double click = t < 0.002 ? 0.3 * rng.noise() * std::min(1.0, t / 0.0003) : 0.0;
        out[i] =
            float(std::sin(twoPi * phase) * decay(t, race ? 0.38 : 0.32) * std::min(1.0, t / 0.0015) + click);
    }
    return out;
}

Buffer snare() {
    Buffer out(samplesFor(0.3));
    Rng rng(0x5A4E);
    Biquad band;
    band.set(Biquad::KIND::BAND_PASS, 2200.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Both tones keep a fixed frequency, so their phase can come straight from `t`. They die
        // away within 70 ms and leave the filtered noise as the tail.
        const double t = double(i) / rate;
        const double tone = 0.6 * std::sin(twoPi * 185.0 * t) * decay(t, 0.07) +
                            0.3 * std::sin(twoPi * 330.0 * t) * decay(t, 0.05);
        out[i] = float(tone + 1.4 * band.process(rng.noise()) * decay(t, 0.17));
    }
    return out;
}

Buffer clap() {
    Buffer out(samplesFor(0.3));
    Rng rng(0xC1A9);
    Biquad band;
    band.set(Biquad::KIND::BAND_PASS, 1300.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Three hands close together, then the room.
        double level = 0.0;
        // Bursts start at 0, 11 and 22 ms; decay() is 0 before its start, so a later one adds
        // nothing early. Taking the maximum instead of the sum lets each burst restart the level
        // at 1 without exceeding it.
        for (int h = 0; h < 3; ++h)
            level = std::max<double>(level, decay(t - 0.011 * h, 0.025));
        // The tail enters at 30 ms with 0.45, when the third burst has fallen to about 0.11, so it
        // takes over from there.
        level = std::max<double>(level, 0.45 * decay(t - 0.03, 0.2));
        out[i] = float(2.0 * band.process(rng.noise()) * level);
    }
    return out;
}

// `ring` is the time to fall by 60 dB, so `seconds` should be longer than it or the cut at the end
// becomes audible. Two high-passes in series double the slope and keep the low noise out.
Buffer noiseHit(double seconds, double ring, double highPassHz, std::uint64_t seed, double attack = 0.0005) {
    Buffer out(samplesFor(seconds));
    Rng rng(seed);
    Biquad hp, hp2;
    hp.set(Biquad::KIND::HIGH_PASS, highPassHz, 0.7);
    hp2.set(Biquad::KIND::HIGH_PASS, highPassHz, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        out[i] = float(hp2.process(hp.process(rng.noise())) * decay(t, ring) * std::min(1.0, t / attack));
    }
    return out;
}

Buffer bass(int midi, double held, bool race) {
    const double hz = midiToHz(midi);
    const double release = 0.06;
    Buffer out(samplesFor(held + release));
    Oscillator saw, sub;
    SweepLowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The cutoff falls from 2520 to 320 Hz in race music and from 1160 to 260 Hz in menu
        // music, so each note opens bright and then darkens.
        const double cutoff = (race ? 320.0 : 260.0) + (race ? 2200.0 : 900.0) * std::exp(-t / 0.1);
        const double raw = 0.65 * saw.saw(hz) + 0.55 * sub.sine(hz);
        out[i] = float(filter.process(float(raw), cutoff, 0.25) * adsr(t, held, 0.004, 0.2, 0.75, release));
    }
    return out;
}

// `variant` picks the side: 0 takes the first set of detunings, any other value the second. It
// also enters the seed, so the sides differ in starting phase too.
Buffer pad(int midi, double held, int variant, bool race) {
    const double hz = midiToHz(midi);
    const double release = 0.7;
    Buffer out(samplesFor(held + release));
    // Three slightly detuned saws per side; the two sides differ, which makes the pad wide.
    const std::array<double, 3> cents =
        variant == 0 ? std::array<double, 3>{-9.0, 2.0, 11.0} : std::array<double, 3>{-12.0, -1.0, 8.0};
    Rng rng(std::uint64_t(midi) * 31 + std::uint64_t(variant));
    // Braced initialisers are evaluated left to right, so each voice gets the same random phase on
    // every build.
    std::array<Oscillator, 3> voices{Oscillator(rng.uniform()), Oscillator(rng.uniform()),
                                     Oscillator(rng.uniform())};
    std::array<double, 3> detuned{};
    // Cents to a frequency ratio: 11 cents is 2^(11/1200), about 1.0064, which turns 440 Hz into
    // roughly 442.8 Hz.
    for (std::size_t k = 0; k < voices.size(); ++k)
        detuned[k] = hz * std::pow(2.0, cents[k] / 1200.0);
    SweepLowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        double v = 0.0;
        for (std::size_t k = 0; k < voices.size(); ++k)
            v += voices[k].saw(detuned[k]);
        // The cutoff drifts by 300 Hz either way once every four seconds, so a long chord keeps
        // moving.
        const double cutoff = (race ? 1500.0 : 1100.0) + 300.0 * std::sin(twoPi * 0.25 * t);
        out[i] = float(filter.process(float(v / 3.0), cutoff, 0.1) * adsr(t, held, 0.35, 0.6, 0.8, release));
    }
    return out;
}

Buffer lead(int midi, double held) {
    const double hz = midiToHz(midi);
    const double release = 0.15;
    Buffer out(samplesFor(held + release));
    Oscillator a, b, c;
    SweepLowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The vibrato waits 0.15 s, then grows to its full 0.3% by 0.35 s, so short notes stay
        // steady.
        const double vibrato =
            1.0 + 0.003 * std::min(1.0, std::max(0.0, t - 0.15) / 0.2) * std::sin(twoPi * 5.5 * t);
        const double f = hz * vibrato;
        // Two saws 0.3% above and below the pitch beat against each other, over a square an octave
        // lower.
        const double v = 0.45 * a.saw(f * 1.003) + 0.45 * b.saw(f * 0.997) + 0.3 * c.square(f * 0.5, 0.5);
        const double cutoff = 1800.0 + 2600.0 * std::exp(-t / 0.15);
        out[i] = float(filter.process(float(v), cutoff, 0.2) * adsr(t, held, 0.008, 0.25, 0.7, release));
    }
    return out;
}

Buffer keys(int midi, double held) {
    const double hz = midiToHz(midi);
    const double release = 0.35;
    Buffer out(samplesFor(held + release));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // A tine: a sine lightly modulated at its own frequency, the brightness fading first.
        const double index = 1.6 * decay(t, 0.6) + 0.2;
        const double v = std::sin(twoPi * hz * t + index * std::sin(twoPi * hz * t)) +
                         0.15 * std::sin(twoPi * 2.0 * hz * t) * decay(t, 0.3);
        out[i] = float(0.7 * v * adsr(t, held, 0.003, 0.9, 0.4, release));
    }
    return out;
}

// Race music uses a narrow pulse and a cutoff starting at 4900 Hz; menu music uses a softer
// triangle starting at 2900 Hz. Both close to 700 Hz.
Buffer pluck(int midi, double held, bool race) {
    const double hz = midiToHz(midi);
    const double release = 0.12;
    Buffer out(samplesFor(held + release));
    Oscillator osc;
    SweepLowPass filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double cutoff = 700.0 + (race ? 4200.0 : 2200.0) * std::exp(-t / 0.05);
        const float raw = race ? osc.square(hz, 0.3) : osc.triangle(hz);
        out[i] = float(filter.process(raw, cutoff, 0.3) * adsr(t, held, 0.002, 0.12, 0.25, release));
    }
    return out;
}

} // namespace

std::vector<float> renderNote(INSTRUMENT instrument, int midi, double seconds, int variant, bool race) {
    switch (instrument) {
    case INSTRUMENT::KICK:
        return kick(race);
    case INSTRUMENT::SNARE:
        return snare();
    case INSTRUMENT::CLAP:
        return clap();
    case INSTRUMENT::HAT_CLOSED:
        return noiseHit(0.08, 0.04, 7500.0, 0x4A7);
    case INSTRUMENT::HAT_OPEN:
        return noiseHit(0.4, 0.3, 6500.0, 0x4A8);
    case INSTRUMENT::CRASH_CYMBAL:
        return noiseHit(2.0, 1.6, 4500.0, 0xC4A, 0.002);
    case INSTRUMENT::SHAKER:
        return noiseHit(0.1, 0.05, 5500.0, 0x54A, 0.012);
    case INSTRUMENT::BASS:
        return bass(midi, seconds, race);
    case INSTRUMENT::PAD:
        return pad(midi, seconds, variant, race);
    case INSTRUMENT::LEAD:
        return lead(midi, seconds);
    case INSTRUMENT::KEYS:
        return keys(midi, seconds);
    case INSTRUMENT::PLUCK:
        return pluck(midi, seconds, race);
    }
    // Reached only by a value outside the cases above; the result is an empty note.
    return {};
}

// Returns a reference that stays valid as long as the cache does, since std::map does not move its
// elements when others are added; renderTrack() keeps pointers to these samples.
const std::vector<float>& NoteCache::get(INSTRUMENT instrument, int midi, double seconds, int variant) {
    // Depends on the enum's order: a drum placed after BASS would be stored once per pitch and
    // length, and a pitched voice placed before it would reuse one rendering for all its notes.
    const bool pitched = instrument >= INSTRUMENT::BASS;
    // Lengths are keyed in whole milliseconds, so 0.5 s and 0.5004 s share key 500. The race flag
    // is left out because it is fixed for each cache.
    const auto key = std::make_tuple(int(instrument), pitched ? midi : 0,
                                     pitched ? long(std::lround(seconds * 1000.0)) : 0L, variant);
    auto it = _notes.find(key);
    if (it == _notes.end()) it = _notes.emplace(key, once(instrument, midi, seconds, variant)).first;
    return it->second;
}

// Rounds the length just as get() does for its key, so notes sharing a key have the same samples
// whichever was asked for first.
std::vector<float> NoteCache::once(INSTRUMENT instrument, int midi, double seconds, int variant) const {
    return renderNote(instrument, midi, std::lround(seconds * 1000.0) / 1000.0, variant, _race);
}

} // namespace content::audio

// Writes a loop of music from a style: sections of eight bars, a chord per bar from two
// progressions, drums, bass, pads, a melody built from a repeated two-bar motif, and arpeggios.
// Race music drives (four on the floor, pumping bass, a saw lead); menu music sits back (a
// half-time groove with swing, a walking bass, soft keys).
#include "content/audio/Dsp.h"
#include "content/audio/Score.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace content::audio {
namespace {

enum class SECTION { INTRO, A, B, BREAK, A2 };

constexpr std::array<int, 7> minorScale{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> majorScale{0, 2, 4, 5, 7, 9, 11};

// Progressions as scale degrees (0 = the tonic), one chord per bar.
constexpr std::array<std::array<int, 4>, 5> minorProgressions{{
    {0, 5, 2, 6}, // i VI III VII
    {0, 3, 5, 4}, // i iv VI v
    {0, 6, 5, 6}, // i VII VI VII
    {0, 5, 3, 4}, // i VI iv v
    {5, 6, 0, 0}, // VI VII i i
}};
constexpr std::array<std::array<int, 4>, 4> majorProgressions{{
    {0, 4, 5, 3}, // I V vi IV
    {0, 5, 3, 4}, // I vi IV V
    {3, 4, 0, 5}, // IV V I vi
    {0, 3, 5, 4}, // I IV vi V
}};

// Two-bar rhythms of the melody, as sixteenth steps (0 … 31).
const std::vector<std::vector<int>> raceRhythms{
    {0, 3, 6, 8, 10, 12, 14, 16, 19, 22, 24, 28},
    {0, 2, 4, 6, 8, 11, 14, 16, 18, 20, 22, 24, 26, 28},
    {0, 4, 6, 10, 12, 16, 20, 22, 26, 28, 30},
    {0, 3, 6, 9, 12, 14, 16, 19, 22, 24, 26},
};
const std::vector<std::vector<int>> menuRhythms{
    {0, 4, 6, 8, 12, 16, 20, 24},
    {0, 3, 6, 10, 12, 16, 22, 24, 28},
    {2, 4, 8, 12, 14, 18, 20, 24},
    {0, 6, 8, 12, 16, 18, 24, 28},
};

class Composer {
  public:
    explicit Composer(const TrackStyle& style) : _s(style), _rng(style.seed) {
        _score.bpm = style.bpm;
        _score.bars = std::max(8, style.bars / 8 * 8);
    }

    Score compose() {
        plan();
        drums();
        bass();
        pads();
        melody();
        arpeggios();
        return std::move(_score);
    }

  private:
    int scaleNote(int degree) const {
        const auto& scale = _s.minor ? minorScale : majorScale;
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return _s.root + scale[std::size_t(degree - octave * 7)] + 12 * octave;
    }
    // The chord of a bar: root, third, fifth and seventh, as MIDI notes from the key's octave.
    std::array<int, 4> chord(int bar) const {
        const int d = _chords[std::size_t(bar)];
        return {scaleNote(d), scaleNote(d + 2), scaleNote(d + 4), scaleNote(d + 6)};
    }
    // `note` moved by octaves into [low, low + 12).
    static int into(int note, int low) {
        while (note < low)
            note += 12;
        while (note >= low + 12)
            note -= 12;
        return note;
    }
    void add(INSTRUMENT i, double beat, double length, int midi, float velocity, float pan = 0.0f,
             int variant = 0) {
        _score.notes.push_back(Note{i, beat, length, midi, velocity, pan, variant});
    }
    // Small, repeatable unevenness of a player.
    double humanize(double beats) { return beats + _rng.range(-0.012, 0.012); }
    float vary(float velocity) { return velocity * float(_rng.range(0.88, 1.0)); }

    void plan() {
        const std::vector<SECTION> race{SECTION::INTRO, SECTION::A, SECTION::B, SECTION::BREAK, SECTION::A2};
        const std::vector<SECTION> menu{SECTION::INTRO, SECTION::A, SECTION::B, SECTION::A2};
        const auto& order = _s.race ? race : menu;
        const std::size_t count = _s.minor ? minorProgressions.size() : majorProgressions.size();
        const std::size_t first = std::size_t(_rng.integer(0, int(count)));
        const std::size_t second = (first + 1 + std::size_t(_rng.integer(0, int(count) - 1))) % count;
        for (int bar = 0; bar < _score.bars; ++bar) {
            const SECTION section = order[std::size_t(bar / 8) % order.size()];
            const std::size_t p = section == SECTION::B ? second : first;
            const int degree = _s.minor ? minorProgressions[p][std::size_t(bar % 4)]
                                        : majorProgressions[p][std::size_t(bar % 4)];
            _sections.push_back(section);
            _chords.push_back(degree);
        }
    }

    void drums() {
        for (int bar = 0; bar < _score.bars; ++bar) {
            const double b0 = bar * 4.0;
            const SECTION sec = _sections[std::size_t(bar)];
            const int inSection = bar % 8;
            const bool lastBar = inSection == 7;
            if (inSection == 0 && sec != SECTION::INTRO && sec != SECTION::BREAK)
                add(INSTRUMENT::CRASH_CYMBAL, b0, 4.0, 0, _s.race ? 0.25f : 0.15f, 0.2f);
            if (_s.race)
                raceBar(b0, sec, inSection, lastBar);
            else
                menuBar(b0, sec, inSection, lastBar);
        }
    }

    void raceBar(double b0, SECTION sec, int inSection, bool lastBar) {
        const bool breakdown = sec == SECTION::BREAK;
        for (int beat = 0; beat < 4; ++beat) {
            const double at = b0 + beat;
            if (!breakdown || inSection >= 6) add(INSTRUMENT::KICK, at, 0.5, 0, beat == 0 ? 1.0f : 0.92f);
            if ((beat == 1 || beat == 3) && !(sec == SECTION::INTRO && inSection < 4) && !breakdown)
                add(INSTRUMENT::CLAP, humanize(at), 0.5, 0, vary(0.85f), -0.1f);
            if (breakdown && inSection < 6) {
                add(INSTRUMENT::HAT_CLOSED, humanize(at), 0.25, 0, vary(0.35f), 0.3f);
                continue;
            }
            add(INSTRUMENT::HAT_CLOSED, humanize(at + 0.5), 0.25, 0, vary(0.7f), 0.3f);
            if (sec == SECTION::B || sec == SECTION::A2) {
                add(INSTRUMENT::HAT_CLOSED, humanize(at + 0.25), 0.2, 0, vary(0.3f), 0.35f);
                add(INSTRUMENT::HAT_CLOSED, humanize(at + 0.75), 0.2, 0, vary(0.3f), 0.35f);
            }
        }
        if (inSection % 2 == 1 && !breakdown) add(INSTRUMENT::HAT_OPEN, b0 + 3.5, 0.5, 0, 0.3f, 0.3f);
        // A roll into the next section.
        if (lastBar) {
            const int steps = breakdown ? 16 : 4;
            for (int i = 0; i < steps; ++i)
                add(INSTRUMENT::SNARE, b0 + 4.0 - steps * 0.25 + i * 0.25, 0.25, 0,
                    0.3f + 0.6f * float(i + 1) / float(steps), -0.1f);
        }
    }

    void menuBar(double b0, SECTION sec, int inSection, bool lastBar) {
        const bool soft = sec == SECTION::INTRO && inSection < 4;
        const double swing = 0.06;
        if (!soft) {
            add(INSTRUMENT::KICK, b0, 0.5, 0, 0.75f);
            add(INSTRUMENT::KICK, humanize(b0 + 2.5), 0.5, 0, 0.6f);
            if (sec == SECTION::B && inSection % 2 == 1)
                add(INSTRUMENT::KICK, humanize(b0 + 1.75), 0.5, 0, 0.45f);
            add(INSTRUMENT::SNARE, humanize(b0 + 1.0), 0.5, 0, vary(0.45f), -0.1f);
            add(INSTRUMENT::SNARE, humanize(b0 + 3.0), 0.5, 0, vary(0.5f), -0.1f);
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool off = eighth % 2 == 1;
            const double at = b0 + eighth * 0.5 + (off ? swing : 0.0);
            add(INSTRUMENT::HAT_CLOSED, humanize(at), 0.25, 0, vary(off ? 0.28f : 0.45f), 0.35f);
        }
        if (sec == SECTION::B)
            for (int s = 0; s < 16; ++s)
                add(INSTRUMENT::SHAKER, humanize(b0 + s * 0.25), 0.2, 0, vary(s % 2 ? 0.2f : 0.3f), -0.4f);
        if (lastBar && sec != SECTION::INTRO)
            for (int i = 0; i < 3; ++i)
                add(INSTRUMENT::SNARE, b0 + 3.25 + i * 0.25, 0.25, 0, 0.25f + 0.1f * float(i), -0.1f);
    }

    void bass() {
        for (int bar = 0; bar < _score.bars; ++bar) {
            const double b0 = bar * 4.0;
            const SECTION sec = _sections[std::size_t(bar)];
            const int inSection = bar % 8;
            const int root = into(chord(bar)[0], 33);
            const int fifth = into(chord(bar)[2], root);
            const int next = into(chord((bar + 1) % _score.bars)[0], 33);
            if (sec == SECTION::BREAK || (sec == SECTION::INTRO && inSection < 2)) {
                add(INSTRUMENT::BASS, b0, 3.8, root, 0.55f);
                continue;
            }
            if (_s.race) {
                // Pumping eighths with the octave on the off-beats; a walk up into a new section.
                for (int e = 0; e < 8; ++e) {
                    int note = e % 4 == 2 ? root + 12 : root;
                    if (inSection == 7 && e >= 4) note = into(chord(bar)[std::size_t(e - 4)], root);
                    add(INSTRUMENT::BASS, b0 + e * 0.5, 0.42, note, e % 2 ? 0.95f : 0.8f);
                }
            } else {
                add(INSTRUMENT::BASS, b0, 1.3, root, 0.8f);
                add(INSTRUMENT::BASS, b0 + 1.5, 0.45, fifth, 0.6f);
                add(INSTRUMENT::BASS, b0 + 2.5, 0.9, root, 0.7f);
                add(INSTRUMENT::BASS, b0 + 3.5, 0.45, next == root ? root + 12 : next - 1, 0.55f);
            }
        }
    }

    void pads() {
        for (int bar = 0; bar < _score.bars; ++bar) {
            const SECTION sec = _sections[std::size_t(bar)];
            const bool loud =
                _s.race ? (sec == SECTION::INTRO || sec == SECTION::BREAK || sec == SECTION::B) : true;
            const float velocity = loud ? 0.8f : 0.45f;
            const auto tones = chord(bar);
            const int base = into(tones[0], 52);
            // Close voicing above the root; menus keep the seventh, the race doubles the root.
            std::array<int, 4> voicing{base, into(tones[1], base), into(tones[2], base),
                                       _s.race ? base + 12 : into(tones[3], base)};
            // One take per side; the notes of a take follow each other in the score.
            for (int side = 0; side < 2; ++side)
                for (int note : voicing)
                    add(INSTRUMENT::PAD, bar * 4.0, 4.0, note, velocity, side ? 0.6f : -0.6f, side);
        }
    }

    void melody() {
        const auto& rhythms = _s.race ? raceRhythms : menuRhythms;
        const std::size_t rhythmA = std::size_t(_rng.integer(0, int(rhythms.size())));
        const std::size_t rhythmB =
            (rhythmA + 1 + std::size_t(_rng.integer(0, int(rhythms.size()) - 1))) % rhythms.size();
        const std::uint64_t motifA = _rng.next(), motifB = _rng.next();
        const INSTRUMENT voice = _s.race ? INSTRUMENT::LEAD : INSTRUMENT::KEYS;
        for (int bar = 0; bar < _score.bars; bar += 2) {
            const SECTION sec = _sections[std::size_t(bar)];
            if (sec == SECTION::INTRO || sec == SECTION::BREAK) continue;
            const int phrase = (bar % 8) / 2; // four two-bar phrases per section
            const bool isB = sec == SECTION::B;
            // Phrases one and three are the same motif (their chords are the same); two and four
            // answer it, four coming home to the tonic.
            Rng pitchRng((isB ? motifB : motifA) + std::uint64_t(phrase % 2) +
                         (sec == SECTION::A2 && phrase >= 2 ? 7 : 0));
            phraseNotes(voice, bar, rhythms[isB ? rhythmB : rhythmA], pitchRng, phrase == 3);
        }
    }

    void phraseNotes(INSTRUMENT voice, int bar, const std::vector<int>& steps, Rng& rng, bool resolve) {
        const int low = _s.root + 12, high = _s.root + 26;
        int previous = into(chord(bar)[2], low);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = steps[k];
            const int nextStep = k + 1 < steps.size() ? steps[k + 1] : 32;
            const int thisBar = bar + step / 16;
            const auto tones = chord(thisBar);
            int note;
            if (resolve && k + 1 == steps.size()) {
                note = into(_s.root, low);
            } else if (step % 4 == 0) {
                // On the beat: the chord tone nearest to a small leap from the last note.
                const int target = previous + rng.integer(-4, 5);
                note = tones[0];
                int best = 99;
                for (int t : tones)
                    for (int octave = -1; octave <= 2; ++octave) {
                        const int candidate = into(t, low) + 12 * octave;
                        if (candidate < low || candidate > high) continue;
                        if (std::abs(candidate - target) < best)
                            best = std::abs(candidate - target), note = candidate;
                    }
            } else {
                // Between beats: a step or two along the scale.
                note = stepAlongScale(previous, rng.chance(0.7) ? (rng.chance(0.5) ? 1 : -1)
                                                                : (rng.chance(0.5) ? 2 : -2));
                if (note < low || note > high) note = stepAlongScale(previous, note < low ? 1 : -1);
            }
            if (!resolve && k > 0 && rng.chance(0.1)) continue; // a breath
            const double length = std::min(nextStep - step, _s.race ? 4 : 6) * 0.25 * 0.92;
            add(voice, humanize(bar * 4.0 + step * 0.25), length, note, vary(step % 4 == 0 ? 0.9f : 0.75f),
                0.1f);
            previous = note;
        }
    }

    int stepAlongScale(int note, int steps) const {
        // Find the scale degree at or below `note`, then move along the scale.
        int degree = -21;
        while (scaleNote(degree + 1) <= note)
            ++degree;
        return scaleNote(degree + steps);
    }

    void arpeggios() {
        for (int bar = 0; bar < _score.bars; ++bar) {
            const SECTION sec = _sections[std::size_t(bar)];
            const int inSection = bar % 8;
            const bool on = _s.race ? ((sec == SECTION::INTRO && inSection >= 4) || sec == SECTION::BREAK ||
                                       sec == SECTION::A2)
                                    : (sec == SECTION::INTRO || sec == SECTION::B);
            if (!on) continue;
            const auto tones = chord(bar);
            const int base = into(tones[0], _s.root + 12);
            const std::array<int, 4> up{base, into(tones[1], base), into(tones[2], base), base + 12};
            const std::array<int, 8> order{0, 1, 2, 3, 2, 1, 2, 3};
            const double step = _s.race ? 0.25 : 0.5;
            const int count = int(4.0 / step);
            for (int i = 0; i < count; ++i)
                add(INSTRUMENT::PLUCK, bar * 4.0 + i * step, step * 0.9,
                    up[std::size_t(order[std::size_t(i % 8)])],
                    (_s.race ? 0.55f : 0.4f) * (i % 2 ? 0.75f : 1.0f), i % 2 ? 0.45f : -0.45f);
        }
    }

    const TrackStyle& _s;
    Rng _rng;
    Score _score;
    std::vector<SECTION> _sections;
    std::vector<int> _chords;
};

} // namespace

Score compose(const TrackStyle& style) {
    return Composer(style).compose();
}

} // namespace content::audio

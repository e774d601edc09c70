#include "content/audio/Music.h"

#include "content/audio/Dsp.h"
#include "content/audio/Instruments.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Memory.h"

#include <algorithm>
#include <array>
#include <map>

namespace content::audio {
namespace {

// A note as placed in the loop: where it starts, its samples, and how much of it goes to the dry mix
// (each side, equal-power panned) and to the echo and room sends. The effects hear the two sides
// summed, so their sends are mono.
struct Placed {
    std::ptrdiff_t start; // in [0, n)
    const std::vector<float>* samples;
    float left, right, echo, room;
};

// One stretch of the loop as it is made: the dry mix and the two sends.
struct Chunk {
    static constexpr std::size_t size = 4096;
    std::array<float, size> left{}, right{}, echo{}, room{};
};

// Adds the notes over [at, at + count) of the loop of n samples (count <= Chunk::size, at + count
// <= n); a note that rings past the loop's end sounds again from its start.
void addNotes(const std::vector<Placed>& notes, std::ptrdiff_t n, std::ptrdiff_t at, std::ptrdiff_t count,
              Chunk& chunk) {
    std::fill_n(chunk.left.begin(), count, 0.0f);
    std::fill_n(chunk.right.begin(), count, 0.0f);
    std::fill_n(chunk.echo.begin(), count, 0.0f);
    std::fill_n(chunk.room.begin(), count, 0.0f);
    for (const Placed& note : notes) {
        const auto length = std::ptrdiff_t(note.samples->size());
        const float* v = note.samples->data();
        // The note covers [start, start + length) and, wrapped, the same less n, 2n, ...
        for (std::ptrdiff_t base = note.start; base + length > 0; base -= n) {
            const std::ptrdiff_t from = std::max(at, base), to = std::min(at + count, base + length);
            for (std::ptrdiff_t p = from; p < to; ++p) {
                const float x = v[p - base];
                const std::size_t i = std::size_t(p - at);
                chunk.left[i] += note.left * x;
                chunk.right[i] += note.right * x;
                chunk.echo[i] += note.echo * x;
                chunk.room[i] += note.room * x;
            }
        }
    }
}

// Echoes that bounce between the sides, each a little darker than the last.
class PingPong {
  public:
    PingPong(std::size_t delay, float feedback)
        : _left(delay, 0.0f), _right(delay, 0.0f), _feedback(feedback) {
        _darkLeft.set(3500.0);
        _darkRight.set(3500.0);
    }
    void process(float in, float& outLeft, float& outRight) {
        const float l = _left[_pos], r = _right[_pos];
        _left[_pos] = in + _feedback * _darkRight.lowPass(r);
        _right[_pos] = _feedback * _darkLeft.lowPass(l);
        if (++_pos == _left.size()) _pos = 0;
        outLeft = l;
        outRight = r;
    }

  private:
    std::vector<float> _left, _right;
    OnePole _darkLeft, _darkRight;
    float _feedback;
    std::size_t _pos = 0;
};

// A small room: parallel damped combs into two all-passes per side (the classic arrangement),
// the right side slightly longer than the left.
class Room {
  public:
    explicit Room(std::size_t spread) {
        const std::array<std::size_t, 4> combs{1116, 1188, 1277, 1356};
        const std::array<std::size_t, 2> allpasses{556, 441};
        for (std::size_t k = 0; k < combs.size(); ++k)
            _combs[k].assign(combs[k] + spread, 0.0f);
        for (std::size_t k = 0; k < allpasses.size(); ++k)
            _allpasses[k].assign(allpasses[k] + spread, 0.0f);
    }
    float process(float x) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < _combs.size(); ++k) {
            auto& line = _combs[k];
            const float y = line[_combPos[k]];
            _damped[k] = y * 0.7f + _damped[k] * 0.3f;
            line[_combPos[k]] = x + _damped[k] * 0.83f;
            if (++_combPos[k] == line.size()) _combPos[k] = 0;
            sum += y;
        }
        for (std::size_t k = 0; k < _allpasses.size(); ++k) {
            auto& line = _allpasses[k];
            const float buffered = line[_allPos[k]];
            line[_allPos[k]] = sum + buffered * 0.5f;
            sum = buffered - sum;
            if (++_allPos[k] == line.size()) _allPos[k] = 0;
        }
        return sum;
    }

  private:
    std::array<std::vector<float>, 4> _combs;
    std::array<std::vector<float>, 2> _allpasses;
    std::array<std::size_t, 4> _combPos{};
    std::array<std::size_t, 2> _allPos{};
    std::array<float, 4> _damped{};
};

// How loud each part is in the mix, and how much of it goes to the echo and the room.
struct Part {
    float level, echo, room;
};
struct Balance {
    Part drums, bass, pads, lead, pluck;
    float echoReturn, roomReturn;
};

// Race music puts the drums and bass forward; menu music lets the pad and keys carry it.
constexpr Balance raceBalance{{0.6f, 0.0f, 0.25f},
                              {0.55f, 0.0f, 0.0f},
                              {0.1f, 0.0f, 1.0f},
                              {0.36f, 1.0f, 1.0f},
                              {0.22f, 1.0f, 0.6f},
                              0.3f,
                              0.5f};
constexpr Balance menuBalance{{0.6f, 0.0f, 0.3f},
                              {0.5f, 0.0f, 0.0f},
                              {0.12f, 0.0f, 1.0f},
                              {0.42f, 1.0f, 1.0f},
                              {0.35f, 1.0f, 0.8f},
                              0.35f,
                              0.8f};

const Part& partOf(const Balance& b, INSTRUMENT i) {
    switch (i) {
    case INSTRUMENT::BASS:
        return b.bass;
    case INSTRUMENT::PAD:
        return b.pads;
    case INSTRUMENT::LEAD:
    case INSTRUMENT::KEYS:
        return b.lead;
    case INSTRUMENT::PLUCK:
        return b.pluck;
    default:
        return b.drums;
    }
}

// The effects and the final filter of a track, sample by sample; `take(i, left, right)` receives
// every sample of the loop, in order. The loop is walked as if it had been playing already: first
// its last `warm` samples with the output off (filling the echo, the room and the filter with the
// loop's own end), then every sample with the output on. False when it gave up (the program ends).
template <class Take>
bool walkLoop(const std::vector<Placed>& notes, std::size_t n, std::size_t echoDelay, const Balance& balance,
              Take&& take) {
    const std::size_t warm = std::min(n, samplesFor(8.0));
    PingPong echo(echoDelay, 0.38f);
    Room roomLeft(0), roomRight(23);
    Biquad lowCutLeft, lowCutRight;
    lowCutLeft.set(Biquad::KIND::HIGH_PASS, 28.0, 0.7);
    lowCutRight.set(Biquad::KIND::HIGH_PASS, 28.0, 0.7);
    Chunk chunk;
    bool stopped = false;
    auto stretch = [&](std::size_t from, std::size_t to, bool live) {
        for (std::size_t at = from; at < to && !stopped; at += Chunk::size) {
            // The program is ending: nobody will hear this track.
            if ((stopped = engine::ClipLibrary::stopRequested())) return;
            const std::size_t count = std::min(Chunk::size, to - at);
            addNotes(notes, std::ptrdiff_t(n), std::ptrdiff_t(at), std::ptrdiff_t(count), chunk);
            for (std::size_t k = 0; k < count; ++k) {
                float l = chunk.left[k], r = chunk.right[k], el, er;
                echo.process(chunk.echo[k], el, er);
                l += balance.echoReturn * el;
                r += balance.echoReturn * er;
                const float x = chunk.room[k] * 0.05f;
                l += balance.roomReturn * roomLeft.process(x);
                r += balance.roomReturn * roomRight.process(x);
                l = lowCutLeft.process(l);
                r = lowCutRight.process(r);
                if (live) take(at + k, l, r);
            }
        }
    };
    stretch(n - warm, n, false);
    stretch(0, n, true);
    return !stopped;
}

} // namespace

engine::ClipSamples renderTrack(const TrackStyle& style) {
    const Score score = compose(style);
    const std::size_t n = samplesFor(score.seconds());
    const double samplesPerBeat = rate * 60.0 / score.bpm;
    const double secondsPerBeat = 60.0 / score.bpm;
    const Balance& balance = style.race ? raceBalance : menuBalance;

    // Where every note sounds and how loud in the mix and the two sends; the samples stay in the
    // note cache (and the chord sums), so the loop is made a stretch at a time.
    NoteCache cache(style.race);
    std::vector<Placed> notes;
    notes.reserve(score.notes.size());
    auto place = [&](const std::vector<float>& samples, const Note& note, float velocity) {
        const auto start = std::ptrdiff_t(std::llround(note.beat * samplesPerBeat));
        const auto loop = std::ptrdiff_t(n);
        const Part& part = partOf(balance, note.instrument);
        const float gain = velocity * part.level;
        // Equal-power panning.
        const double angle = (double(std::clamp(note.pan, -1.0f, 1.0f)) + 1.0) * std::numbers::pi / 4.0;
        const float toLeft = float(std::cos(angle) * std::numbers::sqrt2),
                    toRight = float(std::sin(angle) * std::numbers::sqrt2);
        auto send = [&](float level) { return 0.5f * (gain * level * toLeft + gain * level * toRight); };
        notes.push_back({((start % loop) + loop) % loop, &samples, gain * toLeft, gain * toRight,
                         part.echo > 0.0f ? send(part.echo) : 0.0f,
                         part.room > 0.0f ? send(part.room) : 0.0f});
    };
    // The notes of a pad chord start together: they are summed once per chord and side, and a
    // chord that comes back is not summed again. Only the sums are kept, not the pad notes (long
    // and many: they would take twice the room of the sums).
    std::map<std::vector<int>, std::vector<float>> chords;
    for (std::size_t i = 0; i < score.notes.size();) {
        if (engine::ClipLibrary::stopRequested()) return {};
        const Note& note = score.notes[i];
        if (note.instrument != INSTRUMENT::PAD) {
            place(cache.get(note.instrument, note.midi, note.lengthBeats * secondsPerBeat, note.variant),
                  note, note.velocity);
            ++i;
            continue;
        }
        std::vector<int> key{note.variant, int(std::lround(note.lengthBeats * 1000.0))};
        std::size_t end = i;
        for (; end < score.notes.size(); ++end) {
            const Note& other = score.notes[end];
            if (other.instrument != INSTRUMENT::PAD || other.beat != note.beat ||
                other.variant != note.variant)
                break;
            key.push_back(other.midi);
        }
        auto [it, made] = chords.try_emplace(key);
        if (made)
            for (std::size_t k = i; k < end; ++k) {
                const std::vector<float> part = cache.once(INSTRUMENT::PAD, score.notes[k].midi,
                                                           note.lengthBeats * secondsPerBeat, note.variant);
                it->second.resize(std::max(it->second.size(), part.size()), 0.0f);
                for (std::size_t j = 0; j < part.size(); ++j)
                    it->second[j] += part[j];
            }
        place(it->second, note, note.velocity);
        i = end;
    }
    // Pages freed while the notes were made go back to the system before the loop's samples take
    // new ones.
    engine::memory::returnFreePages();
    // Echoes of the lead and plucks a dotted eighth apart; the room round everything but the bass;
    // no rumble below the kick. Walked twice: once for the level, once to write the 16-bit samples
    // at that level, with peaks bent under the ceiling.
    const auto echoDelay = std::size_t(std::llround(samplesPerBeat * 0.75));
    double sum = 0.0;
    if (!walkLoop(notes, n, echoDelay, balance, [&](std::size_t, float l, float r) {
            sum += double(l) * l;
            sum += double(r) * r;
        }))
        return {};
    const float gain = sum > 0.0 ? float(dbToGain(musicRmsDb) / std::sqrt(sum / double(2 * n))) : 1.0f;
    const float threshold = float(dbToGain(musicCeilingDb - 3.0));
    const float room = float(dbToGain(musicCeilingDb)) - threshold;
    auto limit = [&](float v) {
        v *= gain;
        const float a = std::fabs(v);
        if (a > threshold) v = std::copysign(threshold + room * std::tanh((a - threshold) / room), v);
        return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    engine::ClipSamples clip;
    clip.channels = 2;
    clip.frequency = rate;
    clip.samples.resize(2 * n);
    if (!walkLoop(notes, n, echoDelay, balance, [&](std::size_t i, float l, float r) {
            clip.samples[2 * i] = limit(l);
            clip.samples[2 * i + 1] = limit(r);
        }))
        return {};
    return clip;
}

const std::vector<TrackStyle>& menuTracks() {
    static const std::vector<TrackStyle> tracks{
        {"music_menu_neon_drive", false, 112.0, 57, true, 32, 0x4E30},  // A minor
        {"music_menu_low_tide", false, 110.0, 53, false, 32, 0x71DE},   // F major
        {"music_menu_sunset_idle", false, 116.0, 50, true, 32, 0x5E7A}, // D minor
    };
    return tracks;
}

const std::vector<TrackStyle>& raceTracks() {
    static const std::vector<TrackStyle> tracks{
        {"music_race_overdrive", true, 136.0, 52, true, 40, 0x0D21},   // E minor
        {"music_race_night_lanes", true, 128.0, 49, true, 40, 0x4167}, // C# minor
        {"music_race_redline", true, 140.0, 55, true, 40, 0x4ED1},     // G minor
    };
    return tracks;
}

} // namespace content::audio

#include "content/audio/Music.h"

#include "content/audio/Dsp.h"
#include "content/audio/Instruments.h"

#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <map>

namespace content::audio {
namespace {

// Planar stereo, as long as the loop; everything written into it wraps round the loop's end.
struct Bus {
    explicit Bus(std::size_t n) : left(n, 0.0f), right(n, 0.0f) {}
    std::vector<float> left, right;
};

void addWrapped(Bus& bus, std::span<const float> note, std::ptrdiff_t start, float gain, float pan) {
    const auto n = std::ptrdiff_t(bus.left.size());
    // Equal-power panning.
    const double angle = (double(std::clamp(pan, -1.0f, 1.0f)) + 1.0) * std::numbers::pi / 4.0;
    const float gl = gain * float(std::cos(angle) * std::numbers::sqrt2);
    const float gr = gain * float(std::sin(angle) * std::numbers::sqrt2);
    std::size_t at = std::size_t(((start % n) + n) % n);
    std::size_t done = 0;
    while (done < note.size()) {
        const std::size_t run = std::min(note.size() - done, std::size_t(n) - at);
        float* l = bus.left.data() + at;
        float* r = bus.right.data() + at;
        const float* v = note.data() + done;
        for (std::size_t i = 0; i < run; ++i) {
            l[i] += gl * v[i];
            r[i] += gr * v[i];
        }
        done += run;
        at = 0;
    }
}

// Walks the loop as if it had been playing already: `step(i)` first for the last `warm` samples
// (filling the effect's memory with the loop's own end), then for every sample with output on.
// Stops early (leaving the bus unfinished) when the game is ending: a track takes a second or two
// to make, and no one will hear it.
template <class F> void circular(std::size_t n, std::size_t warm, F&& step) {
    warm = std::min(warm, n);
    for (std::size_t i = n - warm; i < n; ++i) {
        if ((i & 16383) == 0 && engine::ClipLibrary::stopRequested()) return;
        step(i, false);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if ((i & 16383) == 0 && engine::ClipLibrary::stopRequested()) return;
        step(i, true);
    }
}

// Echoes that bounce between the sides, each a little darker than the last.
void pingPong(const Bus& in, Bus& out, std::size_t delay, float feedback, float wet) {
    std::vector<float> lineLeft(delay, 0.0f), lineRight(delay, 0.0f);
    OnePole darkLeft, darkRight;
    darkLeft.set(3500.0);
    darkRight.set(3500.0);
    std::size_t pos = 0;
    circular(in.left.size(), in.left.size(), [&](std::size_t i, bool live) {
        const float l = lineLeft[pos], r = lineRight[pos];
        lineLeft[pos] = 0.5f * (in.left[i] + in.right[i]) + feedback * darkRight.lowPass(r);
        lineRight[pos] = feedback * darkLeft.lowPass(l);
        if (++pos == delay) pos = 0;
        if (live) {
            out.left[i] += wet * l;
            out.right[i] += wet * r;
        }
    });
}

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

void reverb(const Bus& in, Bus& out, float wet) {
    Room left(0), right(23);
    circular(in.left.size(), samplesFor(4.0), [&](std::size_t i, bool live) {
        const float x = 0.5f * (in.left[i] + in.right[i]) * 0.05f;
        const float l = left.process(x), r = right.process(x);
        if (live) {
            out.left[i] += wet * l;
            out.right[i] += wet * r;
        }
    });
}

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

} // namespace

engine::ClipSamples renderTrack(const TrackStyle& style) {
    const Score score = compose(style);
    const std::size_t n = samplesFor(score.seconds());
    const double samplesPerBeat = rate * 60.0 / score.bpm;
    const double secondsPerBeat = 60.0 / score.bpm;
    const Balance& balance = style.race ? raceBalance : menuBalance;

    // Three buses: the dry mix, what goes to the echo, what goes to the room.
    Bus mix(n), echo(n), room(n);
    NoteCache cache(style.race);
    auto place = [&](std::span<const float> samples, const Note& note, float velocity) {
        const auto start = std::ptrdiff_t(std::llround(note.beat * samplesPerBeat));
        const Part& part = partOf(balance, note.instrument);
        const float gain = velocity * part.level;
        addWrapped(mix, samples, start, gain, note.pan);
        if (part.echo > 0.0f) addWrapped(echo, samples, start, gain * part.echo, note.pan);
        if (part.room > 0.0f) addWrapped(room, samples, start, gain * part.room, note.pan);
    };
    // The notes of a pad chord start together: they are summed once per chord and side, and a
    // chord that comes back is not summed again.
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
                const auto& part = cache.get(INSTRUMENT::PAD, score.notes[k].midi,
                                             note.lengthBeats * secondsPerBeat, note.variant);
                it->second.resize(std::max(it->second.size(), part.size()), 0.0f);
                for (std::size_t j = 0; j < part.size(); ++j)
                    it->second[j] += part[j];
            }
        place(it->second, note, note.velocity);
        i = end;
    }
    // Echoes of the lead and plucks a dotted eighth apart; the room round everything but the bass.
    pingPong(echo, mix, std::size_t(std::llround(samplesPerBeat * 0.75)), 0.38f, balance.echoReturn);
    reverb(room, mix, balance.roomReturn);

    // No rumble below the kick; then the level, with peaks bent under the ceiling.
    Biquad lowCutLeft, lowCutRight;
    lowCutLeft.set(Biquad::KIND::HIGH_PASS, 28.0, 0.7);
    lowCutRight.set(Biquad::KIND::HIGH_PASS, 28.0, 0.7);
    std::vector<float> out(2 * n);
    circular(n, samplesFor(1.0), [&](std::size_t i, bool live) {
        const float l = lowCutLeft.process(mix.left[i]), r = lowCutRight.process(mix.right[i]);
        if (live) out[2 * i] = l, out[2 * i + 1] = r;
    });
    mix = Bus(0);
    echo = Bus(0);
    room = Bus(0);
    if (engine::ClipLibrary::stopRequested()) return {};
    normalizeRms(out, musicRmsDb);
    softLimit(out, musicCeilingDb - 3.0, musicCeilingDb);
    return toClip(out, 2);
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

#pragma once
// A piece of music as notes: what the composer writes and the music renderer plays.
#include <cstdint>
#include <string>
#include <vector>

namespace content::audio {

enum class INSTRUMENT {
    KICK,
    SNARE,
    CLAP,
    HAT_CLOSED,
    HAT_OPEN,
    CRASH_CYMBAL,
    SHAKER,
    BASS,
    PAD,
    LEAD,  // a saw lead for the race
    KEYS,  // a soft electric piano for the menu
    PLUCK, // arpeggios
};

struct Note {
    INSTRUMENT instrument;
    double beat;        // from the start of the loop
    double lengthBeats; // how long it is held
    int midi = 0;       // pitch (ignored by the drums)
    float velocity = 1.0f;
    float pan = 0.0f; // -1 left … 1 right
    int variant = 0;  // a second take of the same note (pads use one per side)
};

// What a track should be like; the composer turns it into a score, always the same for the same
// style.
struct TrackStyle {
    std::string name;
    bool race = false; // driving race music, or the calmer menu music
    double bpm = 120.0;
    int root = 57; // MIDI note of the key's tonic (57 = A3)
    bool minor = true;
    int bars = 32; // a multiple of 8
    std::uint64_t seed = 1;
};

struct Score {
    double bpm = 120.0;
    int bars = 0;
    std::vector<Note> notes;

    double beats() const { return bars * 4.0; }
    double seconds() const { return beats() * 60.0 / bpm; }
};

Score compose(const TrackStyle& style);

} // namespace content::audio

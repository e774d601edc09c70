#pragma once
// The voices of the music: drums, bass, pad, leads and a pluck, each rendering one note to mono
// samples (its release tail included). Notes that repeat (the same pitch and length) are rendered
// once and reused, which keeps a whole track cheap to make.
#include "content/audio/Score.h"

#include <map>
#include <tuple>
#include <vector>

namespace content::audio {

// One note at full velocity; `seconds` is how long it is held.
std::vector<float> renderNote(INSTRUMENT instrument, int midi, double seconds, int variant, bool race);

class NoteCache {
  public:
    explicit NoteCache(bool race) : _race(race) {}
    const std::vector<float>& get(INSTRUMENT instrument, int midi, double seconds, int variant);
    // The same note as get() gives, made for the caller alone and not kept.
    std::vector<float> once(INSTRUMENT instrument, int midi, double seconds, int variant) const;

  private:
    bool _race;
    std::map<std::tuple<int, int, long, int>, std::vector<float>> _notes;
};

} // namespace content::audio

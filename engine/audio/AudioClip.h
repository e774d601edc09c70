#pragma once
// A sound clip: 16-bit PCM samples, mono or stereo, at a given sample rate, known by its name.
//
// Clips are values. The samples are shared and never change once made, so copies are cheap and a
// clip may be held by a data container, a source and the sound device at once. A clip read from an
// asset first carries only its name; the audio sources look the name up in the ClipLibrary when it
// is given to them (engine/audio/ClipLibrary.h), and a name nobody defined plays as silence with
// one error line.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The samples of a clip, interleaved (left, right, left, ... for stereo).
struct ClipSamples {
    int channels = 1;
    int frequency = 44100;
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// Why these samples cannot be played (channels other than 1 or 2, a rate outside 8000..192000 Hz, a
// sample count that is not a whole number of frames), or empty when they can. Logs nothing.
std::string clipSamplesFault(const ClipSamples& samples);

class AudioClip {
  public:
    static constexpr int defaultFrequency = 44100;

    AudioClip() = default;
    // A clip known by name only; its samples come from the ClipLibrary when it is played. Not
    // explicit, so lists of names read as lists of clips ({"crash_a"}, {"crash_b"}).
    AudioClip(std::string clipName) : name(std::move(clipName)) {}
    // A clip with its samples. Samples that cannot be played (clipSamplesFault) give a clip with no
    // samples and an error line naming the clip.
    static AudioClip fromSamples(std::string name, int channels, int frequency,
                                 std::vector<std::int16_t> samples);
    // The same from floats in [-1, 1]; values beyond are clamped to full scale.
    static AudioClip fromFloats(std::string name, int channels, int frequency,
                                std::span<const float> samples);

    std::string name;

    // Whether the clip carries samples (a clip of zero frames carries none).
    bool isLoaded() const { return _data && !_data->samples.empty(); }
    // Length in seconds: frames / frequency; 0 without samples.
    float length() const;
    int channels() const { return _data ? _data->channels : 0; }
    int frequency() const { return _data ? _data->frequency : 0; }
    std::size_t frameCount() const { return _data ? _data->frameCount() : 0; }
    std::span<const std::int16_t> samples() const {
        return _data ? std::span<const std::int16_t>(_data->samples) : std::span<const std::int16_t>();
    }
    const std::shared_ptr<const ClipSamples>& data() const { return _data; }

    // The same name, with these samples.
    AudioClip withData(std::shared_ptr<const ClipSamples> data) const {
        AudioClip c(name);
        c._data = std::move(data);
        return c;
    }

    // Gives this clip these samples, in place (no copy of the name).
    void setData(std::shared_ptr<const ClipSamples> data) { _data = std::move(data); }

    // Same name and the same samples (the same shared block, or both without samples).
    bool operator==(const AudioClip&) const = default;

  private:
    std::shared_ptr<const ClipSamples> _data;
};

} // namespace engine

/*
 * Checks and wraps PCM samples into shareable sound clips. Float input is converted to 16-bit and
 * then takes the same path as integer input, so clipSamplesFault() judges both, and samples that
 * fail are dropped while the name is kept.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string clipSamplesFault(const ClipSamples& s) {
    if (s.channels != 1 && s.channels != 2)
        return "has " + std::to_string(s.channels) + " channels; only mono and stereo clips can be played";
    if (s.frequency < 8000 || s.frequency > 192000)
        return "has a sample rate of " + std::to_string(s.frequency) +
               " Hz; rates from 8000 to 192000 Hz can be played";
    // The channel count is 1 or 2 by here, so the division is defined; 7 stereo samples leave a
    // remainder of 1 and are refused, and zero samples pass.
    if (s.samples.size() % std::size_t(s.channels) != 0)
        return "holds " + std::to_string(s.samples.size()) + " samples, not a whole number of stereo frames";
    return {};
}

AudioClip AudioClip::fromSamples(std::string name, int channels, int frequency,
                                 std::vector<std::int16_t> samples) {
    AudioClip clip(std::move(name));
    auto data = std::make_shared<ClipSamples>(ClipSamples{channels, frequency, std::move(samples)});
    if (std::string fault = clipSamplesFault(*data); !fault.empty()) {
        Log::error("Sound clip '" + clip.name + "' " + fault);
        return clip;
    }
    clip._data = std::move(data);
    return clip;
}

AudioClip AudioClip::fromFloats(std::string name, int channels, int frequency,
                                std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float v = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps +1.0 inside int16_t: 1.0 gives 32767, -1.0 gives -32767, and 0.5
        // gives 16383.5, rounded to 16384.
        pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return fromSamples(std::move(name), channels, frequency, std::move(pcm));
}

float AudioClip::length() const {
    if (!_data || _data->frequency <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(_data->frameCount()) / _data->frequency);
}

} // namespace engine

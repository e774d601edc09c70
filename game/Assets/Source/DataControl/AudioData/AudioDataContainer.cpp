#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Assets::Source::DataControl::AudioData {

const engine::AudioClip* AudioDataContainer::getCrashSound() const {
    if (crashSounds.empty()) {
        engine::Log::error("No crash sounds to play");
        return nullptr;
    }
    // Same draw as the road tiles: the upper bound is excluded.
    const auto count = static_cast<int32_t>(crashSounds.size());
    return &crashSounds[static_cast<std::size_t>(engine::Random::range(0, count - 1))];
}

} // namespace Assets::Source::DataControl::AudioData

#pragma once
// The sound clips of the game: music lists, interface sounds and the car's sounds.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/audio/AudioClip.h"

#include <vector>

namespace Assets::Source::DataControl::AudioData {

class AudioDataContainer : public Base::BaseDataContainer {
  public:
    // The one audio container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<AudioDataContainer> instance;

    std::vector<engine::AudioClip> menuMusicClips;
    std::vector<engine::AudioClip> raceMusicClips;
    engine::AudioClip purchaseSound;
    engine::AudioClip buttonClickSound;
    engine::AudioClip upgradeClickSound;
    engine::AudioClip engineSound;
    std::vector<engine::AudioClip> crashSounds;
    engine::AudioClip hitSound;
    engine::AudioClip gearShiftSound;
    engine::AudioClip skidSound;

    void initializeContainer() override { instance = this; }

    // One of the crash clips drawn at random; the last clip of the list is never drawn (unless it is
    // the only one). Nothing (with an error) when there are no crash clips.
    const engine::AudioClip* getCrashSound() const;
};

} // namespace Assets::Source::DataControl::AudioData

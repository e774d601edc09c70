#include "game/Assets/Source/Audio/Components/AudioObject.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

namespace Assets::Source::Audio::Components {

using DataControl::AudioData::AudioDataContainer;
using DataControl::SettingsData::SettingsDataContainer;

namespace {

// Full volume when no settings container is registered.
float effectsVolume() {
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    return settings ? settings->soundEffectsVolume : 1.0f;
}

} // namespace

void AudioObject::awake() {
    Utilities::registerLastWins(instance, this);
    initializeCustomMono();
}

void AudioObject::start() {
    source = getComponent<engine::AudioSource>();
    if (source) source->setVolume(effectsVolume());
    // Without the audio container the clips keep what they already held.
    if (const AudioDataContainer* audio = AudioDataContainer::instance) {
        purchaseSoundClip = audio->purchaseSound;
        clickSoundClip = audio->buttonClickSound;
        upgradeSoundClip = audio->upgradeClickSound;
    }
}

void AudioObject::playInterfaceSound(const engine::AudioClip& clip) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    s->setClip(clip);
    // At the effects volume of now: the click of the settings' own volume step sounds at the new
    // volume. One-shots overlap: a second click does not cut the first.
    s->setVolume(effectsVolume());
    s->playOneShot(s->clip());
}

} // namespace Assets::Source::Audio::Components

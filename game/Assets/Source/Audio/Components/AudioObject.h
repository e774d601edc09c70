#pragma once
// The interface's short sounds for the menu and the garage: the button click, the purchase and the
// upgrade, played as overlapping one-shots at the effects volume by the audio source on the same
// object. One per scene that has them; the last one made is registered.
#include "game/Assets/Source/Utilities/ClassState.h"
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

namespace Assets::Source::Audio::Components {

class AudioObject : public Utilities::CustomMono {
    LW_COMPONENT(AudioObject)

  public:
    static inline Utilities::SceneInstance<AudioObject> instance;

    AudioObject() = default;
    AudioObject(const AudioObject& other) : CustomMono(other) {}

    engine::AudioClip clickSoundClip;
    engine::AudioClip purchaseSoundClip;
    engine::AudioClip upgradeSoundClip;
    engine::Handle<engine::AudioSource> source;

    void playClickSound() { playInterfaceSound(clickSoundClip); }
    void playPurchaseSound() { playInterfaceSound(purchaseSoundClip); }
    void playUpgradeSound() { playInterfaceSound(upgradeSoundClip); }

    void visitReferences(engine::ReferenceVisitor& v) override { v(source); }

  protected:
    void awake() override;
    void start() override;

  private:
    // Loads `clip` into the source and plays it over whatever the source still plays.
    void playInterfaceSound(const engine::AudioClip& clip);
};

} // namespace Assets::Source::Audio::Components

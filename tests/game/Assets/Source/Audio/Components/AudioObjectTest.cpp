// The interface sounds: overlapping one-shots of the container's clips at the effects volume.
#include "AudioTestSupport.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace audio_test {
namespace {

using Assets::Source::Audio::Components::AudioObject;

// Fixture whose three clips last 0.5 s each and are put in the container before addObject makes an
// AudioObject, so the container is already filled when the component arrives.
class AudioObjectTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        defineClip("test_click", 0.5);
        defineClip("test_purchase", 0.5);
        defineClip("test_upgrade", 0.5);
        audio.buttonClickSound = engine::AudioClip("test_click");
        audio.purchaseSound = engine::AudioClip("test_purchase");
        audio.upgradeClickSound = engine::AudioClip("test_upgrade");
    }
    AudioObject* addObject() {
        engine::GameObject* g = engine::GameObject::create("AudioObject");
        // The source is added ahead of the AudioObject, with playOnAwake off so that it makes no
        // sound by itself.
        g->addComponent<engine::AudioSource>()->playOnAwake = false;
        return g->addComponent<AudioObject>();
    }
    // Asks the audio service about this object's own source, so source must be set before the
    // call.
    std::size_t playing(const AudioObject* object) {
        return runtime.service<engine::Audio>().oneShotsPlaying(*object->source);
    }
};

TEST_F(AudioObjectTest, TwoQuickClicksAreBothHeardTheSecondOverTheFirst) {
    AudioObject* object = addObject();
    step();
    object->playClickSound();
    // Three frames of 1/60 s are only 0.05 s, so the first 0.5 s clip is still sounding when the
    // second begins.
    step(3);
    object->playClickSound();
    step();
    EXPECT_EQ(playing(object), 2u);
    // The second click has then had 1 + 30 frames, about 0.517 s, just past its 0.5 s.
    step(30); // both have ended
    EXPECT_EQ(playing(object), 0u);
}

TEST_F(AudioObjectTest, EachSoundPlaysItsClipAndTheVolumeFollowsTheSettings) {
    settings.soundEffectsVolume = 0.3f;
    AudioObject* object = addObject();
    step();
    EXPECT_FLOAT_EQ(object->source->volume(), 0.3f);
    EXPECT_EQ(object->clickSoundClip.name, "test_click");
    struct Row {
        void (AudioObject::*play)();
        const char* clip;
    };
    for (const Row& r : {Row{&AudioObject::playClickSound, "test_click"},
                         Row{&AudioObject::playPurchaseSound, "test_purchase"},
                         Row{&AudioObject::playUpgradeSound, "test_upgrade"}}) {
        SCOPED_TRACE(r.clip);
        // No step runs between this change and the volume check, so in the first row the play call
        // itself has to take the source from 0.3 to 0.7.
        settings.soundEffectsVolume = 0.7f;
        (object->*r.play)();
        EXPECT_EQ(object->source->clip().name, r.clip);
        EXPECT_FLOAT_EQ(object->source->volume(), 0.7f);
    }
    // The three sounds were started without a step between them, so they overlap and all count.
    step();
    EXPECT_EQ(playing(object), 3u);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(AudioObjectTest, TheLastOneMadeIsRegistered) {
    AudioObject* first = addObject();
    EXPECT_EQ(AudioObject::instance.get(), first);
    // The first object is still there, yet the newer one takes over the instance, and it does so
    // without a step.
    AudioObject* second = addObject();
    EXPECT_EQ(AudioObject::instance.get(), second);
}

} // namespace
} // namespace audio_test

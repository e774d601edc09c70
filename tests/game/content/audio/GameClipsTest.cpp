/*
 * Checks that the sound clips named by an audio container match those the game can make. The
 * fixture defines the clips first, then each test passes a container to prepareGameClips(), which
 * returns the number of problems it found and logs an error for each. One test uses the container
 * loaded from the content data and expects none; the other fills one by hand with three problems
 * and goes on to play the unknown clips.
 */
#include "content/audio/GameClips.h"
#include "content/ContainerAssets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::DataControl::AudioData::AudioDataContainer;
using engine::LogLevel;

class GameClipsTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override { content::audio::defineGameClips(); }
    void TearDown() override {
        // Clips may still be in the making when a test ends, so this waits for them before the
        // runtime is torn down.
        engine::ClipLibrary::finishPreparing();
        RuntimeTest::TearDown();
    }
};

TEST_F(GameClipsTest, EveryClipTheAudioAssetNamesIsMade) {
    ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
    const AudioDataContainer& audio = content::dataContainers().audio;
    EXPECT_EQ(content::audio::prepareGameClips(audio), 0);
    // No line of any level, so even a warning from loading or preparing fails the test.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_GE(audio.menuMusicClips.size(), 3u);
    EXPECT_GE(audio.raceMusicClips.size(), 3u);
    EXPECT_GE(audio.crashSounds.size(), 3u);
    // The short sounds are made first, so they are ready almost at once.
    engine::ClipLibrary::finishPreparing();
    for (const std::string& name : content::audio::gameClipNames())
        EXPECT_TRUE(engine::ClipLibrary::isMade(name)) << name;
    EXPECT_TRUE(engine::ClipLibrary::load(audio.engineSound.name).ok());
}

TEST_F(GameClipsTest, AnEmptyMusicListOrAnUnknownNameIsReportedAndStaysSilent) {
    // Every field but three gets a clip the game makes, so that each report can be traced to one
    // cause.
    AudioDataContainer audio;
    audio.engineSound = engine::AudioClip("car_engine_loop");
    audio.gearShiftSound = engine::AudioClip("car_gear_shift");
    audio.skidSound = engine::AudioClip("car_skid_loop");
    audio.hitSound = engine::AudioClip("car_hit");
    audio.crashSounds = {{"car_crash_heavy"}, {"car_crash_wood"}};
    audio.buttonClickSound = engine::AudioClip("ui_button_click");
    audio.purchaseSound = engine::AudioClip("ui_purchase");
    audio.upgradeClickSound = engine::AudioClip("ui_kazoo");
    audio.raceMusicClips = {{"music_race_redline"}};
    // menuMusicClips left empty.
    EXPECT_EQ(content::audio::prepareGameClips(audio), 3);
    EXPECT_TRUE(log.has(LogLevel::ERROR,
                        "The audio asset's menuMusicClips list is empty: the menu's music stays silent"));
    EXPECT_TRUE(log.has(LogLevel::ERROR,
                        "The audio asset's crashSounds[1] names sound clip 'car_crash_wood', which "
                        "the game does not make: it stays silent"));
    EXPECT_TRUE(log.has(LogLevel::ERROR,
                        "The audio asset's upgradeClickSound names sound clip 'ui_kazoo', which the "
                        "game does not make: it stays silent"));

    // A source given the unknown clip plays nothing, and the run goes on.
    auto* s = engine::GameObject::create("Interface")->addComponent<engine::AudioSource>();
    // Both ways of playing are tried, a one-shot and a clip set on the source, each with a
    // different unknown clip.
    s->playOneShot(audio.upgradeClickSound, 1.0f);
    s->setClip(audio.crashSounds[1]);
    s->play();
    step(3);
    EXPECT_FALSE(s->isPlaying());
    // Exactly zero, not merely quiet: nothing else plays in this runtime, so any sample above zero
    // would come from the unknown clips.
    EXPECT_EQ(engine::signal::peak(runtime.service<engine::Audio>().lastMix()), 0.0f);
}

} // namespace

// The scenes' music players and interface sound object, and the order of the audio asset's lists.
#include "RaceTest.h"

#include "content/DataScene.h"
#include "content/RaceAudio.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/Audio/Components/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <set>

namespace data_test {
namespace {

using Assets::Source::Audio::Components::AudioObject;
using Assets::Source::Audio::Components::AudioPlayer;

// Checks the audio on three levels: the order of the clip lists in the loaded asset, the music
// player of a running race, and the music player and interface sounds of a small scene holding
// only data and menu audio. The race test finishes the clip preparation itself before it expects
// music, because the scene starts without waiting for it.
class RaceAudioTest : public RaceTest {
  protected:
    // Gives null when the scene has no music player, so tests assert on the result before using
    // it.
    static AudioPlayer* musicPlayer() {
        engine::GameObject* g = engine::findObject("AudioPlayer");
        return g ? g->getComponent<AudioPlayer>() : nullptr;
    }
};

TEST_F(RaceAudioTest, EveryTrackAndCrashSoundOfTheAssetCanBeDrawn) {
    // The draw never picks a list's last entry, so each list ends with a repeat of an earlier one.
    const auto& audio = containers().audio;
    for (const auto* list : {&audio.menuMusicClips, &audio.raceMusicClips, &audio.crashSounds}) {
        ASSERT_GE(list->size(), 2u);
        // The two sets are compared by name: a list a, b, c, a leaves a, b, c drawable and passes,
        // while a, b, c would lose c and fail.
        std::set<std::string> all, drawable;
        for (std::size_t i = 0; i < list->size(); ++i) {
            all.insert((*list)[i].name);
            if (i + 1 < list->size()) drawable.insert((*list)[i].name);
        }
        EXPECT_EQ(drawable, all) << list->front().name;
        // Three different names plus the closing repeat mean at least four entries in each list.
        EXPECT_GE(all.size(), 3u);
    }
}

TEST_F(RaceAudioTest, TheRaceScenePlaysARaceTrackAtTheMusicVolume) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(5);
    // The race does not wait for its music: the track comes in once made.
    engine::ClipLibrary::finishPreparing();
    race.run(2);
    AudioPlayer* player = musicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerType, AudioPlayer::PLAYER_TYPE::RACE);
    EXPECT_TRUE(player->play);
    ASSERT_TRUE(player->audioSource);
    EXPECT_TRUE(player->audioSource->isPlaying());
    // Which track was drawn is not fixed, so the clip's name is looked up among all the race
    // tracks.
    std::set<std::string> raceTracks;
    for (const auto& clip : containers().audio.raceMusicClips)
        raceTracks.insert(clip.name);
    EXPECT_TRUE(raceTracks.count(player->audioSource->clip().name)) << player->audioSource->clip().name;
    EXPECT_FLOAT_EQ(player->audioSource->volume(), containers().settings.musicVolume);
    EXPECT_GT(player->playBackLength, 60.0f); // a whole track, 60 to 120 s
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    race.shutdown();
}

TEST_F(RaceAudioTest, TheMenuAudioPlaysAMenuTrackAndServesTheInterfaceSounds) {
    engine::Runtime menu{engine::Runtime::Options{raceFrame}};
    ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
    // The data master is added before the audio, and nothing of the menu's interface is built, so
    // a failure here points to the audio itself.
    engine::SceneManager::registerScene("menuWithAudio", [] {
        content::addDataMaster();
        content::addMenuAudio();
    });
    ASSERT_TRUE(menu.startScene("menuWithAudio"));
    menu.run(5);
    AudioPlayer* player = musicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerType, AudioPlayer::PLAYER_TYPE::MENU_GARAGE);
    EXPECT_TRUE(player->audioSource->isPlaying());
    // rfind with position 0 tests for a prefix: it gives 0 only when the name starts with
    // "music_menu_".
    EXPECT_EQ(player->audioSource->clip().name.rfind("music_menu_", 0), 0u);
    AudioObject* sounds = AudioObject::instance.get();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->clickSoundClip.name, containers().audio.buttonClickSound.name);
    EXPECT_EQ(sounds->purchaseSoundClip.name, containers().audio.purchaseSound.name);
    EXPECT_EQ(sounds->upgradeSoundClip.name, containers().audio.upgradeClickSound.name);
    // The purchase sound stands for the interface sounds here: one frame after the call its source
    // must be playing.
    sounds->playPurchaseSound();
    menu.step();
    EXPECT_TRUE(sounds->source->isPlaying());
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
    menu.shutdown();
}

} // namespace
} // namespace data_test

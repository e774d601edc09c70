// The music player: random tracks one after another (never the last of the list), the volume of
// the settings, switching the music off and on, and what it says about missing parts.
#include "AudioTestSupport.h"

#include "game/Assets/Source/Audio/Components/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace audio_test {
namespace {

using Assets::Source::Audio::Components::AudioPlayer;
using engine::LogLevel;

// Fixture with one menu track and three race tracks of 0.1 s, about six frames each, so that many
// changes of track fit into a short run.
class AudioPlayerTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        for (const char* name : {"test_track_a", "test_track_b", "test_track_c"})
            defineClip(name, 0.1);
        audio.menuMusicClips = {{"test_track_a"}};
        audio.raceMusicClips = {{"test_track_a"}, {"test_track_b"}, {"test_track_c"}};
    }
    // Type and switch are set after the component is added but before the caller's first step.
    // Leaving out the source gives the player a game object without an AudioSource, for the error
    // case.
    AudioPlayer* addPlayer(AudioPlayer::PLAYER_TYPE type, bool play = true, bool withSource = true) {
        engine::GameObject* g = engine::GameObject::create("AudioPlayer");
        if (withSource) g->addComponent<engine::AudioSource>()->playOnAwake = false;
        auto* player = g->addComponent<AudioPlayer>();
        player->playerType = type;
        player->play = play;
        return player;
    }
};

TEST_F(AudioPlayerTest, OfThreeTracksOnlyTheFirstTwoAreEverPlayed) {
    AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::RACE);
    std::map<std::string, int> framesPlayed;
    for (int frame = 0; frame < 900; ++frame) { // 15 s of 0.1 s tracks
        step();
        // Silent frames between two tracks are left out, since the checks below hold only while
        // something is sounding.
        if (player->audioSource->isPlaying()) {
            ++framesPlayed[player->audioSource->clip().name];
            EXPECT_EQ(player->currentAudioClip.name, player->audioSource->clip().name);
            EXPECT_NEAR(player->playBackLength, 0.1f, 1e-3f);
        }
    }
    // count looks the name up without inserting it, which operator[] would do.
    EXPECT_EQ(framesPlayed.count("test_track_c"), 0u);
    // An even draw gives each of the two tracks several hundred of the 900 frames, so a floor of
    // 100 leaves wide room for chance.
    EXPECT_GT(framesPlayed["test_track_a"], 100);
    EXPECT_GT(framesPlayed["test_track_b"], 100);
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

TEST_F(AudioPlayerTest, OneTrackRepeatsStartingAgainRightAfterItEnds) {
    audio.menuMusicClips = {{"test_track_long"}};
    // Defined before the player exists, so the name in the menu list can be found once it starts.
    defineClip("test_track_long", 0.25);
    AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::MENU_GARAGE);
    std::vector<int> gaps; // frames without music between two plays
    int silent = 0, plays = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        const bool playing = player->audioSource->isPlaying();
        // A silent frame followed by a sounding one marks a new play. The first play records no
        // gap, because the silence before it is not between two plays.
        if (playing && !wasPlaying) {
            ++plays;
            if (plays > 1) gaps.push_back(silent);
            EXPECT_EQ(player->audioSource->clip().name, "test_track_long");
            // One frame is about 0.0167 s, so a play seen here may be at most one frame old.
            EXPECT_LT(player->playBackCurrentTime, 0.02f); // from its beginning
        }
        // Runs after the check above, which still needs the length of the silence that has just
        // ended.
        silent = playing ? 0 : silent + 1;
        wasPlaying = playing;
    }
    // 0.25 s is 15 frames, and at most 2 silent ones make a cycle of 17. The 300 frames hold 17
    // full cycles, hence the lower bound.
    EXPECT_GE(plays, 17); // 5 s of a 0.25 s track
    for (int gap : gaps)
        EXPECT_LE(gap, 2); // the frame it ends in, and the frame the player notices
}

TEST_F(AudioPlayerTest, AVolumeChangeIsHeardInTheSameFrame) {
    settings.musicVolume = 0.5f;
    AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::RACE);
    step(3);
    EXPECT_FLOAT_EQ(player->audioSource->volume(), 0.5f);
    // Nothing is called on the player here, so it must pick the setting up during the single step
    // that follows.
    settings.musicVolume = 0.2f;
    step();
    EXPECT_FLOAT_EQ(player->audioSource->volume(), 0.2f);
}

TEST_F(AudioPlayerTest, SwitchedOffTheMusicStopsAndSwitchedOnANewTrackStartsFromItsBeginning) {
    // With two entries of the same name the drawn track is known, and at 5 s it cannot end during
    // the test.
    audio.raceMusicClips = {{"test_track_long"}, {"test_track_long"}};
    defineClip("test_track_long", 5.0);
    AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::RACE);
    step(30);
    ASSERT_TRUE(player->audioSource->isPlaying());
    // The first of the 30 steps starts the track and the other 29 move it on, to about 0.483 s.
    // The tolerance covers one frame either way.
    EXPECT_NEAR(player->playBackCurrentTime, 29.0f / 60.0f, 0.02f);
    EXPECT_NEAR(player->playBackLength, 5.0f, 1e-3f);
    player->play = false;
    step();
    EXPECT_FALSE(player->audioSource->isPlaying());
    EXPECT_EQ(player->audioSource->time(), 0.0f); // stopped, not held
    EXPECT_EQ(player->playBackCurrentTime, 0.0f);
    EXPECT_EQ(player->playBackLength, 0.0f);
    step(10);
    player->play = true;
    step();
    EXPECT_TRUE(player->audioSource->isPlaying());
    // Had the track been resumed it would stand near 0.48 s, so a time below 0.02 s shows a fresh
    // start.
    EXPECT_LT(player->playBackCurrentTime, 0.02f);
}

TEST_F(AudioPlayerTest, MissingPartsAreReportedAndThePlayerStaysSilent) {
    // One row says which part is left out and lists the exact errors expected, in order.
    struct Case {
        bool withSource;
        bool emptyMenu, emptyRace;
        std::vector<std::string> errors;
    };
    // The player is of type RACE in each row, so the second row shows that an empty menu list is
    // reported even by a player that does not use it.
    const Case cases[] = {
        {false, false, false, {"Audio Source component on the game object is null"}},
        {true, true, false, {"Menu music array is null"}},
        {true, false, true, {"Race music array is null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.front());
        // Drops the messages of the previous row, as the whole log is compared below.
        log.clear();
        if (c.emptyMenu) audio.menuMusicClips.clear();
        if (c.emptyRace) audio.raceMusicClips.clear();
        // The race list is chosen, so an empty race list leaves the player nothing to play.
        AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::RACE, true, c.withSource);
        // Twenty frames, so that an error repeated in each frame would add entries and fail the
        // exact comparison.
        step(20);
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::ERROR) errors.push_back(line.message);
        EXPECT_EQ(errors, c.errors);
        // Checked only here, because the row without a source leaves no audioSource to ask.
        if (c.emptyRace) {
            EXPECT_FALSE(player->audioSource->isPlaying());
        }
        // The player goes before the lists are filled again, so it cannot start playing or log
        // into the next row.
        engine::destroyImmediate(player->gameObject());
        audio.menuMusicClips = {{"test_track_a"}};
        audio.raceMusicClips = {{"test_track_a"}, {"test_track_b"}};
    }
}

TEST_F(AudioPlayerTest, TheDrawNeverPicksTheLastClipUnlessItIsTheOnlyOne) {
    // The player is switched off and no step is run; it serves only to call getRandomClip.
    AudioPlayer* player = addPlayer(AudioPlayer::PLAYER_TYPE::RACE, false);
    const std::vector<engine::AudioClip> four{{"w"}, {"x"}, {"y"}, {"z"}};
    std::map<std::string, int> drawn;
    // Three clips can be drawn, so each is expected about 1000 times with a spread of roughly 26.
    // The floor of 800 is therefore far from chance, but would catch a lopsided draw.
    for (int i = 0; i < 3000; ++i)
        ++drawn[player->getRandomClip(four).name];
    EXPECT_EQ(drawn.count("z"), 0u);
    for (const char* name : {"w", "x", "y"})
        EXPECT_GT(drawn[name], 800) << name; // about a third each
    // The two short lists are the edge cases: leaving out the last of one clip would leave
    // nothing, and an empty list must give a clip without a name.
    EXPECT_EQ(player->getRandomClip({{"only"}}).name, "only");
    EXPECT_TRUE(player->getRandomClip({}).name.empty());
}

} // namespace
} // namespace audio_test

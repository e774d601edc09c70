#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/core/GameObject.h"
#include "support/AllocationCounter.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <AL/al.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using engine::Audio;
using engine::AudioSource;
using engine::LogLevel;
namespace signal = engine::signal;

class AudioSourceTest : public testing_support::AudioTest {
  protected:
    // The mix of the next `frames` frames, left and right averaged.
    std::vector<float> mixOf(int frames) {
        // Taking the mix also moves the game on by that many frames, so callers have to count them
        // in their timing: mixOf(6) uses up 0.1 s of a clip.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            step();
            const auto block = signal::channel(audio().lastMix(), 2, 2);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }
    float alFloat(std::uint32_t voice, int what) {
        // OpenAL calls act on the current context, so the device's own is selected before the
        // query. The -1 set beforehand stays if the query fails, and is no valid gain or pitch.
        audio().device()->makeCurrent();
        float v = -1.0f;
        alGetSourcef(voice, what, &v);
        return v;
    }
    int alInt(std::uint32_t voice, int what) {
        audio().device()->makeCurrent();
        int v = -1;
        alGetSourcei(voice, what, &v);
        return v;
    }

    engine::AudioClip beep = testing_support::sineClip("beep", 441.0, 0.5);
};

TEST_F(AudioSourceTest, HeadlessServiceMixesIntoNothingAndSourcesWork) {
    EXPECT_EQ(audio().output(), Audio::OUTPUT::SILENT_MIX);
    AudioSource* s = source(beep);
    EXPECT_EQ(audio().sourceCount(), 1u);
    ASSERT_NE(s->voice(), 0u);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    stepSeconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    // A clip that does not loop ends by itself.
    stepSeconds(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // 0.25 s is 15 frames and 0.3 s is 18, at 60 frames a second.
    EXPECT_DOUBLE_EQ(audio().clock(), 33 * frameTime);
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAcrossManyLengths) {
    AudioSource* s = source(beep);
    s->setLoop(true);
    s->play();
    for (int lengths = 0; lengths < 6; ++lengths) {
        stepSeconds(0.5);
        ASSERT_TRUE(s->isPlaying()) << "after " << lengths + 1 << " clip lengths";
    }
    EXPECT_EQ(alInt(s->voice(), AL_LOOPING), AL_TRUE);
    // Still sounding: the mix carries the tone.
    EXPECT_GT(signal::toneAmplitude(mixOf(6), 44100, 441.0), 0.1);
    // Turning the loop off does not cut the sound: the pass under way plays to its end, which
    // comes within one clip length of 0.5 s, so 0.55 s is enough.
    s->setLoop(false);
    stepSeconds(0.55);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchVolumeAndDistanceReachTheDevice) {
    AudioSource* s = source(beep);
    struct Case {
        float pitch, volume, distance;
        float wantPitch, wantVolume, wantDistance;
    };
    // Pitch is held to 0..10 and distance has a floor of 0 but no upper limit at 500. The source
    // reports the limited pitch and volume, not the ones asked for, and the voice gets them
    // without having been played.
    const Case cases[] = {
        {1.5f, 0.25f, 20.0f, 1.5f, 0.25f, 20.0f}, {0.5f, 1.0f, 40.0f, 0.5f, 1.0f, 40.0f},
        {2.5f, 1.2f, 30.0f, 2.5f, 1.0f, 30.0f}, // volume is held to 0..1
        {-1.0f, -0.5f, -5.0f, 0.0f, 0.0f, 0.0f},  {25.0f, 0.6f, 500.0f, 10.0f, 0.6f, 500.0f},
    };
    for (const Case& c : cases) {
        s->setPitch(c.pitch);
        s->setVolume(c.volume);
        s->setMaxDistance(c.distance);
        EXPECT_FLOAT_EQ(s->pitch(), c.wantPitch);
        EXPECT_FLOAT_EQ(s->volume(), c.wantVolume);
        EXPECT_FLOAT_EQ(alFloat(s->voice(), AL_PITCH), c.wantPitch);
        EXPECT_FLOAT_EQ(alFloat(s->voice(), AL_GAIN), c.wantVolume);
        EXPECT_FLOAT_EQ(alFloat(s->voice(), AL_MAX_DISTANCE), c.wantDistance);
    }
}

TEST_F(AudioSourceTest, PitchAndVolumeAreHeardInTheMix) {
    AudioSource* s = source(beep);
    // Needed for the length of the test: 13 frames at normal pitch and 13 at double pitch use up
    // 39 frames of clip, 0.65 s, while the clip has 0.5 s.
    s->setLoop(true);
    s->play();
    step();
    const std::vector<float> plain = mixOf(12);
    s->setPitch(2.0f);
    s->setVolume(0.5f);
    // This frame is left out of the measurement, so the next twelve hold just the new settings:
    // twice the pitch moves 441 Hz to 882 Hz, and half the volume is 20 x log10(0.5) = -6.02 dB.
    step();
    const std::vector<float> changed = mixOf(12);
    EXPECT_NEAR(signal::fundamental(plain, 44100, 200.0, 1500.0), 441.0, 3.0);
    EXPECT_NEAR(signal::fundamental(changed, 44100, 200.0, 1500.0), 882.0, 6.0);
    EXPECT_NEAR(signal::decibels(signal::rms(changed)) - signal::decibels(signal::rms(plain)), -6.02, 0.3);
}

TEST_F(AudioSourceTest, OneShotsOverlapInsteadOfCuttingEachOther) {
    const auto low = testing_support::sineClip("low", 300.0, 0.4);
    const auto high = testing_support::sineClip("high", 1200.0, 0.4);
    // One-shots bring their own clip, so the source needs none, and isPlaying() counts them too.
    AudioSource* s = source({});
    s->playOneShot(low);
    stepSeconds(0.1);
    s->playOneShot(high);
    EXPECT_EQ(audio().oneShotsPlaying(*s), 2u);
    EXPECT_TRUE(s->isPlaying());
    const std::vector<float> both = mixOf(6);
    EXPECT_GT(signal::toneAmplitude(both, 44100, 300.0), 0.1);
    EXPECT_GT(signal::toneAmplitude(both, 44100, 1200.0), 0.1);
    // The first ends on its own time, the second goes on.
    stepSeconds(0.25);
    // The six mixed frames count as 0.1 s, so this is 0.45 s in: the low tone ended at 0.4 s, the
    // high one, begun at 0.1 s, lasts until 0.5 s.
    EXPECT_EQ(audio().oneShotsPlaying(*s), 1u);
    stepSeconds(0.15);
    EXPECT_EQ(audio().oneShotsPlaying(*s), 0u);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsFollowTheSourceVolumeAndStopWithIt) {
    AudioSource* s = source(beep);
    s->playOneShot(beep);
    stepSeconds(0.1);
    // The level of a single one-shot at full volume, which the ratio below is measured against.
    const float full = signal::rms(mixOf(3));
    s->stop();

    s->setVolume(0.8f);
    s->playOneShot(beep, 0.5f);
    s->playOneShot(beep);
    EXPECT_EQ(audio().oneShotsPlaying(*s), 2u);
    // The source's volume acts on one-shots already playing, on top of the scale each was started
    // with. Had they kept the 0.8 from their start, the ratio below would be 0.4 + 0.8 = 1.2 and
    // not 0.75.
    s->setVolume(0.5f); // as the interface sound sets its volume right after its one-shot
    stepSeconds(0.1);
    // In step with each other: 0.5 x 0.5 + 0.5 x 1 of the full tone.
    EXPECT_NEAR(signal::rms(mixOf(3)) / full, 0.75f, 0.02f);
    s->stop();
    EXPECT_EQ(audio().oneShotsPlaying(*s), 0u);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, EveryOneShotVoiceBusyCutsTheOldest) {
    AudioSource* s = source({});
    const auto longClip = testing_support::sineClip("long", 200.0, 2.0);
    // No frame passes between the calls and the clip lasts 2 s, so none of the voices can have
    // come free by itself.
    for (std::size_t i = 0; i < Audio::oneShotVoices + 3; ++i)
        s->playOneShot(longClip);
    EXPECT_EQ(audio().oneShotsPlaying(*s), Audio::oneShotVoices);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    engine::GameObject* g = engine::GameObject::create("Engine");
    // Inactive first, so that clip and loop are set before the source is enabled and starts by
    // itself. Until then it is not registered with the audio service.
    g->setActive(false);
    auto* s = g->addComponent<AudioSource>();
    s->setClip(beep);
    s->setLoop(true);
    EXPECT_EQ(audio().sourceCount(), 0u);
    g->setActive(true);
    EXPECT_EQ(audio().sourceCount(), 1u);
    EXPECT_TRUE(s->isPlaying());
    stepSeconds(0.2);
    s->setEnabled(false);
    EXPECT_EQ(audio().sourceCount(), 0u);
    EXPECT_FALSE(s->isPlaying());
    // Back in, from the start again; the settings were kept.
    s->setEnabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop());
    // Resuming would show about 0.2 s here; disabling gave the position up.
    EXPECT_NEAR(s->time(), 0.0f, 0.001f);

    // The flag is looked at on each enabling, not just the first, so clearing it now keeps the
    // source quiet when it comes back.
    s->playOnAwake = false;
    s->setEnabled(false);
    s->setEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* s = source(beep);
    s->play();
    stepSeconds(0.1);
    s->pause();
    const float held = s->time();
    stepSeconds(0.2);
    // A source paused by itself reports that it is not playing, unlike one held by pauseAll().
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), held);
    s->unPause();
    stepSeconds(0.1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), held + 0.1f, 0.02f);
    // A new position takes effect on a playing source at once, with no frame in between.
    s->setTime(0.05f);
    EXPECT_NEAR(s->time(), 0.05f, 0.001f);
    // Set while stopped, the position is where the next play starts.
    s->stop();
    s->setTime(0.3f);
    EXPECT_FLOAT_EQ(s->time(), 0.3f);
    s->play();
    stepSeconds(0.1);
    // Started at 0.3 s and played for 0.1 s; a play from the beginning would show 0.1 s.
    EXPECT_NEAR(s->time(), 0.4f, 0.02f);
    stepSeconds(0.15);
    EXPECT_FALSE(s->isPlaying()); // 0.2 s were left of the clip
}

TEST_F(AudioSourceTest, PausingAllSoundHoldsEverySourceAndKeepsItPlaying) {
    AudioSource* s = source(beep);
    s->play();
    stepSeconds(0.1);
    audio().pauseAll(true);
    const float held = s->time();
    const std::vector<float> paused = mixOf(10);
    EXPECT_EQ(signal::peak(paused), 0.0f);
    EXPECT_TRUE(s->isPlaying()); // a music player must not think its track ended
    EXPECT_FLOAT_EQ(s->time(), held);
    audio().pauseAll(false);
    EXPECT_NEAR(signal::peak(mixOf(3)), 0.5f, 0.01f);
    // Just the three frames mixed after the pause count; the ten paused ones, about 0.17 s, would
    // lie far outside the tolerance.
    EXPECT_NEAR(s->time(), held + 3 * frameTime, 0.02f);
}

TEST_F(AudioSourceTest, SpatialSourcesAreHeardFromTheListener) {
    engine::GameObject::create("Camera")->addComponent<engine::AudioListener>();
    AudioSource* s = source(beep);
    s->setLoop(true);
    // Full blend places the sound in space, so panning and distance apply to it.
    s->setSpatialBlend(1.0f);
    s->gameObject()->transform()->setPosition({4.0f, 0.0f, 0.0f}); // to the listener's right
    s->play();
    step();
    std::vector<float> left, right;
    for (int i = 0; i < 6; ++i) {
        step();
        const auto l = signal::channel(audio().lastMix(), 2, 0), r = signal::channel(audio().lastMix(), 2, 1);
        left.insert(left.end(), l.begin(), l.end());
        right.insert(right.end(), r.begin(), r.end());
    }
    EXPECT_GT(signal::rms(right), 2.0f * signal::rms(left));
    // Farther away is quieter: reference 1 over distance.
    const float near = signal::rms(mixOf(6));
    s->gameObject()->transform()->setPosition({8.0f, 0.0f, 0.0f});
    step();
    // The gain falls from 1/4 to 1/8, and half the level is -6.02 dB. The direction stays the
    // same, so averaging left and right does not disturb the comparison.
    EXPECT_NEAR(signal::decibels(signal::rms(mixOf(6))) - signal::decibels(near), -6.02f, 0.5f);
}

TEST_F(AudioSourceTest, AnUnknownClipNameLogsOnceAndTheSourceStaysSilent) {
    AudioSource* s = source(engine::AudioClip("music_that_was_never_made"), "Music");
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "'music_that_was_never_made' is not defined"), 1u);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "the audio source on 'Music' stays silent"), 1u);
    EXPECT_EQ(s->clip().name, "music_that_was_never_made");
    EXPECT_FLOAT_EQ(s->clip().length(), 0.0f);
    s->play();
    s->playOneShot(engine::AudioClip("no_such_click"));
    step(5);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(signal::peak(audio().lastMix()), 0.0f);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "'no_such_click' is not defined"), 1u);
    // No clip at all is no error.
    log.clear();
    s->setClip({});
    s->play();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioSourceTest, ClipsByNameComeFromTheLibrary) {
    engine::ClipLibrary::define("tone",
                                [] { return *testing_support::sineClip("tone", 441.0, 0.25).data(); });
    AudioSource* s = source(engine::AudioClip("tone"));
    EXPECT_TRUE(s->clip().isLoaded());
    EXPECT_FLOAT_EQ(s->clip().length(), 0.25f);
    s->play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAnyDeviceEveryCallWorksSilently) {
    AudioSource* s = source(beep);
    s->setLoop(true);
    s->play();
    audio().closeDevice();
    EXPECT_EQ(audio().output(), Audio::OUTPUT::NONE);
    // With no device there is no voice to set, so the source itself has to remember these values.
    // The voice it gets when the silent mix returns is given the 0.3, as the last check reads from
    // OpenAL.
    s->setVolume(0.3f);
    s->setPitch(2.0f);
    s->play();
    s->playOneShot(beep);
    step(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    // Sound comes back with the sources where they were.
    audio().useSilentMix();
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(alFloat(s->voice(), AL_GAIN), 0.3f);
}

TEST_F(AudioSourceTest, SpeakersOrASilentRunButNeverAFailure) {
    AudioSource* s = source(beep);
    s->setLoop(true);
    s->play();
    stepSeconds(0.1);
    // Whether speakers can be opened depends on the machine, so both results pass. A failure must
    // leave the silent mix in place and be logged as one warning.
    const engine::Status opened = audio().openSpeakers();
    if (opened) {
        EXPECT_EQ(audio().output(), Audio::OUTPUT::SPEAKERS);
    } else {
        EXPECT_EQ(audio().output(), Audio::OUTPUT::SILENT_MIX);
        EXPECT_EQ(log.countContaining(LogLevel::WARNING, "the game runs silent"), 1u);
    }
    // Whichever it is, the source moved along and plays on.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop());
}

TEST_F(AudioSourceTest, SamplesNoClipHoldsAnyMoreLeaveTheDevice) {
    AudioSource* s = source({});
    for (int i = 0; i < 5; ++i) {
        // Each clip is dropped by the test once the next one replaces it on the source.
        s->setClip(testing_support::sineClip("take" + std::to_string(i), 300.0 + 100.0 * i, 0.1));
        s->play();
        step();
    }
    // The one in use, and at most the one it replaced (released when the next upload comes).
    EXPECT_LE(audio().device()->bufferCount(), 2u);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, ASteadyFrameAllocatesNothing) {
    AudioSource* music = source(beep, "Music");
    music->setLoop(true);
    music->play();
    AudioSource* sfx = source(beep, "Effects");
    sfx->setSpatialBlend(1.0f);
    // A name too long to sit inside a string object, as a music track's would be.
    const auto pass = testing_support::sineClip("a_pass_sound_with_a_long_name", 900.0, 0.05);
    sfx->playOneShot(pass);
    // Lets the first uploads and any growth of lists happen before counting starts. The first pass
    // sound, 0.05 s or three frames long, is over by then as well.
    step(5);
    testing_support::AllocationScope scope;
    for (int i = 0; i < 30; ++i) {
        music->setPitch(1.0f + 0.01f * float(i));
        music->setVolume(0.5f);
        // Eight one-shots start during the count. Each lasts three frames and the next comes after
        // four, so they do not pile up on the voices.
        if (i % 4 == 0) sfx->playOneShot(pass, 0.5f);
        step();
        EXPECT_TRUE(music->isPlaying());
    }
    EXPECT_EQ(scope.allocations(), 0u);
}

// Without a device (a headless run that records nothing) a clip given by name is not made; once the
// service has a device, the source looks it up and plays as usual.
TEST_F(AudioSourceTest, WithoutADeviceNoClipIsMadeUntilOneIsOpened) {
    int made = 0;
    engine::ClipLibrary::define("beep", [&] {
        ++made;
        return *testing_support::sineClip("beep", 441.0, 0.5).data();
    });
    runtime.installService(std::make_unique<Audio>(Audio::OUTPUT::NONE));
    EXPECT_EQ(audio().output(), Audio::OUTPUT::NONE);
    AudioSource* s = source(engine::AudioClip("beep"));
    s->play();
    step(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->audible());
    EXPECT_EQ(s->clip().name, "beep");
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(engine::ClipLibrary::isMade("beep"));
    audio().useSilentMix();
    EXPECT_TRUE(s->audible());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(s->clip().isLoaded());
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

// A track is made on a worker from its first play; the source counts as playing meanwhile, is
// silent, and starts from the beginning once the track is made. A recording waits for it instead.
TEST_F(AudioSourceTest, ATrackIsMadeFromItsFirstPlayAndComesInWhenMade) {
    std::atomic<bool> release{false};
    std::atomic<int> made{0};
    engine::ClipLibrary::define(
        "song",
        [&] {
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++made;
            return *testing_support::sineClip("song", 441.0, 2.0, 0.5f, 2).data();
        },
        true);
    AudioSource* s = source(engine::AudioClip("song"));
    step(2);
    EXPECT_FALSE(engine::ClipLibrary::isUnderWay("song")) << "not made before it is played";
    EXPECT_TRUE(s->waitingForClip());
    s->play();
    EXPECT_TRUE(engine::ClipLibrary::isUnderWay("song"));
    for (int i = 0; i < 5; ++i) {
        step();
        EXPECT_TRUE(s->isPlaying()) << "playing, silent until made";
    }
    EXPECT_LT(signal::levels(audio().lastMix()).peakDb, -100.0f);
    release = true;
    engine::ClipLibrary::finishPreparing();
    step();
    EXPECT_FALSE(s->waitingForClip());
    EXPECT_TRUE(s->clip().isLoaded());
    EXPECT_EQ(alInt(s->voice(), AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_NEAR(s->time(), float(frameTime), 0.001f) << "from its beginning, one frame mixed";
    step(10);
    EXPECT_GT(signal::levels(audio().lastMix()).peakDb, -20.0f);
    EXPECT_EQ(made.load(), 1);

    // Once nothing holds it, a finished track leaves memory; a recording makes it again at once.
    s->setClip(beep);
    EXPECT_FALSE(engine::ClipLibrary::isMade("song"));
    ASSERT_TRUE(audio().startRecording(tempDir / "song.wav").ok());
    s->setClip(engine::AudioClip("song"));
    EXPECT_FALSE(s->waitingForClip());
    EXPECT_TRUE(s->clip().isLoaded());
    EXPECT_EQ(made.load(), 2);
    ASSERT_TRUE(audio().stopRecording().ok());
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

// A one-shot of a clip a worker still makes is not waited for: it plays once the clip is made.
TEST_F(AudioSourceTest, AOneShotOfAClipUnderWayPlaysOnceMade) {
    std::atomic<bool> release{false};
    engine::ClipLibrary::define("click", [&] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return *testing_support::sineClip("click", 880.0, 0.3).data();
    });
    const std::vector<std::string> names{"click"};
    engine::ClipLibrary::prepare(names);
    AudioSource* s = source(beep);
    s->playOneShot(engine::AudioClip("click"));
    step(2);
    EXPECT_TRUE(s->isPlaying()) << "counts as playing while its clip is made";
    EXPECT_EQ(audio().oneShotsPlaying(*s), 0u);
    release = true;
    engine::ClipLibrary::finishPreparing();
    step();
    EXPECT_EQ(audio().oneShotsPlaying(*s), 1u);
    stepSeconds(0.4);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

// A long clip (the music) is streamed to its voice in short buffers, not copied whole, and plays,
// seeks, pauses, loops and ends like any other.
TEST_F(AudioSourceTest, ALongClipIsStreamedAndBehavesAsAnyOther) {
    const engine::AudioClip song = testing_support::sineClip("song", 441.0, 12.0, 0.5f, 2);
    AudioSource* s = source(song);
    engine::AudioDevice& device = *audio().device();
    EXPECT_EQ(device.streamCount(), 1u);
    EXPECT_EQ(device.bufferCount(), 0u) << "not copied to the device whole";
    s->play();
    stepSeconds(3.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 3.0f, 0.03f);
    EXPECT_GT(signal::levels(audio().lastMix()).peakDb, -10.0f);
    s->setTime(10.0f);
    EXPECT_NEAR(s->time(), 10.0f, 0.03f);
    s->pause();
    stepSeconds(1.0);
    EXPECT_NEAR(s->time(), 10.0f, 0.03f) << "a pause holds the place";
    EXPECT_LT(signal::levels(audio().lastMix()).peakDb, -100.0f);
    s->unPause();
    stepSeconds(1.5);
    EXPECT_NEAR(s->time(), 11.5f, 0.03f);
    EXPECT_GT(signal::levels(audio().lastMix()).peakDb, -10.0f);
    // It ends in the frame its last sample is mixed, as a whole clip does (a music player notices in
    // its next update).
    const int toTheEnd = int(std::ceil((12.0 - double(s->time())) / frameTime - 1e-3));
    step(toTheEnd - 1);
    EXPECT_TRUE(s->isPlaying());
    step(1);
    EXPECT_FALSE(s->isPlaying()) << "it ends at its end";
    // Looping, it runs on past its end into its start.
    s->setLoop(true);
    s->play();
    stepSeconds(13.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 0.05f);
    EXPECT_GT(signal::levels(audio().lastMix()).peakDb, -10.0f);
    s->stop();
    s->setClip(beep);
    EXPECT_EQ(device.streamCount(), 0u);
}

} // namespace

// The game's sound as the player would hear it: a race track and the engine at two pitches, mixed
// by OpenAL Soft's loopback device frame by frame, recorded to a WAV file and measured there (in
// C++, and with sox where it is installed).
#include "content/audio/CarSounds.h"
#include "content/audio/GameClips.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

namespace signal = engine::signal;
using engine::AudioSource;

// sox's "Pk lev dB" and "RMS lev dB" of the whole file (both channels), or nothing without sox.
struct SoxStats {
    double peakDb, rmsDb;
};
std::optional<SoxStats> soxStats(const std::filesystem::path& wav) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) return std::nullopt;
    const std::string command = "sox '" + wav.string() + "' -n stats 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::array<char, 512> line{};
    std::optional<double> peak, rms;
    while (std::fgets(line.data(), int(line.size()), pipe)) {
        const std::string text(line.data());
        auto value = [&](const char* label) -> std::optional<double> {
            if (text.rfind(label, 0) != 0) return std::nullopt;
            return std::strtod(text.c_str() + std::strlen(label), nullptr);
        };
        if (auto v = value("Pk lev dB")) peak = v;
        if (auto v = value("RMS lev dB")) rms = v;
    }
    pclose(pipe);
    if (!peak || !rms) return std::nullopt;
    return SoxStats{*peak, *rms};
}

class LoopbackMixTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override { content::audio::defineGameClips(); }

    AudioSource* source(const char* object, const char* clip, float volume) {
        auto* s = engine::GameObject::create(object)->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->setClip(engine::AudioClip(clip));
        s->setVolume(volume);
        return s;
    }
    void seconds(double s) { step(int(std::lround(s / frameTime))); }
};

TEST_F(LoopbackMixTest, MusicAndTheEngineAtTwoPitchesRecordCleanlyAndBalanced) {
    auto& audio = runtime.service<engine::Audio>();
    const auto wav = tempDir / "mix.wav";
    ASSERT_TRUE(audio.startRecording(wav).ok());
    // The settings' default volumes: music 0.5, effects 0.5.
    AudioSource* music = source("Music", "music_race_overdrive", 0.5f);
    AudioSource* engineSound = source("Engine", "car_engine_loop", 0.5f);
    engineSound->setLoop(true);

    music->play();
    seconds(3.0); // 0 - 3 s: the music
    music->stop();
    engineSound->setPitch(0.7f);
    engineSound->play();
    seconds(2.0); // 3 - 5 s: the engine low in a gear
    engineSound->setPitch(1.8f);
    seconds(2.0); // 5 - 7 s: high in a gear
    music->play();
    seconds(2.0); // 7 - 9 s: both
    ASSERT_TRUE(audio.stopRecording().ok());

    auto recorded = engine::readWav(wav, "mix");
    ASSERT_TRUE(recorded.ok()) << recorded.error();
    EXPECT_EQ(recorded->channels(), 2);
    EXPECT_EQ(recorded->frequency(), 44100);
    EXPECT_EQ(recorded->frameCount(), 9u * 44100u); // exactly the frames' time
    const std::vector<float> all = signal::toFloats(recorded->samples());
    auto segment = [&](double from, double to) {
        const auto a = std::size_t(from * 44100) * 2, b = std::size_t(to * 44100) * 2;
        return signal::channel(std::span<const float>(all).subspan(a, b - a), 2, 2);
    };

    const signal::Levels whole = signal::levels(all);
    EXPECT_EQ(whole.clipped, 0u);
    EXPECT_LT(whole.peakDb, -0.5f);
    EXPECT_GT(whole.rmsDb, -35.0f) << "silent";

    // The two pitches are heard as two engine speeds: the firing frequency times the pitch.
    const std::vector<float> low = segment(3.5, 4.5), high = segment(5.5, 6.5);
    const double lowHz = signal::fundamental(std::span<const float>(low).first(22050), 44100, 30.0, 400.0);
    const double highHz = signal::fundamental(std::span<const float>(high).first(22050), 44100, 30.0, 400.0);
    EXPECT_NEAR(lowHz, 0.7 * content::audio::engineFiringHz, 2.0);
    EXPECT_NEAR(highHz, 1.8 * content::audio::engineFiringHz, 4.0);

    // The music at its volume (half: -6 dB) ...
    auto stereoDb = [&](double from, double to) {
        const auto a = std::size_t(from * 44100) * 2, b = std::size_t(to * 44100) * 2;
        return signal::decibels(signal::rms(std::span<const float>(all).subspan(a, b - a)));
    };
    const engine::AudioClip track = engine::ClipLibrary::load("music_race_overdrive").value();
    const std::vector<float> trackSamples = signal::toFloats(track.samples());
    const float trackStart = signal::decibels(
        signal::rms(std::span<const float>(trackSamples)
                        .subspan(std::size_t(0.5 * 44100) * 2, std::size_t(2.5 * 44100) * 2)));
    EXPECT_NEAR(stereoDb(0.5, 3.0), trackStart - 6.02f, 0.3f);
    // ... and the engine under the whole track's level at that volume, by a few dB.
    const float musicDb = signal::levels(trackSamples).rmsDb - 6.02f;
    const float engineDb = stereoDb(3.5, 7.0);
    EXPECT_LT(engineDb, musicDb);
    EXPECT_GT(engineDb, musicDb - 6.0f);

    if (auto sox = soxStats(wav)) {
        EXPECT_NEAR(sox->peakDb, whole.peakDb, 0.1);
        EXPECT_NEAR(sox->rmsDb, whole.rmsDb, 0.1);
    } else {
        std::printf("sox not installed: the recording was measured in C++ only\n");
    }
}

TEST_F(LoopbackMixTest, TheSameRunRecordsTheSameSamples) {
    // Two runs of their own, as two launches of the game with the same fixed frame time would be.
    auto record = [&](const char* file) {
        engine::Runtime run{engine::Runtime::Options{frameTime}};
        auto& audio = run.service<engine::Audio>();
        EXPECT_TRUE(audio.startRecording(tempDir / file).ok());
        AudioSource* s = source("Engine", "car_engine_loop", 0.5f);
        s->setLoop(true);
        s->play();
        for (int i = 0; i < 30; ++i) {
            s->setPitch(0.5f + 0.05f * float(i));
            run.step();
        }
        run.shutdown();
        EXPECT_TRUE(audio.stopRecording().ok());
        return engine::readWav(tempDir / file, file).value();
    };
    const engine::AudioClip first = record("a.wav");
    const engine::AudioClip second = record("b.wav");
    ASSERT_EQ(first.frameCount(), 30u * 735u);
    EXPECT_GT(signal::levels(first).rmsDb, -40.0f);
    EXPECT_TRUE(std::equal(first.samples().begin(), first.samples().end(), second.samples().begin(),
                           second.samples().end()));
}

} // namespace

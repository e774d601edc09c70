/*
 * Renders music tracks from their styles and judges the samples by measurement, not against stored
 * audio. Each style goes through renderTrack into an AudioClip, and the parameterised test reads
 * level, loop join, beat and key from it, once per menu and race track. The beat and key checks
 * compare one lag or pitch with another, so they do not depend on an absolute amount. The plain
 * tests use short tracks.
 */
#include "content/audio/Music.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SignalAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace content::audio {
// Test names and failure messages show the track by its name.
void PrintTo(const TrackStyle& style, std::ostream* out) {
    *out << style.name;
}
} // namespace content::audio

namespace {

namespace audio = content::audio;
namespace signal = engine::signal;

engine::AudioClip render(const audio::TrackStyle& style) {
    engine::ClipSamples s = audio::renderTrack(style);
    return engine::AudioClip::fromSamples(style.name, s.channels, s.frequency, std::move(s.samples));
}

// How strongly the loudness rises again one beat later: onsets (energy rising from one 10 ms frame
// to the next), correlated with themselves a beat apart, against a lag off the beat grid.
double beatStrength(const std::vector<float>& mono, double bpm) {
    const std::size_t hop = 441;
    std::vector<double> energy;
    for (std::size_t i = 0; i + hop <= mono.size(); i += hop) {
        double e = 0;
        for (std::size_t k = i; k < i + hop; ++k)
            e += double(mono[k]) * mono[k];
        // The logarithm turns a rise in energy into a ratio, so a quiet track and a loud one score
        // alike; 1e-9 keeps a silent frame finite.
        energy.push_back(std::log(1e-9 + e));
    }
    std::vector<double> onset(energy.size(), 0.0);
    for (std::size_t i = 1; i < energy.size(); ++i)
        onset[i] = std::max(0.0, energy[i] - energy[i - 1]);
    auto at = [&](double lagFrames) {
        const auto lag = std::size_t(std::llround(lagFrames));
        double sum = 0;
        for (std::size_t i = 0; i + lag < onset.size(); ++i)
            sum += onset[i] * onset[i + lag];
        // A longer lag has fewer pairs, hence the mean. The lag must stay below onset.size(), or
        // this unsigned subtraction wraps.
        return sum / double(onset.size() - lag);
    };
    // At 128 bpm a beat is 46.875 frames, so the lags compared are 47 and, at 0.37 of a beat, 17.
    const double beatFrames = 60.0 / bpm / 0.01;
    return at(beatFrames) / at(beatFrames * 0.37);
}

// Energy at the pitch class `semitone` above A (0 = A), summed over four octaves.
double pitchClass(const std::vector<float>& mono, int semitone) {
    double sum = 0;
    // Semitone 0 probes 110, 220, 440 and 880 Hz. A semitone of 12 is also valid and starts an
    // octave higher, at 220 Hz.
    for (int octave = 0; octave < 4; ++octave)
        sum += signal::toneAmplitude(mono, 44100, 110.0 * std::pow(2.0, octave + semitone / 12.0));
    return sum;
}

class MusicTrackTest : public ::testing::TestWithParam<audio::TrackStyle> {};

TEST_P(MusicTrackTest, IsASeamlessLoopAtTheMusicLevelWithABeatAndAKey) {
    const audio::TrackStyle& style = GetParam();
    const engine::AudioClip clip = render(style);
    ASSERT_TRUE(clip.isLoaded());
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_GE(style.bpm, 110.0);
    EXPECT_LE(style.bpm, 140.0);
    EXPECT_GE(clip.length(), 60.0f);
    EXPECT_LE(clip.length(), 120.0f);
    // Four beats to a bar: 32 bars at 128 bpm are 128 beats, or 60 s. The leeway is one sample.
    EXPECT_NEAR(clip.length(), style.bars * 4 * 60.0 / style.bpm, 1.0 / 44100.0);

    const std::vector<float> samples = signal::toFloats(clip.samples());
    const signal::Levels levels = signal::levels(samples);
    EXPECT_NEAR(levels.rmsDb, audio::musicRmsDb, 0.3);
    EXPECT_LE(levels.peakDb, audio::musicCeilingDb + 0.01);
    EXPECT_EQ(levels.clipped, 0u);
    EXPECT_LE(signal::loopJoinRatio(samples, 2), 1.5) << "the end does not run into the start";

    const std::vector<float> mono = signal::channel(samples, 2, 2);
    EXPECT_GT(beatStrength(mono, style.bpm), 1.3) << "no steady beat"; // noise gives about 1
    // In key: the tonic sounds far more than the semitone above it, which is in neither scale.
    const int tonic = ((style.root - 57) % 12 + 12) % 12;
    // Twenty seconds from a quarter of the way in, which needs a track of at least 27 s or so.
    const std::vector<float> middle(mono.begin() + std::ptrdiff_t(mono.size() / 4),
                                    mono.begin() + std::ptrdiff_t(mono.size() / 4 + 20 * 44100));
    // Root 57 is A. For root 52 the remainder is -5, which the added 12 turns into 7, so E is
    // compared with the F above it.
    EXPECT_GT(pitchClass(middle, tonic), 2.0 * pitchClass(middle, tonic + 1));
}

INSTANTIATE_TEST_SUITE_P(Menu, MusicTrackTest, ::testing::ValuesIn(audio::menuTracks()),
                         [](const auto& test) { return test.param.name; });
INSTANTIATE_TEST_SUITE_P(Race, MusicTrackTest, ::testing::ValuesIn(audio::raceTracks()),
                         [](const auto& test) { return test.param.name; });

TEST(Music, MenuTracksAreCalmerThanRaceTracks) {
    ASSERT_GE(audio::menuTracks().size(), 3u);
    ASSERT_GE(audio::raceTracks().size(), 3u);
    double slowestRace = 1e9, fastestMenu = 0;
    for (const auto& t : audio::raceTracks())
        slowestRace = std::min(slowestRace, t.bpm);
    for (const auto& t : audio::menuTracks())
        fastestMenu = std::max(fastestMenu, t.bpm);
    EXPECT_LT(fastestMenu, slowestRace);
    // And they hit less hard: the race's beat stands out more.
    auto shortStyle = [](audio::TrackStyle s) {
        // The style is passed by value, so the shared track keeps its own length; tempo and seed
        // stay the same.
        s.bars = 8;
        return s;
    };
    const auto menu = render(shortStyle(audio::menuTracks()[0]));
    const auto race = render(shortStyle(audio::raceTracks()[0]));
    const auto menuMono = signal::mono(menu), raceMono = signal::mono(race);
    EXPECT_GT(beatStrength(raceMono, audio::raceTracks()[0].bpm),
              beatStrength(menuMono, audio::menuTracks()[0].bpm));
}

TEST(Music, TheSameStyleGivesTheSameTrackAndAnotherSeedAnotherOne) {
    audio::TrackStyle style{"test", true, 128.0, 52, true, 8, 42};
    const engine::ClipSamples first = audio::renderTrack(style);
    // Samples are compared exactly, so state carried from one render into the next would fail
    // here.
    EXPECT_EQ(first.samples, audio::renderTrack(style).samples);
    style.seed = 43;
    EXPECT_NE(first.samples, audio::renderTrack(style).samples);
}

} // namespace

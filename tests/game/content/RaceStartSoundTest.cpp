// The sound of a race start, recorded through the game's own path (the race scene, the autopilot,
// the audio service's WAV recording that --audio-out uses) and measured: the engine's pitch track
// against the car's gears, one shift click per up-shift, no clipping, and the music's level.
//
// The race is recorded twice, with the music at the settings' volume and muted; the car sounds the
// same in both (same seed, fixed frame time), so the difference of the two is the music alone.
// With LANEWEAVER_RACE_WAV naming a recording made by the executable
//   laneweaver --headless --scene race --autopilot --fixed-dt 0.0133 --frames 1200 --audio-out FILE
// that file is measured the same way (scripts/check-race-sound does this).
#include "RaceTest.h"

#include "content/audio/CarSounds.h"

#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace data_test {
namespace {

namespace signal = engine::signal;
using Assets::Source::Vehicles::Base::BasePlayerCar;

constexpr double FRAME = 0.0133; // the game's 75 frames per second
constexpr int FRAMES = 1200;
constexpr int RATE = 44100;
constexpr int DECIMATION = 10; // the engine's pitch is looked for at 4410 Hz
constexpr double WINDOW = 0.25;
constexpr double HOP = 0.1;

// What the car did in each frame, and the sound it made.
struct Recording {
    std::vector<float> pitch; // the car's engine pitch set in each frame (0 before the engine runs)
    std::vector<int> gear;    // the shown gear at the end of each frame
    std::vector<int> upShiftFrames;
    std::vector<float> mono; // the recording, both channels averaged
    signal::Levels levels;
};

// One frame's sound is mixed at the end of that frame: frame k (from 0) covers [k, k + 1) × FRAME.
int frameAt(double seconds) {
    return std::clamp(static_cast<int>(seconds / FRAME), 0, FRAMES - 1);
}

std::vector<float> monoOf(const engine::AudioClip& clip) {
    const std::vector<float> all = signal::toFloats(clip.samples());
    return signal::channel(all, clip.channels(), clip.channels());
}

// Two passes of a moving average of DECIMATION samples, then every DECIMATION-th sample.
std::vector<float> decimate(const std::vector<float>& x) {
    std::vector<float> a(x.size(), 0.0f), b(x.size(), 0.0f);
    double sum = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += x[i] - (i >= DECIMATION ? x[i - DECIMATION] : 0.0f);
        a[i] = float(sum / DECIMATION);
    }
    sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] - (i >= DECIMATION ? a[i - DECIMATION] : 0.0f);
        b[i] = float(sum / DECIMATION);
    }
    std::vector<float> out;
    for (std::size_t i = 0; i < b.size(); i += DECIMATION)
        out.push_back(b[i]);
    return out;
}

// The engine's firing frequency in a window: the f0 whose first six harmonics hold the most energy
// (a Goertzel filter per harmonic over the Hann-windowed samples), searched from 40 to 200 Hz in
// 2 Hz steps and then to 0.25 Hz around the best.
double harmonicPitch(std::span<const float> x, double rate) {
    std::vector<float> w(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        w[i] = x[i] * float(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(x.size() - 1)));
    auto score = [&](double f0) {
        double sum = 0.0;
        for (int k = 1; k <= 6; ++k) {
            const double c = 2.0 * std::cos(2.0 * std::numbers::pi * k * f0 / rate);
            double s1 = 0.0, s2 = 0.0;
            for (float v : w) {
                const double s = v + c * s1 - s2;
                s2 = s1;
                s1 = s;
            }
            sum += std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2));
        }
        return sum;
    };
    auto search = [&](double from, double to, double step) {
        double best = -1.0, bestHz = from;
        for (double f0 = from; f0 <= to + 1e-9; f0 += step)
            if (const double s = score(f0); s > best) {
                best = s;
                bestHz = f0;
            }
        return bestHz;
    };
    const double coarse = search(40.0, 200.0, 2.0);
    return search(coarse - 2.0, coarse + 2.0, 0.25);
}

struct PitchPoint {
    double time, expectedHz, measuredHz;
};

// The pitch track: every HOP seconds, the firing frequency heard in the window around it and the
// one the car asked for (100 Hz × its mean pitch over the window's frames). Windows in which the
// engine is not running yet or the gear changes are left out.
std::vector<PitchPoint> pitchTrack(const Recording& car, const std::vector<float>& mono) {
    const std::vector<float> low = decimate(mono);
    const double rate = double(RATE) / DECIMATION;
    const auto length = std::size_t(WINDOW * rate);
    std::vector<PitchPoint> track;
    for (double t = WINDOW / 2; t + WINDOW / 2 < FRAMES * FRAME; t += HOP) {
        const int first = frameAt(t - WINDOW / 2), last = frameAt(t + WINDOW / 2);
        double sum = 0.0;
        bool steady = true;
        for (int k = first; k <= last; ++k) {
            steady = steady && car.pitch[std::size_t(k)] > 0.0f &&
                     car.gear[std::size_t(k)] == car.gear[std::size_t(first)];
            sum += car.pitch[std::size_t(k)];
        }
        if (!steady) continue;
        const auto start = std::size_t((t - WINDOW / 2) * rate);
        if (start + length > low.size()) break;
        const double expected = content::audio::engineFiringHz * sum / (last - first + 1);
        track.push_back(
            {t, expected, harmonicPitch(std::span<const float>(low).subspan(start, length), rate)});
    }
    return track;
}

// The firing frequency heard in the window centred on `t`.
double heardAt(const std::vector<float>& low, double t) {
    const double rate = double(RATE) / DECIMATION;
    const auto length = std::size_t(WINDOW * rate);
    const auto start = std::size_t(std::max(0.0, t - WINDOW / 2) * rate);
    if (start + length > low.size()) return 0.0;
    return harmonicPitch(std::span<const float>(low).subspan(start, length), rate);
}

// The firing frequency the car asked for over the window centred on `t`.
double askedAt(const Recording& car, double t) {
    const int first = frameAt(t - WINDOW / 2), last = frameAt(t + WINDOW / 2);
    double sum = 0.0;
    for (int k = first; k <= last; ++k)
        sum += car.pitch[std::size_t(k)];
    return content::audio::engineFiringHz * sum / (last - first + 1);
}

double agreement(const std::vector<PitchPoint>& track, double tolerance) {
    if (track.empty()) return 0.0;
    const auto close = std::count_if(track.begin(), track.end(), [&](const PitchPoint& p) {
        return std::abs(p.measuredHz - p.expectedHz) <= tolerance * p.expectedHz;
    });
    return double(close) / double(track.size());
}

// The shift clicks: the clip's metallic ring, two tones at 1.9 and 3.17 kHz, in 20 ms steps. A
// click is a step in which both tones stand well above (eight times) the recording's median there
// (a note of the music or a tyre squeal can ring near them for a moment, never that loud) and above the
// noise beside them (so the music's hi-hats, which are noise, do not count), 0.3 s or more after
// the previous click. Returns their times.
std::vector<double> shiftClicks(const std::vector<float>& mono) {
    const auto step = std::size_t(0.01 * RATE), length = std::size_t(0.02 * RATE);
    struct Ring {
        double tone, beside;
    };
    const double tones[] = {1900.0, 3170.0};
    std::vector<Ring> rings[2];
    for (std::size_t a = 0; a + length <= mono.size(); a += step) {
        const std::span<const float> w = std::span<const float>(mono).subspan(a, length);
        for (int k = 0; k < 2; ++k)
            rings[k].push_back({signal::toneAmplitude(w, RATE, tones[k]),
                                0.5 * (signal::toneAmplitude(w, RATE, tones[k] - 300.0) +
                                       signal::toneAmplitude(w, RATE, tones[k] + 300.0))});
    }
    double threshold[2];
    for (int k = 0; k < 2; ++k) {
        std::vector<double> sorted;
        for (const Ring& r : rings[k])
            sorted.push_back(r.tone);
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        threshold[k] = std::max(8.0 * sorted[sorted.size() / 2], 0.002);
    }
    std::vector<double> clicks;
    for (std::size_t i = 0; i < rings[0].size(); ++i) {
        bool ring = true;
        for (int k = 0; k < 2; ++k)
            ring = ring && rings[k][i].tone > threshold[k] && rings[k][i].tone > 3.0 * rings[k][i].beside;
        const double t = double(i * step) / RATE;
        if (ring && (clicks.empty() || t - clicks.back() > 0.3)) clicks.push_back(t);
    }
    return clicks;
}

class RaceStartSoundTest : public RaceTest {
  protected:
    Recording record(float musicVolume, const char* file) {
        Recording r;
        engine::Random::setSeed(20240611);
        engine::Runtime race{engine::Runtime::Options{FRAME}};
        const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
        EXPECT_TRUE(loaded.ok()) << loaded.message();
        containers().settings.musicVolume = musicVolume;
        auto& audio = race.service<engine::Audio>();
        EXPECT_TRUE(audio.startRecording(tempDir / file).ok());
        EXPECT_TRUE(race.startScene("race"));
        int gear = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            race.step();
            const BasePlayerCar* car = raceCar();
            const bool running = car && car->carAudio.engineSource && car->carAudio.engineSource->isPlaying();
            r.pitch.push_back(running ? car->audioPitch() : 0.0f);
            const int now = car ? car->CurrentRealGear() : 0;
            if (now > gear) r.upShiftFrames.push_back(frame);
            gear = now;
            r.gear.push_back(now);
        }
        EXPECT_TRUE(audio.stopRecording().ok());
        race.shutdown();
        auto wav = engine::readWav(tempDir / file, file);
        EXPECT_TRUE(wav.ok()) << wav.error();
        if (!wav.ok()) return r;
        EXPECT_EQ(wav->frameCount(), std::size_t(std::lround(FRAMES * FRAME * RATE)));
        r.mono = monoOf(*wav);
        r.levels = signal::levels(signal::toFloats(wav->samples()));
        return r;
    }

    static void printTrack(const char* label, const std::vector<PitchPoint>& track) {
        std::printf("%s pitch track (time s: asked Hz / heard Hz):", label);
        for (std::size_t i = 0; i < track.size(); i += 5)
            std::printf("%s %.1f: %.1f/%.1f", i % 30 == 0 ? "\n " : "", track[i].time, track[i].expectedHz,
                        track[i].measuredHz);
        std::printf("\n");
    }
};

TEST_F(RaceStartSoundTest, TheEngineFollowsTheGearsEachUpShiftClicksNothingClipsAndTheMusicSitsOnTop) {
    const float musicVolume = containers().settings.musicVolume; // the settings' asset
    const Recording muted = record(0.0f, "muted.wav");
    const Recording race = record(musicVolume, "race.wav");
    ASSERT_FALSE(muted.mono.empty());
    ASSERT_FALSE(race.mono.empty());
    ASSERT_EQ(muted.mono.size(), race.mono.size());
    // The same run: the same gears at the same frames.
    EXPECT_EQ(muted.upShiftFrames, race.upShiftFrames);
    EXPECT_GE(race.upShiftFrames.size(), 4u); // the first gear and three up-shifts at least

    // The pitch track, clean (music muted) and under the music.
    const std::vector<PitchPoint> clean = pitchTrack(muted, muted.mono);
    const std::vector<PitchPoint> mixed = pitchTrack(race, race.mono);
    printTrack("clean", clean);
    printTrack("mixed", mixed);
    ASSERT_GT(clean.size(), 100u);
    const double cleanAgreement = agreement(clean, 0.04), mixedAgreement = agreement(mixed, 0.04);
    std::printf("windows within 4%% of the asked pitch: clean %.0f%%, under the music %.0f%%\n",
                100 * cleanAgreement, 100 * mixedAgreement);
    EXPECT_GT(cleanAgreement, 0.95);
    EXPECT_GT(mixedAgreement, 0.6);
    // Heard, not just asked: within each gear the engine climbs, at each up-shift it drops. The
    // windows end just before the shift and start just after it (the speed is held during the
    // gear change, so the new gear starts at its bottom).
    const std::vector<float> low = decimate(muted.mono);
    for (std::size_t s = 1; s < race.upShiftFrames.size(); ++s) {
        const double shift = race.upShiftFrames[s] * FRAME;
        const double tBefore = shift - WINDOW / 2 - FRAME, tAfter = shift + WINDOW / 2 + FRAME;
        const double tStart = race.upShiftFrames[s - 1] * FRAME + WINDOW / 2 + FRAME;
        const double before = heardAt(low, tBefore), after = heardAt(low, tAfter),
                     start = heardAt(low, tStart);
        const double askedDrop = askedAt(muted, tBefore) - askedAt(muted, tAfter);
        std::printf(
            "up-shift at %.2f s: the gear began at %.1f Hz and climbed to %.1f Hz; the next starts at "
            "%.1f Hz (a drop of %.1f Hz heard, %.1f Hz asked)\n",
            shift, start, before, after, before - after, askedDrop);
        EXPECT_GT(before, start + 5.0) << "climbs within the gear before " << shift;
        EXPECT_GT(before - after, 8.0) << "drops at the up-shift at " << shift;
        EXPECT_NEAR(before - after, askedDrop, 2.0) << shift;
    }

    // One click per gear change, each at its frame.
    for (const Recording* r : {&muted, &race}) {
        const std::vector<double> clicks = shiftClicks(r->mono);
        std::printf("shift clicks at:");
        for (double t : clicks)
            std::printf(" %.2f", t);
        std::printf(" s (gear changes at:");
        for (int f : r->upShiftFrames)
            std::printf(" %.2f", f * FRAME);
        std::printf(" s)\n");
        ASSERT_EQ(clicks.size(), r->upShiftFrames.size());
        // The clip's harder second clack rings 70 ms after its start.
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            EXPECT_GE(clicks[i], r->upShiftFrames[i] * FRAME - 0.02);
            EXPECT_LE(clicks[i], r->upShiftFrames[i] * FRAME + 0.1);
        }
    }

    // Nothing clips; the music, alone, at about -18 dBFS RMS times the music volume, over the engine.
    EXPECT_EQ(race.levels.clipped, 0u);
    EXPECT_LT(race.levels.peakDb, -0.5f);
    std::vector<float> music(race.mono.size());
    for (std::size_t i = 0; i < music.size(); ++i)
        music[i] = race.mono[i] - muted.mono[i];
    const float musicDb = signal::decibels(signal::rms(music));
    const float carDb = signal::decibels(signal::rms(muted.mono));
    const float volumeDb = signal::decibels(musicVolume);
    std::printf("levels: mix peak %.2f dBFS, RMS %.2f dBFS; music %.2f dBFS RMS (%.2f at full volume); "
                "car sounds %.2f dBFS RMS\n",
                race.levels.peakDb, race.levels.rmsDb, musicDb, musicDb - volumeDb, carDb);
    EXPECT_NEAR(musicDb - volumeDb, -18.0f, 1.5f);
    EXPECT_LT(carDb, musicDb);

    // A recording made by the executable, when one is given: the same car, so the same clicks and
    // pitch track; whatever track the run drew, its music at the same level.
    const char* external = std::getenv("LANEWEAVER_RACE_WAV");
    if (!external) return;
    auto wav = engine::readWav(external, "external");
    ASSERT_TRUE(wav.ok()) << wav.error();
    const std::vector<float> mono = monoOf(*wav);
    ASSERT_EQ(mono.size(), muted.mono.size()) << "record 1200 frames of 0.0133 s";
    const signal::Levels levels = signal::levels(signal::toFloats(wav->samples()));
    const std::vector<double> clicks = shiftClicks(mono);
    const std::vector<PitchPoint> heard = pitchTrack(muted, mono);
    std::vector<float> rest(mono.size());
    for (std::size_t i = 0; i < rest.size(); ++i)
        rest[i] = mono[i] - muted.mono[i];
    const float restDb = signal::decibels(signal::rms(rest));
    std::printf("%s: peak %.2f dBFS, RMS %.2f dBFS, %zu clipped; %zu shift clicks; pitch within 4%%: %.0f%%; "
                "music %.2f dBFS RMS\n",
                external, levels.peakDb, levels.rmsDb, levels.clipped, clicks.size(),
                100 * agreement(heard, 0.04), restDb);
    EXPECT_EQ(levels.clipped, 0u);
    EXPECT_EQ(clicks.size(), muted.upShiftFrames.size());
    EXPECT_GT(agreement(heard, 0.04), 0.6);
    EXPECT_NEAR(restDb - volumeDb, -18.0f, 1.5f);
}

} // namespace
} // namespace data_test

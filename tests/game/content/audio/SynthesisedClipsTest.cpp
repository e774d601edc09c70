/*
 * Synthesises the car and interface sounds and measures them as clips. A table pairs each
 * generator with its expected length, peak and kind, and two tests walk it: one for the properties
 * shared by loops or by one-shots, one for repeatability. The remaining tests check what the table
 * cannot express: that the loop measure itself detects a bad join, that the engine has the right
 * pitch and balance, and that the crashes differ.
 */
#include "content/audio/CarSounds.h"
#include "content/audio/Dsp.h"
#include "content/audio/InterfaceSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SignalAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace audio = content::audio;
namespace signal = engine::signal;

engine::AudioClip clipOf(const std::string& name, engine::ClipSamples samples) {
    return engine::AudioClip::fromSamples(name, samples.channels, samples.frequency,
                                          std::move(samples.samples));
}

struct EffectCase {
    const char* name;
    // A pointer to the generator, not its result, so nothing is synthesised until a test calls it,
    // and the repeatability test can call it twice.
    engine::ClipSamples (*make)();
    double seconds;
    double peakDb; // the level the clip is finished at (one-shots) or must stay under (loops)
    bool loop;
};

// A new row is picked up by both table-driven tests; its loop flag selects which peak and end
// checks apply.
const EffectCase effectCases[] = {
    {"engine", audio::engineLoop, audio::engineLoopSeconds, -4.0, true},
    {"skid", audio::skidLoop, audio::skidLoopSeconds, -4.0, true},
    {"horn", audio::hornLoop, audio::hornLoopSeconds, -4.0, true},
    {"gear shift", audio::gearShift, 0.25, -6.0, false},
    {"crash heavy", audio::crashHeavy, 2.2, -3.0, false},
    {"crash glass", audio::crashGlass, 2.0, -3.0, false},
    {"crash metal", audio::crashMetal, 2.2, -3.0, false},
    {"hit", audio::hit, 0.5, -3.0, false},
    {"pass whoosh", audio::passWhoosh, 1.0, -4.0, false},
    {"button click", audio::buttonClick, 0.035, -12.0, false},
    {"purchase", audio::purchase, 0.9, -6.0, false},
    {"upgrade", audio::upgrade, 0.7, -6.0, false},
};

TEST(SynthesisedClips, HaveTheirLengthsAndLevelsAndNeverClip) {
    for (const EffectCase& c : effectCases) {
        SCOPED_TRACE(c.name);
        const engine::AudioClip clip = clipOf(c.name, c.make());
        ASSERT_TRUE(clip.isLoaded());
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_EQ(clip.frequency(), 44100);
        // Half a sample of leeway covers lengths that are not whole samples: 0.035 s is 1543.5 of
        // them.
        EXPECT_NEAR(clip.length(), c.seconds, 0.5 / 44100.0);
        const signal::Levels levels = signal::levels(clip);
        EXPECT_EQ(levels.clipped, 0u);
        // For a loop the peak is only a ceiling, so -9 dB passes a -4 dB row; a one-shot must land
        // within 0.05 dB of its figure.
        if (c.loop)
            EXPECT_LE(levels.peakDb, c.peakDb + 0.01);
        else
            EXPECT_NEAR(levels.peakDb, c.peakDb, 0.05);
        const std::vector<float> samples = signal::toFloats(clip.samples());
        if (c.loop) {
            EXPECT_LE(signal::loopJoinRatio(samples, 1), 1.5) << "the end does not run into the start";
        } else {
            // One-shots start and end at rest.
            EXPECT_LT(std::fabs(samples.back()), 0.002f);
            EXPECT_LT(std::fabs(samples.front()), 0.002f);
        }
    }
}

TEST(SynthesisedClips, ASoundCutMidCycleIsCaughtAsAClickAtTheLoopPoint) {
    // The measure the loops are held to: a tone cut at a whole number of cycles joins, one cut
    // midway through a cycle does not.
    const double hz = 441.0;
    // At 441 Hz a cycle is 100 samples. 100 cycles give 10000 samples and the wave runs on into
    // its start; 100.25 give 10025, so it stops near its 0.5 crest and jumps back to 0, while
    // neighbouring samples differ by about 0.03 at most.
    for (const auto& [cycles, clicks] : {std::pair{100.0, false}, std::pair{100.25, true}}) {
        const std::size_t n = std::size_t(std::llround(cycles / hz * 44100.0));
        std::vector<float> tone(n);
        for (std::size_t i = 0; i < n; ++i)
            tone[i] = 0.5f * float(std::sin(audio::twoPi * hz * double(i) / 44100.0));
        // Comparing with the expected flag tests both directions: a measure that is always high or
        // always low fails one of the two cases.
        EXPECT_EQ(signal::loopJoinRatio(tone, 1) > 1.5, clicks) << cycles << " cycles";
    }
}

TEST(SynthesisedClips, EngineFiresAtItsFiringFrequencyAndSitsUnderTheMusic) {
    const engine::AudioClip clip = clipOf("engine", audio::engineLoop());
    const std::vector<float> samples = signal::toFloats(clip.samples());
    // The first half second is searched between 30 and 400 Hz, so the loop must hold at least
    // 22050 samples.
    EXPECT_NEAR(signal::fundamental(std::span<const float>(samples).first(22050), 44100, 30.0, 400.0),
                audio::engineFiringHz, 1.0);
    // The firing tone and its harmonics carry it; the half orders (the cylinders' small
    // differences) stay in the background.
    const double firing = signal::toneAmplitude(samples, 44100, audio::engineFiringHz);
    EXPECT_GT(firing, 3.0 * signal::toneAmplitude(samples, 44100, audio::engineFiringHz * 0.5));
    EXPECT_GT(firing, 3.0 * signal::toneAmplitude(samples, 44100, audio::engineFiringHz * 1.5));
    // The fifth harmonic needs at least a twentieth of the firing tone's amplitude, so a bare sine
    // would fail.
    EXPECT_GT(signal::toneAmplitude(samples, 44100, audio::engineFiringHz * 5.0), 0.05 * firing);
    EXPECT_NEAR(signal::levels(clip).rmsDb, -21.0, 0.1);
}

TEST(SynthesisedClips, TheCrashesAreDistinct) {
    const std::vector<float> heavy = signal::mono(clipOf("a", audio::crashHeavy()));
    const std::vector<float> glass = signal::mono(clipOf("b", audio::crashGlass()));
    const std::vector<float> metal = signal::mono(clipOf("c", audio::crashMetal()));
    // Correlation of the first two seconds: different sounds, not copies at other levels.
    auto correlation = [](const std::vector<float>& a, const std::vector<float>& b) {
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < 88200; ++i)
            ab += double(a[i]) * b[i], aa += double(a[i]) * a[i], bb += double(b[i]) * b[i];
        // Dividing by both energies cancels the level: a copy at half amplitude has ab = 0.5 aa
        // and bb = 0.25 aa, which still gives 1. The callers take the absolute value because an
        // inverted copy gives -1. Both inputs need 88200 samples, exactly the 2 s of the glass
        // crash.
        return ab / std::sqrt(aa * bb);
    };
    EXPECT_LT(std::fabs(correlation(heavy, glass)), 0.5);
    EXPECT_LT(std::fabs(correlation(heavy, metal)), 0.5);
    EXPECT_LT(std::fabs(correlation(glass, metal)), 0.5);
    // Glass is the bright one: more of it above 4 kHz than in the others.
    auto bright = [](const std::vector<float>& x) {
        return signal::toneAmplitude(std::span<const float>(x).first(44100), 44100, 5000.0) +
               signal::toneAmplitude(std::span<const float>(x).first(44100), 44100, 6500.0);
    };
    EXPECT_GT(bright(glass), bright(metal));
}

TEST(SynthesisedClips, AreTheSameOnEveryRun) {
    for (const EffectCase& c : effectCases) {
        SCOPED_TRACE(c.name);
        // Two calls in one process must match sample for sample, so a generator may not carry
        // random state over between calls.
        EXPECT_EQ(c.make().samples, c.make().samples);
    }
}

} // namespace

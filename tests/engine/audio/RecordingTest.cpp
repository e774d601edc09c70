/*
 * Records the mix to a WAV file while the runtime steps, then reads the file back and measures its
 * length, loudness and pitch. Game time alone decides how many samples are written, so the
 * expected counts are exact and do not depend on how fast the test runs. The header is completed
 * by stopRecording or by the end of the runtime, so a file is read only after one of these.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SignalAnalysis.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Audio;
using engine::LogLevel;
namespace signal = engine::signal;

class RecordingTest : public testing_support::AudioTest {};

TEST_F(RecordingTest, RecordsExactlyTheFramesTimeOfTheMix) {
    const auto wav = tempDir / "out.wav";
    ASSERT_TRUE(audio().startRecording(wav).ok());
    EXPECT_TRUE(audio().isRecording());
    engine::AudioSource* s = source(testing_support::sineClip("beep", 441.0, 0.5));
    step(30); // half a second of nothing
    s->play();
    step(30); // the tone
    ASSERT_TRUE(audio().stopRecording().ok());
    EXPECT_FALSE(audio().isRecording());
    EXPECT_TRUE(log.has(LogLevel::INFO, "Sound recorded: 1.000 s in '" + wav.string() + "'"));

    auto recorded = engine::readWav(wav, "out");
    ASSERT_TRUE(recorded.ok()) << recorded.error();
    ASSERT_EQ(recorded->frameCount(), 44100u);
    const std::vector<float> all = signal::toFloats(recorded->samples());
    // The values are interleaved stereo, so 44100 of them are 22050 frames, the silent first half
    // second.
    const std::span<const float> quiet = std::span<const float>(all).first(44100);
    // Skips 2000 more values, 1000 frames or about 23 ms, to keep the onset out of the
    // measurement. The offset is even, so index 0 is still a left sample.
    const std::span<const float> tone = std::span<const float>(all).subspan(44100 + 2000);
    EXPECT_EQ(signal::peak(quiet), 0.0f);
    EXPECT_NEAR(signal::peak(tone), 0.5f, 0.01f);
    const std::vector<float> left = signal::channel(tone, 2, 0);
    EXPECT_NEAR(signal::fundamental(left, 44100, 200.0, 1000.0), 441.0, 2.0);
}

TEST_F(RecordingTest, AFrameTimeThatIsNoWholeNumberOfSamplesDoesNotDrift) {
    // 1/70 s is 630 samples; 1/90 s is 490; an odd one like 0.0123 s is 542.43.
    ASSERT_TRUE(audio().startRecording(tempDir / "odd.wav").ok());
    // Rounding each step to 542 samples would lose 0.43 a step, 430 over the run; the exact total
    // is 542430.
    for (int i = 0; i < 1000; ++i)
        audio().renderUntil(0.0123 * (i + 1));
    ASSERT_TRUE(audio().stopRecording().ok());
    EXPECT_EQ(engine::readWav(tempDir / "odd.wav", "odd")->frameCount(),
              std::size_t(std::llround(12.3 * 44100)));
}

TEST_F(RecordingTest, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    const engine::Status s = audio().startRecording(tempDir / "no" / "such" / "folder" / "out.wav");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().find("cannot be created"), std::string::npos) << s.error();
    EXPECT_FALSE(audio().isRecording());
    engine::AudioSource* src = source(testing_support::sineClip("beep", 441.0, 0.5));
    src->play();
    step(3);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(RecordingTest, TheEndOfTheRunFinishesTheFile) {
    const auto wav = tempDir / "end.wav";
    {
        // Leaving this scope ends the runtime, which has to finish the file without a
        // stopRecording call.
        engine::Runtime run{engine::Runtime::Options{frameTime}};
        ASSERT_TRUE(run.service<Audio>().startRecording(wav).ok());
        run.run(6);
    }
    auto recorded = engine::readWav(wav, "end");
    ASSERT_TRUE(recorded.ok()) << recorded.error();
    // One frame of 1/60 s at 44100 Hz is 735 samples per channel.
    EXPECT_EQ(recorded->frameCount(), 6u * 735u);
}

} // namespace

/*
 * Writes clips to temporary WAV files and reads them back, both in one call and as a stream of
 * blocks, then feeds the reader damaged files made by hand. Samples are 16-bit integers on both
 * sides, so a round trip is compared for exact equality. Failures are expected as results with a
 * message, not as exceptions.
 */
#include "engine/audio/WavFile.h"
#include "support/TempDir.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using engine::readWav;
using engine::writeWav;

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before a reader opens it. Binary mode keeps the bytes from being translated on platforms that
// convert line ends.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WavFile, WritesAndReadsMonoAndStereoClips) {
    testing_support::TempDir dir;
    for (int channels : {1, 2}) {
        const auto clip = testing_support::sineClip("tone", 440.0, 0.25, 0.5f, channels);
        const auto path = dir / ("tone" + std::to_string(channels) + ".wav");
        ASSERT_TRUE(writeWav(path, clip).ok());
        // A 44-byte header, then two bytes a sample. The sample count covers both channels: 11025
        // frames give 22094 bytes in mono and 44144 in stereo.
        EXPECT_EQ(std::filesystem::file_size(path), 44u + clip.samples().size() * 2u);
        auto back = readWav(path, "back");
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back->channels(), channels);
        EXPECT_EQ(back->frequency(), 44100);
        EXPECT_TRUE(std::equal(back->samples().begin(), back->samples().end(), clip.samples().begin(),
                               clip.samples().end()));
    }
}

TEST(WavFile, StreamsFramesAndFinishesTheHeaderWhenClosed) {
    testing_support::TempDir dir;
    engine::WavWriter w;
    ASSERT_TRUE(w.open(dir / "stream.wav", 2, 44100).ok());
    // 735 frames of two interleaved values each, so ten blocks make 7350 frames, not 14700.
    const std::vector<std::int16_t> block(2 * 735, 1000);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(w.write(block).ok());
    EXPECT_EQ(w.framesWritten(), 7350u);
    ASSERT_TRUE(w.close().ok());
    EXPECT_TRUE(w.close().ok()); // closing twice is harmless
    auto back = readWav(dir / "stream.wav", "s");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->frameCount(), 7350u);
    EXPECT_FLOAT_EQ(back->length(), 7350.0f / 44100.0f);
}

TEST(WavFile, BadFilesGiveAnErrorNamingTheFile) {
    testing_support::TempDir dir;
    // The explicit lengths keep the zero bytes inside the literals; without them each string would
    // end at its first zero.
    std::string eightBit = std::string("RIFF") + std::string(4, '\0') + "WAVEfmt " +
                           std::string("\x10\0\0\0", 4) +
                           std::string("\x01\0\x01\0\x44\xac\0\0\x44\xac\0\0\x01\0\x08\0", 16) + "data" +
                           std::string("\x02\0\0\0", 4) + "ab";
    // The data chunk declares more bytes than the two that follow. There is no format chunk
    // either, so the missing data has to be what the reader reports.
    std::string truncated =
        std::string("RIFF") + std::string(4, '\0') + "WAVEdata" + std::string("\xff\0\0\0", 4) + "ab";
    writeBytes(dir / "text.wav", "hello, not a sound");
    writeBytes(dir / "eight.wav", eightBit);
    writeBytes(dir / "short.wav", truncated);
    struct Case {
        std::string file, fragment;
    };
    const Case cases[] = {
        {"missing.wav", "cannot be opened"},
        {"text.wav", "is not a RIFF/WAVE file"},
        {"eight.wav", "is not 16-bit PCM (format 1, 8 bits)"},
        {"short.wav", "is cut short"},
    };
    for (const Case& c : cases) {
        auto r = readWav(dir / c.file, "x");
        ASSERT_FALSE(r.ok()) << c.file;
        EXPECT_NE(r.error().find("WAV file '" + (dir / c.file).string() + "'"), std::string::npos)
            << r.error();
        EXPECT_NE(r.error().find(c.fragment), std::string::npos) << r.error();
    }
    // Missing folders are not created on the way; the write fails instead.
    EXPECT_FALSE(writeWav(dir / "no" / "such" / "folder.wav", testing_support::sineClip("t", 440, 0.1)).ok());
}

} // namespace

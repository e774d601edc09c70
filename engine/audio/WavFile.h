#pragma once
// WAV files of 16-bit PCM: a writer that streams samples to disk as they come (the header's sizes
// are filled in when it is closed) and a reader for the same kind of file.
#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>

namespace engine {

class WavWriter {
  public:
    WavWriter() = default;
    ~WavWriter(); // closes (finishing the header) if still open
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or replaces) the file and writes a header for an empty stream.
    Status open(const std::filesystem::path& path, int channels, int frequency);
    bool isOpen() const { return _file != nullptr; }
    // Appends interleaved frames. Allocates nothing.
    Status write(std::span<const std::int16_t> samples);
    // Fills in the sizes and closes the file. Closing a writer that is not open succeeds.
    Status close();

    std::uint64_t framesWritten() const { return _frames; }
    const std::filesystem::path& path() const { return _path; }

  private:
    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    int _channels = 0;
    int _frequency = 0;
    std::uint64_t _frames = 0;
    bool _failed = false;
};

// Writes a whole clip.
Status writeWav(const std::filesystem::path& path, const AudioClip& clip);
// Reads a 16-bit PCM WAV file (mono or stereo) as a clip named `name`; errors name the file and
// what is wrong with it.
Result<AudioClip> readWav(const std::filesystem::path& path, std::string name);

} // namespace engine

/*
 * Streams 16-bit PCM samples into a WAV file and reads such files back as clips. open() writes a
 * header with zero sizes to reserve its place, write() appends samples and counts frames, and
 * close() goes back to the start and writes the header again with the real sizes, so a file is
 * complete only once close() has succeeded. A write error is remembered and makes later writes and
 * close() fail until the next open(). readWav() loads the whole file and walks its chunks, so it
 * does not depend on the fixed layout the writer uses.
 */
#include "engine/audio/WavFile.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t headerSize = 44;

// The low byte goes first whatever the machine's own order: 0x1234 is stored as 34 12.
void put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}
std::uint16_t get16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t get32(const std::uint8_t* p) {
    // Each byte is widened before the shift; as a plain int, a top byte of 0x80 or more would
    // overflow when shifted by 24.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::array<std::uint8_t, headerSize> header(int channels, int frequency, std::uint64_t frames) {
    std::array<std::uint8_t, headerSize> h{};
    const std::uint32_t dataBytes = std::uint32_t(frames * std::uint64_t(channels) * 2u);
    std::memcpy(h.data(), "RIFF", 4);
    // This size counts everything after the first 8 bytes. 100 stereo frames make 400 data bytes,
    // so 436 is stored and the file is 444 bytes long.
    put32(h.data() + 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    put32(h.data() + 16, 16);
    put16(h.data() + 20, 1); // PCM
    put16(h.data() + 22, std::uint16_t(channels));
    put32(h.data() + 24, std::uint32_t(frequency));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    put32(h.data() + 28, std::uint32_t(frequency * channels * 2));
    put16(h.data() + 32, std::uint16_t(channels * 2));
    put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    put32(h.data() + 40, dataBytes);
    return h;
}

// The 32-bit sizes of a RIFF file end at 4 GiB.
constexpr std::uint64_t maxDataBytes = 0xFFFFFFFFull - 36;

} // namespace

// The result is dropped here, so a caller who must know whether the file was finished calls
// close() itself.
WavWriter::~WavWriter() {
    (void)close();
}

Status WavWriter::open(const std::filesystem::path& path, int channels, int frequency) {
    (void)close();
    // Any earlier file is closed by now, even if the new arguments are refused.
    if (channels != 1 && channels != 2)
        return Status::failure("WAV file '" + path.string() + "': only mono or stereo");
    _file = std::fopen(path.c_str(), "wb");
    if (!_file)
        return Status::failure("WAV file '" + path.string() + "' cannot be created: " + std::strerror(errno));
    // The fields change only once the file exists; after a failed creation the writer is not open
    // and path() still gives the earlier file.
    _path = path;
    _channels = channels;
    _frames = 0;
    _failed = false;
    _frequency = frequency;
    const auto h = header(channels, frequency, 0);
    if (std::fwrite(h.data(), 1, h.size(), _file) != h.size()) {
        // The file stays open but marked, so write() refuses it and close() still releases the
        // handle while reporting failure.
        _failed = true;
        return Status::failure("WAV file '" + path.string() + "' cannot be written: " + std::strerror(errno));
    }
    return Status::success();
}

Status WavWriter::write(std::span<const std::int16_t> samples) {
    if (!_file) return Status::failure("WAV file is not open");
    if (_failed) return Status::failure("WAV file '" + _path.string() + "' had a write error");
    // Tested before anything is written, so a block that does not fit is refused whole. The limit
    // leaves room for the 36 header bytes that the RIFF size also counts, keeping both sizes
    // within 32 bits.
    if ((_frames * std::uint64_t(_channels) + samples.size()) * 2u > maxDataBytes) {
        _failed = true;
        return Status::failure("WAV file '" + _path.string() + "' reached the 4 GiB limit of the format");
    }
    // WAV samples are little-endian, as is every machine the game builds for.
    static_assert(std::endian::native == std::endian::little);
    if (std::fwrite(samples.data(), sizeof(std::int16_t), samples.size(), _file) != samples.size()) {
        _failed = true;
        return Status::failure("WAV file '" + _path.string() +
                               "' cannot be written: " + std::strerror(errno));
    }
    // Callers must pass whole frames, because the count rounds down: 3 stereo samples count as 1
    // frame.
    _frames += samples.size() / std::size_t(_channels);
    return Status::success();
}

Status WavWriter::close() {
    if (!_file) return Status::success();
    bool ok = !_failed;
    const auto h = header(_channels, _frequency, _frames);
    // After an earlier failure the header is not rewritten, as the && stops before fseek.
    ok = ok && std::fseek(_file, 0, SEEK_SET) == 0 && std::fwrite(h.data(), 1, h.size(), _file) == h.size();
    // fclose stands first so that it runs whatever happened before. Its result matters too, since
    // buffered samples may reach the disk only here.
    ok = (std::fclose(_file) == 0) && ok;
    _file = nullptr;
    if (!ok) return Status::failure("WAV file '" + _path.string() + "' could not be finished");
    return Status::success();
}

Status writeWav(const std::filesystem::path& path, const AudioClip& clip) {
    if (!clip.isLoaded()) return Status::failure("Sound clip '" + clip.name + "' has no samples to write");
    WavWriter w;
    // On an early return the writer's destructor closes the file.
    if (Status s = w.open(path, clip.channels(), clip.frequency()); !s) return s;
    if (Status s = w.write(clip.samples()); !s) return s;
    return w.close();
}

Result<AudioClip> readWav(const std::filesystem::path& path, std::string name) {
    const std::string where = "WAV file '" + path.string() + "'";
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<AudioClip>::failure(where + " cannot be opened");
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Result<AudioClip>::failure(where + " is not a RIFF/WAVE file");
    int channels = 0, frequency = 0, bits = 0, format = 0;
    std::size_t pos = 12;
    // Each chunk starts with a 4-byte name and a 4-byte size; fewer than 8 bytes left over end the
    // walk.
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t size = get32(&bytes[pos + 4]);
        const std::size_t body = pos + 8;
        // The loop condition guarantees body is at most the file size, so the subtraction cannot
        // wrap. The reads below rely on this check to stay inside the buffer.
        if (size > bytes.size() - body) return Result<AudioClip>::failure(where + " is cut short");
        // A longer format chunk is accepted and its extra bytes are skipped with the chunk.
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && size >= 16) {
            format = get16(&bytes[body]);
            channels = get16(&bytes[body + 2]);
            frequency = int(get32(&bytes[body + 4]));
            bits = get16(&bytes[body + 14]);
        } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            // The format chunk has to come before the data; otherwise both values are still 0 and
            // the file is refused here.
            if (format != 1 || bits != 16)
                return Result<AudioClip>::failure(where + " is not 16-bit PCM (format " +
                                                  std::to_string(format) + ", " + std::to_string(bits) +
                                                  " bits)");
            // Channels and frequency are checked before the channel count serves as a divisor
            // below.
            ClipSamples check{channels, frequency, {}};
            if (std::string fault = clipSamplesFault(check); !fault.empty())
                return Result<AudioClip>::failure(where + " " + fault);
            // A trailing part of a frame is dropped.
            std::vector<std::int16_t> samples(size / 2 - (size / 2) % std::size_t(channels));
            // With 10 bytes of stereo data, 5 samples round down to 4 and 8 bytes are copied.
            std::memcpy(samples.data(), &bytes[body], samples.size() * 2);
            AudioClip clip = AudioClip::fromSamples(std::move(name), channels, frequency, std::move(samples));
            if (!clip.isLoaded()) return Result<AudioClip>::failure(where + " holds no samples");
            return Result<AudioClip>::success(std::move(clip));
        }
        // Chunks are padded to an even length: a body of 5 bytes at 20 puts the next chunk at 26.
        pos = body + size + (size & 1u);
    }
    return Result<AudioClip>::failure(where + " has no data chunk");
}

} // namespace engine

#pragma once
// One OpenAL Soft device with its context: the speakers (the system's default output) or the
// loopback device, which mixes only when asked (render()) and so follows the game's clock exactly.
// This is the only place that talks to OpenAL; the Audio service and the sources go through it.
//
// Voices are OpenAL sources, named by their id. Every call makes this device's context current
// first, so several devices (tests, nested runtimes) can live side by side.
//
// A clip longer than streamAboveSeconds (the music) is not copied to OpenAL whole: its voice plays
// it from a few short buffers that feed() refills from the clip's samples as they are played, so
// OpenAL holds a second of it instead of a copy of it all. Everything else about the voice (state,
// position, looping, pause) behaves as for any clip.
#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

#include <glm/vec3.hpp>

#include <array>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class VoiceState { INITIAL, PLAYING, PAUSED, STOPPED };

class AudioDevice {
  public:
    enum class KIND { SPEAKERS, LOOPBACK };
    static constexpr int frequency = 44100;
    static constexpr int outputChannels = 2;
    static constexpr double streamAboveSeconds = 10.0;
    static constexpr std::size_t streamBuffers = 4;
    static constexpr std::size_t streamBufferFrames = frequency / 4; // a quarter of a second each

    // Opens the system's default output, or a loopback device mixing 44.1 kHz stereo floats.
    static Result<std::unique_ptr<AudioDevice>> open(KIND kind);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    KIND kind() const { return _kind; }
    const std::string& name() const { return _name; }
    void makeCurrent() const;

    // Voices. newVoice() gives 0 when the device has no voice left.
    std::uint32_t newVoice();
    void deleteVoice(std::uint32_t voice);
    // The clip's samples on this device (uploaded on first use); false when they cannot be. A 2D
    // voice plays a mono clip at its own level in both output channels (from a two-channel copy
    // made once), as it would on a mono speaker pair; a 3D voice pans and fades it.
    bool setClip(std::uint32_t voice, const std::shared_ptr<const ClipSamples>& samples, bool spatial);
    void clearClip(std::uint32_t voice);
    void play(std::uint32_t voice);
    void stop(std::uint32_t voice);
    void pause(std::uint32_t voice);
    VoiceState state(std::uint32_t voice) const;
    void setGain(std::uint32_t voice, float gain);
    void setPitch(std::uint32_t voice, float pitch);
    void setLooping(std::uint32_t voice, bool looping);
    void setMaxDistance(std::uint32_t voice, float distance);
    // 2D voices play at the listener (no distance or direction); 3D voices sit at `position` (game
    // axes) and fade with distance as reference / distance, held from the maximum distance on.
    void setSpatial(std::uint32_t voice, bool spatial, glm::vec3 position);
    float offsetSeconds(std::uint32_t voice) const;
    void setOffsetSeconds(std::uint32_t voice, float seconds);

    // The listener, in game axes (+z forward, left-handed); OpenAL's axes are right-handed.
    void setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    void setMasterGain(float gain);

    // Holds or resumes the whole output (every voice keeps its state and position).
    void setPaused(bool paused);
    bool paused() const { return _paused; }

    // Loopback only: mixes `out.size() / 2` stereo frames (silence while paused). Feeds the streamed
    // voices first.
    void render(std::span<float> out);
    // Refills the streamed voices' buffers played since the last call (and restarts one that ran dry).
    // The Audio service calls it every frame; render() calls it before each mix.
    void feed();
    // Voices playing a streamed clip (tests).
    std::size_t streamCount() const;

    // Samples uploaded and not yet released (tests).
    std::size_t bufferCount() const { return _buffers.size(); }

  private:
    struct Buffer {
        std::weak_ptr<const ClipSamples> samples;
        const ClipSamples* key = nullptr;
        bool widened = false; // a mono clip copied to both channels
        std::uint32_t id = 0;
    };
    struct Stream {
        std::uint32_t voice = 0;
        std::shared_ptr<const ClipSamples> samples; // empty: the slot is free
        bool widened = false;
        std::array<std::uint32_t, streamBuffers> buffers{};
        std::array<std::size_t, streamBuffers> starts{}; // first frame of each queued buffer, oldest first
        std::size_t queued = 0;                          // buffers on the voice
        std::size_t next = 0;                            // frame the next buffer starts at
        bool looping = false;
        bool active = false; // played and not stopped, paused or not
    };
    AudioDevice() = default;
    std::uint32_t bufferFor(const std::shared_ptr<const ClipSamples>& data, bool widened);
    void releaseUnusedBuffers();
    Stream* streamOf(std::uint32_t voice);
    const Stream* streamOf(std::uint32_t voice) const;
    void dropStream(std::uint32_t voice);
    // Empties the voice's queue (stopped), then queues buffers from frame `from` on.
    void restartStream(Stream& stream, std::size_t from);
    // Queues one more buffer from the stream's next frame; false at the end of a clip that does not
    // loop.
    bool queueNext(Stream& stream);
    void unqueueAll(Stream& stream);

    KIND _kind = KIND::LOOPBACK;
    std::string _name;
    void* _device = nullptr;  // ALCdevice*
    void* _context = nullptr; // ALCcontext*
    void (*_renderSamples)(void*, void*, int) = nullptr;
    void (*_pauseDevice)(void*) = nullptr;
    void (*_resumeDevice)(void*) = nullptr;
    bool _directChannels = false;
    bool _paused = false;
    std::vector<Buffer> _buffers;
    std::vector<std::uint32_t> _voices;
    std::vector<Stream> _streams;
    std::vector<std::int16_t> _widenedChunk; // a mono stream buffer copied to both channels
};

} // namespace engine

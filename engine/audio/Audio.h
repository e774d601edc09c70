#pragma once
// The audio service: owns the sound device, the audio sources and listeners that have joined it,
// and the voices of their one-shots.
//
//     auto& audio = engine::Runtime::current().service<engine::Audio>();
//
// Output. A new service mixes into nothing: it runs OpenAL Soft's loopback device and mixes each
// frame's worth of sound at the end of the frame, advanced by the frame time (the fixed frame time
// when one is set), so headless runs and tests have working sources that follow the game's clock.
// A windowed game calls openSpeakers(); when no sound output can be opened the service says so once
// and stays on the silent mix. Should OpenAL fail altogether, the sources still take every call and
// nothing is heard.
//
// Recording (--audio-out): startRecording(file) moves the service to the loopback device (sources
// keep what they play) and from then on every frame's mix is appended to a 44.1 kHz stereo 16-bit
// WAV file; stopRecording() (or the end of the run) finishes the file, and a game that had its
// speakers gets them back. Nothing else needs calling per frame. The recording is the mix the
// player would hear, through the same limiter; while it runs the speakers are silent.
//
// pauseAll(true) holds every sound where it is (lost window focus); pauseAll(false) resumes. The
// pause menu's time scale is the game's business: sources keep playing at a time scale of 0.
//
// Per frame (endOfFrame, after scene switches): the listener and 3D sources take their objects'
// positions, finished one-shot voices are freed, and the loopback mix advances. Nothing is allocated
// per frame once the sources of a scene have their voices.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Result.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioSource;
class AudioListener;

class Audio final : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::END_OF_FRAME, Phase::SHUTDOWN}, 400};

    enum class OUTPUT { NONE, SILENT_MIX, SPEAKERS };
    // Voices for one-shots shared by every source; when all are busy the oldest is cut.
    static constexpr std::size_t oneShotVoices = 32;

    // A new service starts on the silent mix; with OUTPUT::SPEAKERS on the speakers (the silent mix
    // when they cannot be opened); with OUTPUT::NONE it opens no device at all (a headless run that
    // records nothing) until openSpeakers(), useSilentMix() or startRecording().
    explicit Audio(OUTPUT start = OUTPUT::SILENT_MIX);
    ~Audio() override;

    // The system's default output. On failure: the reason, logged once as a warning, and the service
    // keeps its silent mix.
    Status openSpeakers();
    // Back to mixing into nothing (also what recording uses).
    void useSilentMix();
    // No device at all: every source call still works and nothing is mixed or recorded.
    void closeDevice();
    OUTPUT output() const;
    bool hasDevice() const { return _device != nullptr; }
    AudioDevice* device() { return _device.get(); }

    void pauseAll(bool paused);
    bool isPaused() const { return _paused; }
    // Gain of everything heard, 0..1.
    void setMasterVolume(float volume);
    float masterVolume() const { return _masterVolume; }

    Status startRecording(const std::filesystem::path& wavFile);
    Status stopRecording();
    bool isRecording() const { return _recording.isOpen(); }
    // Mixes (and records, if recording) the loopback output up to `seconds` on the service's clock;
    // a time already reached mixes nothing. endOfFrame() calls it with the sum of the frame times.
    void renderUntil(double seconds);
    // Seconds mixed so far on the loopback device.
    double clock() const { return double(_framesRendered) / AudioDevice::frequency; }
    // The frames of the last renderUntil call, interleaved stereo (tests look at them).
    std::span<const float> lastMix() const { return {_mix.data(), _mixUsed}; }
    // Peak of every sample mixed since the service started, 0..1+ (the limiter keeps it at or under 1).
    float peakSoFar() const { return _peak; }

    // Membership (AudioSource and AudioListener call these in onEnable/onDisable).
    void add(AudioSource& source);
    void remove(AudioSource& source);
    void add(AudioListener& listener);
    void remove(AudioListener& listener);
    std::size_t sourceCount() const { return _sources.size(); }
    // One-shots of `source` sounding now.
    std::size_t oneShotsPlaying(const AudioSource& source) const;

    void endOfFrame() override;
    void shutdown() override;

  private:
    friend class AudioSource;
    struct OneShot {
        std::uint32_t voice = 0;
        AudioSource* owner = nullptr;
        std::shared_ptr<const ClipSamples> samples; // kept while its voice plays them
        float volumeScale = 1.0f;
        std::uint64_t started = 0;
    };

    bool openDevice(AudioDevice::KIND kind, Status* failure);
    void moveSourcesTo(std::unique_ptr<AudioDevice> next);
    std::uint32_t takeVoice();
    void giveBack(std::uint32_t voice);
    void playOneShot(AudioSource& owner, const std::shared_ptr<const ClipSamples>& samples,
                     float volumeScale);
    void stopOneShots(const AudioSource& owner);
    void ownerChanged(const AudioSource& owner); // volume, pitch or placement of its one-shots
    void placeListener();
    void placeSpatialSources();
    void freeFinishedOneShots();

    std::unique_ptr<AudioDevice> _device;
    bool _speakersWanted = false;
    Members<AudioSource> _sources;
    Members<AudioListener> _listeners;
    std::vector<std::uint32_t> _freeVoices;
    std::vector<OneShot> _oneShots;
    std::uint64_t _oneShotCounter = 0;
    bool _paused = false;
    float _masterVolume = 1.0f;

    WavWriter _recording;
    std::uint64_t _framesRendered = 0;
    double _frameClock = 0.0; // seconds the frames have lasted (rounded to samples only when mixed)
    std::vector<float> _mix;
    std::vector<std::int16_t> _pcm;
    std::size_t _mixUsed = 0;
    float _peak = 0.0f;
};

} // namespace engine

#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

ALCdevice* dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

// Game axes are left-handed with +z forward; OpenAL's are right-handed with -z forward.
glm::vec3 toAl(glm::vec3 v) {
    return {v.x, v.y, -v.z};
}

using RenderFn = void (*)(void*, void*, int);
using PauseFn = void (*)(void*);

} // namespace

Result<std::unique_ptr<AudioDevice>> AudioDevice::open(KIND kind) {
    using R = Result<std::unique_ptr<AudioDevice>>;
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    d->_kind = kind;
    // Room for a scene's clips and voices, so a clip arriving mid-race does not grow the lists.
    d->_buffers.reserve(64);
    d->_voices.reserve(64);
    std::vector<ALCint> attributes;
    if (kind == KIND::LOOPBACK) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
            return R::failure("the OpenAL library has no loopback device (ALC_SOFT_loopback)");
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        auto render =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !formatSupported || !render)
            return R::failure("the OpenAL library lacks the loopback device's functions");
        ALCdevice* device = openLoopback(nullptr);
        if (!device) return R::failure("the OpenAL loopback device could not be opened");
        d->_device = device;
        if (!formatSupported(device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
            return R::failure("the OpenAL loopback device cannot mix 44.1 kHz stereo floats");
        d->_renderSamples = reinterpret_cast<RenderFn>(render);
        d->_name = "loopback";
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    } else {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) return R::failure("no sound output could be opened (no sound server or sound card)");
        d->_device = device;
        const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        d->_name = name ? name : "default";
        if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
            d->_pauseDevice = reinterpret_cast<PauseFn>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
            d->_resumeDevice = reinterpret_cast<PauseFn>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        }
    }
    // The same mix on both: 44.1 kHz, plain stereo panning (no HRTF), and OpenAL's limiter keeping
    // loud moments (a crash over the music) from clipping.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE,
                                         ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(dev(d->_device), attributes.data());
    if (!context) return R::failure("the OpenAL context could not be created on '" + d->_name + "'");
    d->_context = context;
    d->makeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    d->_directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    alGetError();
    return R::success(std::move(d));
}

AudioDevice::~AudioDevice() {
    if (_context) {
        makeCurrent();
        for (std::uint32_t v : _voices) {
            ALuint id = v;
            alSourceStop(id);
            alSourcei(id, AL_BUFFER, 0);
            alDeleteSources(1, &id);
        }
        for (const Buffer& b : _buffers) {
            ALuint id = b.id;
            alDeleteBuffers(1, &id);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(ctx(_context));
    }
    if (_device) alcCloseDevice(dev(_device));
}

void AudioDevice::makeCurrent() const {
    if (_context && alcGetCurrentContext() != ctx(_context)) alcMakeContextCurrent(ctx(_context));
}

std::uint32_t AudioDevice::newVoice() {
    makeCurrent();
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_REFERENCE_DISTANCE, 1.0f);
    _voices.push_back(id);
    return id;
}

void AudioDevice::deleteVoice(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    ALuint id = voice;
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    alDeleteSources(1, &id);
    std::erase(_voices, voice);
}

void AudioDevice::releaseUnusedBuffers() {
    // A buffer whose samples no clip holds any more is on no voice either (voices keep their clip).
    for (std::size_t i = 0; i < _buffers.size();) {
        if (!_buffers[i].samples.expired()) {
            ++i;
            continue;
        }
        ALuint id = _buffers[i].id;
        alGetError();
        alDeleteBuffers(1, &id);
        if (alGetError() != AL_NO_ERROR) {
            ++i;
            continue;
        }
        _buffers[i] = _buffers.back();
        _buffers.pop_back();
    }
}

std::uint32_t AudioDevice::bufferFor(const std::shared_ptr<const ClipSamples>& data, bool widened) {
    if (!data || data->samples.empty()) return 0;
    for (const Buffer& b : _buffers)
        if (b.key == data.get() && b.widened == widened && !b.samples.expired()) return b.id;
    releaseUnusedBuffers();
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (widened) {
        std::vector<std::int16_t> both(data->samples.size() * 2);
        for (std::size_t i = 0; i < data->samples.size(); ++i)
            both[2 * i] = both[2 * i + 1] = data->samples[i];
        alBufferData(id, AL_FORMAT_STEREO16, both.data(), ALsizei(both.size() * sizeof(std::int16_t)),
                     data->frequency);
    } else {
        const ALenum format = data->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(id, format, data->samples.data(), ALsizei(data->samples.size() * sizeof(std::int16_t)),
                     data->frequency);
    }
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    _buffers.push_back(Buffer{data, data.get(), widened, id});
    return id;
}

bool AudioDevice::setClip(std::uint32_t voice, const std::shared_ptr<const ClipSamples>& samples,
                          bool spatial) {
    if (!voice) return false;
    makeCurrent();
    const int channels = samples ? samples->channels : 0;
    const bool widened = !spatial && channels == 1 && _directChannels;
    const std::uint32_t buffer = bufferFor(samples, widened);
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    // Two-channel buffers (music, widened clips) go to the output channels as they are, not panned.
    if (_directChannels)
        alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, (widened || channels == 2) ? AL_TRUE : AL_FALSE);
    return buffer != 0;
}

void AudioDevice::clearClip(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
}

void AudioDevice::play(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (buffer) alSourcePlay(voice);
}

void AudioDevice::stop(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    alSourceStop(voice);
}

void AudioDevice::pause(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    alSourcePause(voice);
}

VoiceState AudioDevice::state(std::uint32_t voice) const {
    if (!voice) return VoiceState::STOPPED;
    makeCurrent();
    ALint s = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &s);
    switch (s) {
    case AL_INITIAL:
        return VoiceState::INITIAL;
    case AL_PLAYING:
        return VoiceState::PLAYING;
    case AL_PAUSED:
        return VoiceState::PAUSED;
    default:
        return VoiceState::STOPPED;
    }
}

void AudioDevice::setGain(std::uint32_t voice, float gain) {
    if (!voice) return;
    makeCurrent();
    alSourcef(voice, AL_GAIN, gain);
}

void AudioDevice::setPitch(std::uint32_t voice, float pitch) {
    if (!voice) return;
    makeCurrent();
    alSourcef(voice, AL_PITCH, pitch);
}

void AudioDevice::setLooping(std::uint32_t voice, bool looping) {
    if (!voice) return;
    makeCurrent();
    alSourcei(voice, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioDevice::setMaxDistance(std::uint32_t voice, float distance) {
    if (!voice) return;
    makeCurrent();
    alSourcef(voice, AL_MAX_DISTANCE, distance);
}

void AudioDevice::setSpatial(std::uint32_t voice, bool spatial, glm::vec3 position) {
    if (!voice) return;
    makeCurrent();
    const glm::vec3 p = spatial ? toAl(position) : glm::vec3(0.0f);
    alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    alSource3f(voice, AL_POSITION, p.x, p.y, p.z);
}

float AudioDevice::offsetSeconds(std::uint32_t voice) const {
    if (!voice) return 0.0f;
    makeCurrent();
    ALfloat s = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &s);
    return s;
}

void AudioDevice::setOffsetSeconds(std::uint32_t voice, float seconds) {
    if (!voice) return;
    makeCurrent();
    alGetError();
    alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds));
    alGetError(); // an offset past the end is refused by OpenAL; the position stays
}

void AudioDevice::setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    makeCurrent();
    const glm::vec3 p = toAl(position), f = toAl(forward), u = toAl(up);
    const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::setMasterGain(float gain) {
    makeCurrent();
    alListenerf(AL_GAIN, gain);
}

void AudioDevice::setPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (_kind == KIND::LOOPBACK) return; // render() holds the mix itself
    if (paused && _pauseDevice) _pauseDevice(_device);
    if (!paused && _resumeDevice) _resumeDevice(_device);
}

void AudioDevice::render(std::span<float> out) {
    if (_kind != KIND::LOOPBACK || !_renderSamples) return;
    if (_paused) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    makeCurrent();
    _renderSamples(_device, out.data(), int(out.size() / outputChannels));
}

} // namespace engine

/*
 * Plays clips through OpenAL Soft. open() builds a device and context, and voices made by
 * newVoice() then take a clip, settings and play calls. setClip() decides how a voice gets its
 * sound: a short clip is uploaded once to a buffer shared by its voices, while a long one gets a
 * Stream slot whose few buffers are refilled by feed(). For streams the slot, not OpenAL, knows
 * the looping, the position in the clip and whether the voice is under way, so play, stop, state
 * and offset methods ask streamOf() first. feed() must run regularly while streams play, and
 * render() runs it before each loopback mix.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The header keeps both handles as void*, so it needs no OpenAL includes; these two casts bring
// the types back.
ALCdevice* dev(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* ctx(void* p) {
    return static_cast<ALCcontext*>(p);
}

// Game axes are left-handed with +z forward; OpenAL's are right-handed with -z forward.
glm::vec3 toAl(glm::vec3 v) {
    // Flipping one axis turns one handedness into the other: (1, 2, 3) becomes (1, 2, -3). It
    // serves positions and directions alike.
    return {v.x, v.y, -v.z};
}

using RenderFn = void (*)(void*, void*, int);
using PauseFn = void (*)(void*);

} // namespace

// Opens the device, then its context, and returns a failure at the first step that does not work.
// Once d exists, a failing return destroys it, and the destructor closes whatever had been opened
// by then.
Result<std::unique_ptr<AudioDevice>> AudioDevice::open(KIND kind) {
    using R = Result<std::unique_ptr<AudioDevice>>;
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    d->_kind = kind;
    // Room for a scene's clips and voices, so a clip arriving mid-race does not grow the lists.
    d->_buffers.reserve(64);
    d->_voices.reserve(64);
    d->_streams.reserve(8);
    // Room for one widened stream part: 2 * 11025 = 22050 samples. queueNext() never writes more
    // than that, so refilling allocates nothing here.
    d->_widenedChunk.resize(2 * streamBufferFrames);
    std::vector<ALCint> attributes;
    if (kind == KIND::LOOPBACK) {
        // The null device asks about the library itself, as no device is open yet; the loopback
        // functions are needed to open one.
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
        // Stored before the format check, so that a failure there still closes the device through
        // the destructor.
        d->_device = device;
        if (!formatSupported(device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
            return R::failure("the OpenAL loopback device cannot mix 44.1 kHz stereo floats");
        d->_renderSamples = reinterpret_cast<RenderFn>(render);
        d->_name = "loopback";
        // A loopback device has no hardware format to follow, so the context must be told the
        // channels and sample type that render() will ask for.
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
    // loud moments (a crash over the music) from clipping. No effect sends: the game has no
    // effects, and OpenAL keeps the state of two sends for each of its 256 voices otherwise.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE,
                                         ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    // Of the two zeros ending the attributes, the first is the value for the auxiliary sends and
    // the second ends the list.
    ALCcontext* context = alcCreateContext(dev(d->_device), attributes.data());
    if (!context) return R::failure("the OpenAL context could not be created on '" + d->_name + "'");
    d->_context = context;
    // The al* calls below act on the current context, so it has to be this one before the distance
    // model is set and the extension looked up.
    d->makeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    d->_directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
    alGetError();
    return R::success(std::move(d));
}

// The order matters: OpenAL refuses to delete a buffer that a source still uses, so the voices let
// go of theirs first, then the buffers go, then the context, and the device last. A device whose
// open() failed before it had a context skips straight to closing.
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
        for (Stream& st : _streams)
            alDeleteBuffers(ALsizei(st.buffers.size()), st.buffers.data());
        // A context should not be current when it is destroyed. Other devices are not disturbed,
        // since their next call makes their own context current again.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(ctx(_context));
    }
    if (_device) alcCloseDevice(dev(_device));
}

// The current context is shared state outside this object, and voice ids mean something only in
// their own context. Comparing first avoids a switch when nothing has changed.
void AudioDevice::makeCurrent() const {
    if (_context && alcGetCurrentContext() != ctx(_context)) alcMakeContextCurrent(ctx(_context));
}

// Makes a voice that starts as a 2D one, sitting on the listener. Id 0 stands for "no voice", and
// the methods taking a voice return early on it, so a caller may keep using a voice it failed to
// get.
std::uint32_t AudioDevice::newVoice() {
    makeCurrent();
    // OpenAL holds an error until it is read. Clearing it here keeps an older error from looking
    // like a failure of alGenSources.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // With the inverse distance model and the default rolloff, a reference of 1 gives a gain of 1
    // / distance: full up to 1 unit, 0.25 at 4 units.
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
    // Has to come before the source is deleted, because emptying the stream's queue still works on
    // that source.
    dropStream(voice);
    alDeleteSources(1, &id);
    std::erase(_voices, voice);
}

// Deletes the buffers of clips that are gone. It runs only when bufferFor() is about to upload
// something new, so buffers of dropped clips may stay until then.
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
        // OpenAL refuses while a voice still has the buffer attached; the entry is kept and tried
        // again at a later upload.
        if (alGetError() != AL_NO_ERROR) {
            ++i;
            continue;
        }
        // The last entry fills the gap, and i stays put so that the moved entry is looked at too.
        _buffers[i] = _buffers.back();
        _buffers.pop_back();
    }
}

// Finds or uploads the whole clip and returns its buffer, or 0 for no samples or a failed upload.
// A mono clip can have two buffers, one plain for 3D voices and one widened for 2D voices, so both
// the samples and the widened flag must match. The expired() check is needed because a new clip
// may be given the address of a freed one.
std::uint32_t AudioDevice::bufferFor(const std::shared_ptr<const ClipSamples>& data, bool widened) {
    if (!data || data->samples.empty()) return 0;
    for (const Buffer& b : _buffers)
        if (b.key == data.get() && b.widened == widened && !b.samples.expired()) return b.id;
    releaseUnusedBuffers();
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (widened) {
        // Each mono sample is written twice: 5, 7 becomes 5, 5, 7, 7. This holds only for mono
        // input, which setClip() ensures.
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

// ---- streamed voices ----

AudioDevice::Stream* AudioDevice::streamOf(std::uint32_t voice) {
    for (Stream& st : _streams)
        if (st.voice == voice && st.samples) return &st;
    return nullptr;
}

const AudioDevice::Stream* AudioDevice::streamOf(std::uint32_t voice) const {
    for (const Stream& st : _streams)
        if (st.voice == voice && st.samples) return &st;
    return nullptr;
}

std::size_t AudioDevice::streamCount() const {
    std::size_t n = 0;
    for (const Stream& st : _streams)
        n += st.samples ? 1 : 0;
    return n;
}

// The voice has to be stopped first, as OpenAL does not let a playing source change its buffer.
// Afterwards all the slot's buffers are free to be filled again.
void AudioDevice::unqueueAll(Stream& st) {
    alSourceStop(st.voice);
    alSourcei(st.voice, AL_BUFFER, 0); // a stopped voice lets go of its whole queue
    st.queued = 0;
}

// Ends the voice's stream, if it has one, and gives up the slot's share of the samples; an empty
// samples pointer is what marks the slot as free.
void AudioDevice::dropStream(std::uint32_t voice) {
    Stream* st = streamOf(voice);
    if (!st) return;
    unqueueAll(*st);
    st->samples.reset(); // the slot and its buffers are kept for the next streamed clip
    st->active = false;
}

// Fills the next free buffer from the clip and appends it to the voice's queue. The caller must
// make sure that fewer than streamBuffers are queued.
bool AudioDevice::queueNext(Stream& st) {
    const ClipSamples& clip = *st.samples;
    const std::size_t frames = clip.frameCount();
    if (st.next >= frames) {
        if (!st.looping) return false;
        st.next = 0;
    }
    // A part is 11025 frames of the clip, or what is left. A clip of 500000 frames gives 45 full
    // parts and a last one of 3875; when looping, the next part starts at frame 0 and follows it
    // in the queue without a gap.
    const std::size_t count = std::min(streamBufferFrames, frames - st.next);
    // The first `queued` entries are on the voice, oldest first, so the entry at that index is the
    // first free one.
    const std::uint32_t buffer = st.buffers[st.queued];
    const std::int16_t* from = clip.samples.data() + st.next * std::size_t(clip.channels);
    if (st.widened) {
        for (std::size_t i = 0; i < count; ++i)
            _widenedChunk[2 * i] = _widenedChunk[2 * i + 1] = from[i];
        alBufferData(buffer, AL_FORMAT_STEREO16, _widenedChunk.data(),
                     ALsizei(count * 2 * sizeof(std::int16_t)), clip.frequency);
    } else {
        const ALenum format = clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, from, ALsizei(count * std::size_t(clip.channels) * sizeof(std::int16_t)),
                     clip.frequency);
    }
    ALuint id = buffer;
    alSourceQueueBuffers(st.voice, 1, &id);
    // Remembered so that offsetSeconds() can turn a position in the queue into a position in the
    // clip.
    st.starts[st.queued] = st.next;
    ++st.queued;
    st.next += count;
    return true;
}

// Leaves the voice stopped with up to four parts queued; starting it is up to the caller. From
// frame 490000 of a 500000-frame clip that does not loop, it queues a single part of 10000 frames.
void AudioDevice::restartStream(Stream& st, std::size_t from) {
    unqueueAll(st);
    st.next = std::min(from, st.samples->frameCount());
    while (st.queued < streamBuffers && queueNext(st)) {
    }
}

void AudioDevice::feed() {
    if (_streams.empty()) return;
    makeCurrent();
    for (Stream& st : _streams) {
        // Stopped and finished streams are skipped; otherwise the restart at the end of this loop
        // would set them playing again.
        if (!st.samples || !st.active) continue;
        ALint processed = 0, state = AL_STOPPED;
        alGetSourcei(st.voice, AL_BUFFERS_PROCESSED, &processed);
        alGetSourcei(st.voice, AL_SOURCE_STATE, &state);
        // The buffers played go back to the end of the queue with the next part of the clip.
        for (ALint k = 0; k < processed && st.queued > 0; ++k) {
            ALuint id = 0;
            alSourceUnqueueBuffers(st.voice, 1, &id);
            // Keeps the arrays in queue order. With buffers A B C D queued and A played, they
            // become B C D A and queued drops to 3, so queueNext() refills A at index 3. The
            // starts turn in step with them.
            std::rotate(st.buffers.begin(), st.buffers.begin() + 1,
                        st.buffers.begin() + std::ptrdiff_t(st.queued));
            std::rotate(st.starts.begin(), st.starts.begin() + 1,
                        st.starts.begin() + std::ptrdiff_t(st.queued));
            --st.queued;
        }
        while (st.queued < streamBuffers && queueNext(st)) {
        }
        if (st.queued == 0) {
            st.active = false; // played to its end
            continue;
        }
        // A voice that ran dry before its buffers came back (a long stall) goes on where it was.
        if (state == AL_STOPPED) alSourcePlay(st.voice);
    }
}

// Puts a clip on the voice without playing it, replacing what was there. Null or empty samples
// leave the voice empty and return false. `spatial` only decides whether a mono clip is widened,
// which also needs the direct channels extension to bypass panning.
bool AudioDevice::setClip(std::uint32_t voice, const std::shared_ptr<const ClipSamples>& samples,
                          bool spatial) {
    if (!voice) return false;
    makeCurrent();
    const int channels = samples ? samples->channels : 0;
    const bool widened = !spatial && channels == 1 && _directChannels;
    dropStream(voice);
    // The limit is measured in the clip's own rate: at 44.1 kHz a clip of 441000 frames is
    // uploaded whole, and one of 441001 is streamed.
    const bool streamed = samples && samples->frequency > 0 &&
                          double(samples->frameCount()) > streamAboveSeconds * double(samples->frequency);
    std::uint32_t buffer = 0;
    if (streamed) {
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, 0);
        alSourcei(voice, AL_LOOPING, AL_FALSE); // the stream loops itself
        Stream* st = nullptr;
        // A slot freed by an earlier stream is reused together with its buffers, so new ones are
        // generated only when more streams are needed than there have been slots.
        for (Stream& free : _streams)
            if (!free.samples) {
                st = &free;
                break;
            }
        if (!st) {
            st = &_streams.emplace_back();
            alGetError();
            alGenBuffers(ALsizei(st->buffers.size()), st->buffers.data());
            if (alGetError() != AL_NO_ERROR) {
                _streams.pop_back();
                return false;
            }
        }
        st->voice = voice;
        st->samples = samples;
        st->widened = widened;
        // Nothing is queued yet; play() fills the queue through restartStream().
        st->queued = 0;
        st->next = 0;
        st->active = false;
    } else {
        buffer = bufferFor(samples, widened);
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, ALint(buffer));
    }
    // Two-channel buffers (music, widened clips) go to the output channels as they are, not panned.
    if (_directChannels)
        alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, (widened || channels == 2) ? AL_TRUE : AL_FALSE);
    return streamed || buffer != 0;
}

void AudioDevice::clearClip(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    dropStream(voice);
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
}

// Streams follow what OpenAL does for a whole clip: a paused voice resumes, and one already
// playing starts over.
void AudioDevice::play(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    if (Stream* st = streamOf(voice)) {
        ALint state = AL_INITIAL;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        // From a pause it goes on; otherwise from the beginning.
        if (state != AL_PAUSED || !st->active) restartStream(*st, 0);
        // Nothing queued means nothing to play, and the stream then stays inactive so that feed()
        // leaves it alone.
        st->active = st->queued > 0;
        if (st->active) alSourcePlay(voice);
        return;
    }
    ALint buffer = 0;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    if (buffer) alSourcePlay(voice);
}

void AudioDevice::stop(std::uint32_t voice) {
    if (!voice) return;
    makeCurrent();
    alSourceStop(voice);
    // Without this, feed() would take the stopped voice for one that ran dry and start it again.
    if (Stream* st = streamOf(voice)) st->active = false;
}

// A stream stays active while paused. That is how play() knows to go on with the queue instead of
// rebuilding it, and feed() restarts only stopped voices.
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
    // A stream that ran dry for a moment is still playing (the next feed() goes on with it); one
    // that has queued its last part and played it has ended, as a whole clip would have.
    if (const Stream* st = streamOf(voice); st && s == AL_STOPPED && st->active) {
        // With no looping and the next frame at the clip's end, there is nothing left to queue, so
        // a stopped voice has played its last part.
        const bool ended = !st->looping && st->next >= st->samples->frameCount();
        return ended ? VoiceState::STOPPED : VoiceState::PLAYING;
    }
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
    if (Stream* st = streamOf(voice)) {
        // queueNext() reads this at the end of the clip. AL_LOOPING stays off for streams, since
        // it would repeat the few queued buffers instead of the clip.
        st->looping = looping;
        return;
    }
    alSourcei(voice, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

// Past this distance the gain stops falling: with 20 and the reference of 1 it stays at 0.05.
void AudioDevice::setMaxDistance(std::uint32_t voice, float distance) {
    if (!voice) return;
    makeCurrent();
    alSourcef(voice, AL_MAX_DISTANCE, distance);
}

// Changes only the placement. Widening and direct channels were settled by setClip(), so a mono
// clip set for 2D is not panned until it is set again with spatial true.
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
    if (const Stream* st = streamOf(voice)) {
        // Where the oldest buffer still queued starts, plus how far into the queue the voice is.
        if (st->queued == 0) return 0.0f;
        ALint within = 0;
        alGetSourcei(voice, AL_SAMPLE_OFFSET, &within);
        const std::size_t frames = st->samples->frameCount();
        // The modulo covers a queue that runs over the loop point. In a 500000-frame clip, an
        // oldest part starting at 496125 with the voice 5000 frames on gives 501125, which wraps
        // to frame 1125, about 0.026 s at 44.1 kHz.
        const std::size_t at =
            (st->starts[0] + std::size_t(std::max(within, 0))) % std::max<std::size_t>(frames, 1);
        return float(double(at) / st->samples->frequency);
    }
    ALfloat s = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &s);
    return s;
}

void AudioDevice::setOffsetSeconds(std::uint32_t voice, float seconds) {
    if (!voice) return;
    makeCurrent();
    if (Stream* st = streamOf(voice)) {
        // Negative times count as 0; 2.5 s at 44.1 kHz is frame 110250.
        const auto frame = std::size_t(double(std::max(0.0f, seconds)) * st->samples->frequency);
        if (frame >= st->samples->frameCount()) return; // past the end: the position stays
        ALint state = AL_INITIAL;
        // Read before restartStream(), which stops the voice and so loses whether it was paused.
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (!st->active) return; // a stream not under way starts from its beginning
        restartStream(*st, frame);
        // OpenAL pauses only a playing source, so a paused voice is started at its new place and
        // then paused again.
        alSourcePlay(voice);
        if (state == AL_PAUSED) alSourcePause(voice);
        return;
    }
    alGetError();
    alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, seconds));
    alGetError(); // an offset past the end is refused by OpenAL; the position stays
}

void AudioDevice::setListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    makeCurrent();
    const glm::vec3 p = toAl(position), f = toAl(forward), u = toAl(up);
    // OpenAL wants the forward vector first and the up vector after it, in one array of six.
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
    // Set before the loopback return, because render() relies on this flag alone.
    _paused = paused;
    if (_kind == KIND::LOOPBACK) return; // render() holds the mix itself
    if (paused && _pauseDevice) _pauseDevice(_device);
    if (!paused && _resumeDevice) _resumeDevice(_device);
}

// Fills `out` with interleaved stereo: 1470 floats are 735 frames, a sixtieth of a second. On the
// speakers it does nothing and leaves `out` as it was.
void AudioDevice::render(std::span<float> out) {
    if (_kind != KIND::LOOPBACK || !_renderSamples) return;
    // Returning before feed() and the mix keeps every voice at its position, as loopback voices
    // advance only when samples are rendered.
    if (_paused) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    // Runs once per call, so a streamed voice can give this mix no more than its queue holds: 4 *
    // 11025 = 44100 frames, one second of a 44.1 kHz clip at normal pitch.
    feed();
    makeCurrent();
    _renderSamples(_device, out.data(), int(out.size() / outputChannels));
}

} // namespace engine

/*
 * Runs the game's sound on one device at a time: speakers, a loopback mix rendered here on the CPU
 * side, or none. Sources and listeners register through add and remove; sources draw voices from a
 * shared pool, while one-shots play on a separate fixed set. Changing the output goes through
 * moveSourcesTo, which rebuilds the voices on the new device and carries playback over. Once per
 * frame endOfFrame places the listener and spatial sources, frees finished one-shots, then feeds
 * the speakers or renders the mix, which a recording also writes to a file.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The longest frame the clock allows, so a steady frame never grows the mix buffer.
constexpr std::size_t mixFramesPerBlock = std::size_t(AudioDevice::frequency * Time::maximumDeltaTime) + 1;

} // namespace

// Sizes both buffers for the largest block up front, then picks the output. When speakers are
// asked for but fail to open, the loopback device takes over, so sources still have voices that
// advance. _speakersWanted stays set in that case.
Audio::Audio(OUTPUT start) {
    _mix.resize(mixFramesPerBlock * AudioDevice::outputChannels);
    _pcm.resize(_mix.size());
    if (start == OUTPUT::NONE) return;
    if (start == OUTPUT::SPEAKERS && openSpeakers().ok()) return;
    Status failure = Status::success();
    if (!openDevice(AudioDevice::KIND::LOOPBACK, &failure))
        Log::error("Sound is off for this run: " + failure.error());
}

Audio::~Audio() {
    shutdown();
    // Sources can outlive this object, so each is detached before the device and its voices go.
    _sources.forEach([](AudioSource& s) { s.detach(); });
}

// Opens the new device before the old one is touched: on failure the current device, its voices
// and what they play are left as they were, and only `failure` is written.
bool Audio::openDevice(AudioDevice::KIND kind, Status* failure) {
    auto opened = AudioDevice::open(kind);
    if (!opened) {
        *failure = Status::failure(opened.error());
        return false;
    }
    moveSourcesTo(std::move(opened).value());
    return true;
}

// Swaps the device, where null means no output. Voice numbers belong to one device, so every voice
// is given up on the old one before it is replaced, and new ones are taken afterwards.
void Audio::moveSourcesTo(std::unique_ptr<AudioDevice> next) {
    // Each source keeps what it plays and where it is in it; one-shots under way are dropped.
    struct Carried {
        AudioSource* source;
        bool playing;
        bool paused;
        float time;
    };
    std::vector<Carried> carried;
    _sources.forEach([&](AudioSource& s) {
        const VoiceState state = _device ? _device->state(s._voice) : VoiceState::STOPPED;
        // State and position have to be read before detach, while the source still has its voice
        // on the old device. With no old device a source counts as stopped and is not resumed.
        carried.push_back({&s, state == VoiceState::PLAYING, state == VoiceState::PAUSED, s.time()});
        s.detach();
    });
    for (OneShot& o : _oneShots)
        if (_device) _device->deleteVoice(o.voice);
    _oneShots.clear();
    for (std::uint32_t v : _freeVoices)
        if (_device) _device->deleteVoice(v);
    _freeVoices.clear();

    _device = std::move(next);
    if (_device) {
        // Volume and pause are kept in this object and applied again here, since a new device
        // knows neither.
        _device->setMasterGain(_masterVolume);
        _device->setPaused(_paused);
        // One-shot voices are reserved before any source attaches, so sources cannot use them up.
        // If the device runs out, fewer slots exist, possibly none.
        for (std::size_t i = 0; i < oneShotVoices; ++i)
            if (std::uint32_t v = _device->newVoice())
                _oneShots.push_back(OneShot{v, nullptr, nullptr, 1.0f, 0});
    }
    // Without a device the sources stay members, with no voice.
    for (const Carried& c : carried) {
        c.source->attach(*this);
        if (!_device || (!c.playing && !c.paused)) continue;
        // A paused source is started too, so that it has a position to restore: one paused at 2.5
        // s plays, jumps to 2.5 s and is paused again.
        c.source->play();
        c.source->setTime(c.time);
        if (c.paused) c.source->pause();
    }
    placeListener();
}

Status Audio::openSpeakers() {
    // Set before the recording check, so a request refused during a recording is remembered and
    // stopRecording opens the speakers afterwards.
    _speakersWanted = true;
    if (isRecording())
        return Status::failure("sound is being recorded; the speakers stay off until it stops");
    if (_device && _device->kind() == AudioDevice::KIND::SPEAKERS) return Status::success();
    Status failure = Status::success();
    if (openDevice(AudioDevice::KIND::SPEAKERS, &failure)) {
        Log::info("Sound output: " + _device->name());
        return Status::success();
    }
    Log::warning("No sound output: " + failure.error() + "; the game runs silent");
    return failure;
}

void Audio::useSilentMix() {
    _speakersWanted = false;
    if (_device && _device->kind() == AudioDevice::KIND::LOOPBACK) return;
    Status failure = Status::success();
    if (!openDevice(AudioDevice::KIND::LOOPBACK, &failure)) Log::error("Sound is off: " + failure.error());
}

void Audio::closeDevice() {
    (void)stopRecording();
    _speakersWanted = false;
    moveSourcesTo(nullptr);
}

Audio::OUTPUT Audio::output() const {
    if (!_device) return OUTPUT::NONE;
    return _device->kind() == AudioDevice::KIND::SPEAKERS ? OUTPUT::SPEAKERS : OUTPUT::SILENT_MIX;
}

void Audio::pauseAll(bool paused) {
    _paused = paused;
    if (_device) _device->setPaused(paused);
}

void Audio::setMasterVolume(float volume) {
    // Stored even without a device; the next one receives it in moveSourcesTo.
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) _device->setMasterGain(_masterVolume);
}

// ---- recording ----

Status Audio::startRecording(const std::filesystem::path& wavFile) {
    if (isRecording())
        return Status::failure("sound is already being recorded to '" + _recording.path().string() + "'");
    // useSilentMix clears the wish for speakers, so it is saved around the call; otherwise
    // stopRecording would never switch back.
    const bool speakers = _speakersWanted;
    useSilentMix();
    _speakersWanted = speakers;
    if (!_device || _device->kind() != AudioDevice::KIND::LOOPBACK)
        return Status::failure("sound cannot be recorded: no loopback device");
    if (Status s = _recording.open(wavFile, AudioDevice::outputChannels, AudioDevice::frequency); !s)
        return s;
    Log::info("Recording the sound to '" + wavFile.string() + "'");
    return Status::success();
}

Status Audio::stopRecording() {
    if (!isRecording()) return Status::success();
    // Both are read before close, so the log line does not depend on what the closed writer still
    // holds.
    const std::uint64_t frames = _recording.framesWritten();
    const std::string path = _recording.path().string();
    Status s = _recording.close();
    if (!s) {
        Log::error(s.error());
        return s;
    }
    Log::info(fmt::format("Sound recorded: {:.3f} s in '{}'", double(frames) / AudioDevice::frequency, path));
    // Back to the speakers if the game had them before (or asked for them meanwhile).
    if (_speakersWanted) (void)openSpeakers();
    return Status::success();
}

// Brings the loopback mix up to an absolute time, in blocks no larger than the buffers. A time
// already rendered does nothing, and the frame clock never runs backwards. With speakers or no
// device only the clock moves.
void Audio::renderUntil(double seconds) {
    _frameClock = std::max(_frameClock, seconds);
    if (!_device || _device->kind() != AudioDevice::KIND::LOOPBACK) return;
    // Rounding the absolute time rather than each frame's share keeps errors from adding up. At
    // 48000 frames per second, for example, steps of 1/144 s give targets 333, 667 and 1000.
    const auto target = std::uint64_t(std::llround(std::max(0.0, seconds) * AudioDevice::frequency));
    while (_framesRendered < target) {
        const std::size_t frames =
            std::size_t(std::min<std::uint64_t>(target - _framesRendered, mixFramesPerBlock));
        _mixUsed = frames * AudioDevice::outputChannels;
        std::span<float> block(_mix.data(), _mixUsed);
        _device->render(block);
        for (std::size_t i = 0; i < _mixUsed; ++i) {
            const float v = block[i];
            // Measured before clamping, so a peak above 1 shows that the mix was clipped.
            _peak = std::max(_peak, std::fabs(v));
            // Scaling by 32767 on both sides keeps the result within 16 bits: 1.0 becomes 32767,
            // -1.0 becomes -32767 and 1.5 is clamped to 32767.
            _pcm[i] = std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
        if (isRecording()) {
            if (Status s = _recording.write(std::span<const std::int16_t>(_pcm.data(), _mixUsed)); !s) {
                Log::error(s.error() + "; the recording stops here");
                (void)_recording.close();
            }
        }
        _framesRendered += frames;
    }
}

// ---- membership ----

void Audio::add(AudioSource& source) {
    // Adding a source twice must not attach it twice, which could take a second voice.
    if (_sources.contains(source)) return;
    _sources.add(source);
    source.attach(*this);
}

void Audio::remove(AudioSource& source) {
    if (!_sources.contains(source)) return;
    source.detach();
    _sources.remove(source);
}

void Audio::add(AudioListener& listener) {
    _listeners.add(listener);
    if (_listeners.size() > 1 && listener.gameObject())
        Log::warning("There are " + std::to_string(_listeners.size()) +
                     " audio listeners in the scene; the one added first is used, not the one on '" +
                     listener.gameObject()->name() + "'");
    placeListener();
}

void Audio::remove(AudioListener& listener) {
    _listeners.remove(listener);
    placeListener();
}

// ---- voices ----

std::uint32_t Audio::takeVoice() {
    // Returns 0 when there is no voice to give. Voices handed back are reused before the device is
    // asked for a new one.
    if (!_device) return 0;
    if (!_freeVoices.empty()) {
        const std::uint32_t v = _freeVoices.back();
        _freeVoices.pop_back();
        return v;
    }
    const std::uint32_t v = _device->newVoice();
    if (!v) Log::error("The sound device has no voice left; a new audio source stays silent");
    return v;
}

void Audio::giveBack(std::uint32_t voice) {
    if (!voice || !_device) return;
    // Clip and pitch are reset so the next taker does not inherit them.
    _device->clearClip(voice);
    _device->setPitch(voice, 1.0f);
    _freeVoices.push_back(voice);
}

void Audio::playOneShot(AudioSource& owner, const std::shared_ptr<const ClipSamples>& samples,
                        float volumeScale) {
    if (!_device || _oneShots.empty()) return;
    // A free voice, else the one that started first.
    OneShot* slot = nullptr;
    // A slot that still has an owner is also usable once its voice has stopped, before
    // freeFinishedOneShots clears it.
    for (OneShot& o : _oneShots)
        if (!o.owner || _device->state(o.voice) != VoiceState::PLAYING) {
            slot = &o;
            break;
        }
    if (!slot) {
        // `started` comes from a rising counter, so the smallest value is the oldest sound; that
        // one is cut off.
        slot = &_oneShots.front();
        for (OneShot& o : _oneShots)
            if (o.started < slot->started) slot = &o;
    }
    slot->owner = &owner;
    slot->samples = samples;
    slot->volumeScale = volumeScale;
    slot->started = ++_oneShotCounter;
    if (!_device->setClip(slot->voice, slot->samples, owner.isSpatial())) {
        slot->owner = nullptr;
        slot->samples.reset();
        return;
    }
    _device->setLooping(slot->voice, false);
    // Must follow setting the slot's owner, since ownerChanged finds slots by owner, and precede
    // play, so the sound starts with the right gain, pitch and position.
    ownerChanged(owner);
    _device->play(slot->voice);
}

void Audio::stopOneShots(const AudioSource& owner) {
    if (!_device) return;
    for (OneShot& o : _oneShots)
        if (o.owner == &owner) {
            _device->clearClip(o.voice);
            o.owner = nullptr;
            o.samples.reset();
        }
}

std::size_t Audio::oneShotsPlaying(const AudioSource& owner) const {
    if (!_device) return 0;
    std::size_t n = 0;
    for (const OneShot& o : _oneShots)
        if (o.owner == &owner && _device->state(o.voice) == VoiceState::PLAYING) ++n;
    return n;
}

// Copies the owner's current settings to all its one-shots, including those already playing.
void Audio::ownerChanged(const AudioSource& owner) {
    if (!_device) return;
    const Transform* t = owner.transform();
    const glm::vec3 position = t ? t->position() : glm::vec3(0.0f);
    for (OneShot& o : _oneShots) {
        if (o.owner != &owner) continue;
        // Capped at full gain: volume 0.8 with scale 1.5 gives 1.2, which is set as 1.0.
        _device->setGain(o.voice, std::min(1.0f, owner.volume() * o.volumeScale));
        _device->setPitch(o.voice, owner.pitch());
        _device->setMaxDistance(o.voice, owner.maxDistance());
        _device->setSpatial(o.voice, owner.isSpatial(), position);
    }
}

// ---- the frame ----

void Audio::placeListener() {
    // Uses the first listener in the list. With none, or one without a transform, the ears sit at
    // the origin facing +z with +y up.
    if (!_device) return;
    AudioListener* first = nullptr;
    _listeners.forEach([&](AudioListener& l) {
        if (!first) first = &l;
    });
    const Transform* t = first ? first->transform() : nullptr;
    if (t)
        _device->setListener(t->position(), t->forward(), t->up());
    else
        _device->setListener(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
}

// Needs a device; endOfFrame checks for one before calling. One-shots follow their owner's
// position as it moves.
void Audio::placeSpatialSources() {
    _sources.forEach([&](AudioSource& s) {
        if (!s.isSpatial()) return;
        const Transform* t = s.transform();
        const glm::vec3 p = t ? t->position() : glm::vec3(0.0f);
        _device->setSpatial(s._voice, true, p);
        for (OneShot& o : _oneShots)
            if (o.owner == &s) _device->setSpatial(o.voice, true, p);
    });
}

void Audio::freeFinishedOneShots() {
    for (OneShot& o : _oneShots)
        if (o.owner && _device->state(o.voice) == VoiceState::STOPPED) {
            // Clearing the clip and dropping the samples ends the slot's share in them, so
            // finished sounds do not keep clip data alive.
            _device->clearClip(o.voice);
            o.owner = nullptr;
            o.samples.reset();
        }
}

// Order matters: clips that have become ready are taken first, then positions are updated, and
// only then is sound rendered, so the mix uses this frame's positions.
void Audio::endOfFrame() {
    _sources.compact();
    _listeners.compact();
    if (!_device) return;
    _sources.forEach([](AudioSource& s) {
        if (s.waitsForAClip()) s.takeClipIfMade();
    });
    placeListener();
    placeSpatialSources();
    freeFinishedOneShots();
    if (_device->kind() == AudioDevice::KIND::SPEAKERS) _device->feed(); // the loopback mix feeds itself
    // A fixed step, when set, replaces the measured time, so the mix's length follows the frame
    // count. Otherwise unscaled time is used, and slowing the game does not slow the sound.
    const std::optional<double>& fixed = Time::fixedDelta();
    renderUntil(_frameClock + (fixed ? *fixed : double(Time::unscaledDeltaTime())));
}

void Audio::shutdown() {
    // Cleared first, because stopRecording would otherwise reopen the speakers during shutdown.
    _speakersWanted = false;
    (void)stopRecording();
}

} // namespace engine

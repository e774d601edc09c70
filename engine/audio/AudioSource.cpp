/*
 * Plays one clip on a device voice borrowed from the Audio service and hands one-shots on to that
 * service. Joining gives the source its voice and pushes the stored settings to the device;
 * volume, pitch, loop, distance and blend are kept even outside the service, so the next join
 * applies them. A clip is either loaded and put on the voice, or still waited for: then play,
 * pause and stop only note what is wanted, and takeClipIfMade acts on it later. Since _audio is
 * null outside the service, code that uses the device checks it first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {
namespace {

// Upper end of the range setPitch allows: a request for 12 is held as 10.
constexpr float maxPitch = 10.0f;

std::string objectName(const Component& c) {
    return c.gameObject() ? "'" + c.gameObject()->name() + "'" : "an object";
}

// An object without a transform counts as standing at the world origin.
glm::vec3 positionOf(const Component& c) {
    const Transform* t = c.transform();
    return t ? t->position() : glm::vec3(0.0f);
}

} // namespace

// A source destroyed while still joined has to leave first, or the service would be left referring
// to a dead object.
AudioSource::~AudioSource() {
    if (_audio) _audio->remove(*this);
}

void AudioSource::onEnable() {
    // The check on _audio keeps a source that is already joined from being added twice.
    if (!_audio && Runtime::exists()) Runtime::current().service<Audio>().add(*this);
    if (playOnAwake && _clipPlayable) play();
}

void AudioSource::onDisable() {
    if (_audio) _audio->remove(*this);
}

// _audio is set first because applySettings and resolveClip reach the device through it. If the
// voice comes back as 0, no settings are applied and the source stays joined but silent.
void AudioSource::attach(Audio& audio) {
    _audio = &audio;
    _voice = audio.takeVoice();
    applySettings();
}

// The clip is cleared while the voice still belongs to this source, before it goes back to the
// service. _audio is reset last because the earlier steps need it; a second call then returns at
// once.
void AudioSource::detach() {
    if (!_audio) return;
    _audio->stopOneShots(*this);
    if (_voice) {
        if (AudioDevice* d = _audio->device()) d->clearClip(_voice);
        _audio->giveBack(_voice);
    }
    _voice = 0;
    _clipPlayable = false;
    _hasPendingOneShot = false;
    _audio = nullptr;
}

void AudioSource::applySettings() {
    AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d || !_voice) return;
    // A clip named while there was no device is looked up here, once it can be heard.
    if (!_clip.isLoaded()) resolveClip();
    _clipPlayable = _clip.isLoaded() && d->setClip(_voice, _clip.data(), isSpatial());
    d->setGain(_voice, _volume);
    d->setPitch(_voice, _pitch);
    d->setLooping(_voice, _loop);
    d->setMaxDistance(_voice, _maxDistance);
    d->setSpatial(_voice, isSpatial(), positionOf(*this));
}

bool AudioSource::audible() const {
    return _audio && _audio->device() && _voice;
}

void AudioSource::resolveClip() {
    _waitingForClip = false;
    if (_clip.isLoaded() || _clip.name.empty() || _clipFault) return; // no clip, or said already
    // Nothing is made for a source that cannot be heard; it looks again when it gets a device.
    if (!_audio || !_audio->device()) return;
    if (ClipLibrary::fillIfMade(_clip)) return;
    // A recording skips this branch, so resolve() below makes the clip or waits for its worker.
    // Otherwise a track is marked as waited for even if nobody is making it yet; play() starts
    // that.
    if (!_audio->isRecording() && (ClipLibrary::isUnderWay(_clip.name) || ClipLibrary::isTrack(_clip.name))) {
        _waitingForClip = true;
        return;
    }
    // An ordinary clip that nobody has begun is made right here, on the calling thread.
    Result<AudioClip> found = ClipLibrary::resolve(_clip);
    if (!found) {
        // A game that is ending makes no more clips; that is no fault of the scene.
        if (ClipLibrary::stopRequested()) return;
        // Keeps later joins from repeating the error; setClip clears it.
        _clipFault = true;
        Log::error(found.error() + "; the audio source on " + objectName(*this) + " stays silent");
        return;
    }
    _clip = std::move(found).value();
}

void AudioSource::takeClipIfMade() {
    if (_hasPendingOneShot && ClipLibrary::fillIfMade(_pendingOneShot)) {
        // Cleared even without a device, so a one-shot that comes due then is dropped, not played
        // late.
        _hasPendingOneShot = false;
        if (_audio && _audio->device())
            _audio->playOneShot(*this, _pendingOneShot.data(), _pendingOneShotVolume);
    }
    if (!_waitingForClip || !ClipLibrary::fillIfMade(_clip)) return;
    // Must be cleared before play(), which would otherwise take its waiting branch and only note
    // the wish again.
    _waitingForClip = false;
    AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d || !_voice) return;
    _clipPlayable = d->setClip(_voice, _clip.data(), isSpatial());
    if (_playWhenMade) play();
    _playWhenMade = _resumeWhenMade = false;
}

void AudioSource::setClip(const AudioClip& clip) {
    _clip = clip;
    // No start position, fault or noted play carries over from the old clip, so a new name gets
    // its own lookup and its own error line.
    _startAt = 0.0f;
    _clipFault = false;
    _playWhenMade = _resumeWhenMade = false;
    resolveClip();
    AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d || !_voice) {
        _clipPlayable = false;
        return;
    }
    if (_clip.isLoaded()) {
        _clipPlayable = d->setClip(_voice, _clip.data(), isSpatial());
    } else {
        // Without this the old clip would stay on the voice while the new one is waited for or
        // cannot be found.
        d->clearClip(_voice);
        _clipPlayable = false;
    }
}

void AudioSource::play() {
    if (!_audio) {
        Log::warning("An audio source on " + objectName(*this) + " cannot play while it is disabled");
        return;
    }
    if (_waitingForClip) {
        // A track is made from its first play on; either way it starts once it is made.
        if (!ClipLibrary::isUnderWay(_clip.name) && !ClipLibrary::isMade(_clip.name))
            ClipLibrary::prepare(std::span<const std::string>(&_clip.name, 1));
        _playWhenMade = true;
        _resumeWhenMade = false;
        return;
    }
    if (!_clipPlayable) return;
    AudioDevice* d = _audio->device();
    // Playing again restarts from the beginning (or from the position set while stopped).
    if (d->state(_voice) != VoiceState::INITIAL) d->stop(_voice);
    d->play(_voice);
    // The position counts for one play only: after setTime(2) on a stopped source, the next play()
    // starts at 2 s and the one after it at 0.
    if (_startAt > 0.0f) d->setOffsetSeconds(_voice, _startAt);
    _startAt = 0.0f;
}

void AudioSource::stop() {
    _startAt = 0.0f;
    // _waitingForClip stays set, so a clip under way is still taken once made, but it does not
    // start.
    _playWhenMade = _resumeWhenMade = _hasPendingOneShot = false;
    if (!_audio) return;
    if (AudioDevice* d = _audio->device()) d->stop(_voice);
    _audio->stopOneShots(*this);
}

void AudioSource::pause() {
    // Nothing sounds yet, so the wish to play is parked in _resumeWhenMade, where unPause() finds
    // it.
    if (_waitingForClip && _playWhenMade) {
        _playWhenMade = false;
        _resumeWhenMade = true;
    }
    if (!_audio) return;
    AudioDevice* d = _audio->device();
    if (d && d->state(_voice) == VoiceState::PLAYING) d->pause(_voice);
}

void AudioSource::unPause() {
    if (_waitingForClip && _resumeWhenMade) {
        _playWhenMade = true;
        _resumeWhenMade = false;
    }
    if (!_audio) return;
    AudioDevice* d = _audio->device();
    if (d && d->state(_voice) == VoiceState::PAUSED) d->play(_voice);
}

bool AudioSource::isPlaying() const {
    if (!_audio) return false;
    const AudioDevice* d = _audio->device();
    if (!d) return false;
    if ((_waitingForClip && _playWhenMade) || _hasPendingOneShot) return true; // silent until made
    return d->state(_voice) == VoiceState::PLAYING || _audio->oneShotsPlaying(*this) > 0;
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    if (!_audio) {
        Log::warning("An audio source on " + objectName(*this) +
                     " cannot play a one-shot while it is disabled");
        return;
    }
    if (clip.isLoaded()) {
        // The scale has no upper limit: -1 becomes 0, while 1.5 stays 1.5.
        _audio->playOneShot(*this, clip.data(), std::max(0.0f, volumeScale));
        return;
    }
    // Nothing to hear: nothing is made. A clip still being made is played once made (a recording
    // waits for it).
    if (!_audio->device()) return;
    if (!_audio->isRecording() && ClipLibrary::isUnderWay(clip.name)) {
        _pendingOneShot = clip;
        _pendingOneShotVolume = std::max(0.0f, volumeScale);
        _hasPendingOneShot = true;
        return;
    }
    // Unlike resolveClip, there is no test for tracks: one neither made nor under way is made
    // here, and the call lasts as long as its generator.
    Result<AudioClip> found = ClipLibrary::resolve(clip);
    if (!found) {
        if (!ClipLibrary::stopRequested())
            Log::error(found.error() + "; the one-shot on " + objectName(*this) + " is not played");
        return;
    }
    _audio->playOneShot(*this, found->data(), std::max(0.0f, volumeScale));
}

float AudioSource::time() const {
    const AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d) return 0.0f;
    const VoiceState state = d->state(_voice);
    if (state != VoiceState::PLAYING && state != VoiceState::PAUSED) return _startAt;
    return d->offsetSeconds(_voice);
}

void AudioSource::setTime(float seconds) {
    AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d || !_clipPlayable) return;
    // On a 4 s clip, 9 becomes 4 and -1 becomes 0.
    seconds = std::clamp(seconds, 0.0f, _clip.length());
    const VoiceState state = d->state(_voice);
    if (state == VoiceState::PLAYING || state == VoiceState::PAUSED)
        d->setOffsetSeconds(_voice, seconds);
    else
        _startAt = seconds; // where the next play() starts
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* d = _audio ? _audio->device() : nullptr) {
        d->setGain(_voice, _volume);
        _audio->ownerChanged(*this);
    }
}

void AudioSource::setPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.0f, maxPitch);
    if (AudioDevice* d = _audio ? _audio->device() : nullptr) {
        d->setPitch(_voice, _pitch);
        _audio->ownerChanged(*this);
    }
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    if (AudioDevice* d = _audio ? _audio->device() : nullptr) d->setLooping(_voice, _loop);
}

void AudioSource::setMaxDistance(float distance) {
    _maxDistance = std::max(0.0f, distance);
    if (AudioDevice* d = _audio ? _audio->device() : nullptr) {
        d->setMaxDistance(_voice, _maxDistance);
        _audio->ownerChanged(*this);
    }
}

void AudioSource::setSpatialBlend(float blend) {
    // Read before the blend changes. Only crossing 0 matters: going from 0.3 to 0.8 is spatial on
    // both sides and swaps nothing.
    const bool wasSpatial = isSpatial();
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    AudioDevice* d = _audio ? _audio->device() : nullptr;
    if (!d) return;
    d->setSpatial(_voice, isSpatial(), positionOf(*this));
    // A mono clip plays from a different buffer in 2D and 3D: swap it where it is.
    if (wasSpatial != isSpatial() && _clipPlayable && _clip.channels() == 1) {
        // State and position are read before setClip replaces what the voice holds. A paused clip
        // is started, moved to its old position and paused again; a stopped one only gets the
        // other buffer.
        const VoiceState state = d->state(_voice);
        const float at = d->offsetSeconds(_voice);
        _clipPlayable = d->setClip(_voice, _clip.data(), isSpatial());
        if (state == VoiceState::PLAYING || state == VoiceState::PAUSED) {
            d->play(_voice);
            d->setOffsetSeconds(_voice, at);
            if (state == VoiceState::PAUSED) d->pause(_voice);
        }
    }
    _audio->ownerChanged(*this);
}

} // namespace engine

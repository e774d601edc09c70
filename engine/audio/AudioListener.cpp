/*
 * Enters the listener into the audio service on enable and takes it out on disable, with _joined
 * stopping a second entry or a needless exit.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioListener::onEnable() {
    if (_joined || !Runtime::exists()) return;
    Runtime::current().service<Audio>().add(*this);
    _joined = true;
}

void AudioListener::onDisable() {
    if (!_joined) return;
    if (Audio* audio = Runtime::exists() ? Runtime::current().findService<Audio>() : nullptr)
        audio->remove(*this);
    _joined = false;
}

} // namespace engine

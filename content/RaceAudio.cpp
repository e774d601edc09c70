#include "content/RaceAudio.h"

#include "content/ContainerAssets.h"
#include "content/audio/GameClips.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/Audio/Components/AudioPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace content {

namespace {

using Assets::Source::Audio::Components::AudioObject;
using Assets::Source::Audio::Components::AudioPlayer;

// The first name missing from the library has the game's clips defined in one call, hence the
// return; when every name is there nothing happens, so each scene can call this.
void defineClipsOnce() {
    for (const std::string& name : audio::gameClipNames())
        if (!engine::ClipLibrary::has(name)) {
            audio::defineGameClips();
            return;
        }
}

engine::GameObject* addMusicPlayer(AudioPlayer::PLAYER_TYPE type) {
    engine::GameObject* g = engine::GameObject::create("AudioPlayer");
    auto* source = g->addComponent<engine::AudioSource>();
    // The source does not start by itself; the AudioPlayer, whose play flag is set below, is left
    // to start it.
    source->playOnAwake = false;
    auto* player = g->addComponent<AudioPlayer>();
    player->playerType = type;
    player->play = true;
    return g;
}

} // namespace

bool soundIsHeard() {
    const engine::Audio* audio =
        engine::Runtime::exists() ? engine::Runtime::current().findService<engine::Audio>() : nullptr;
    return !audio || audio->hasDevice();
}

void prepareSceneSounds(bool race) {
    defineClipsOnce();
    // A run without sound (headless, nothing recorded) makes none of it.
    if (!soundIsHeard()) return;
    const auto& asset = dataContainers().audio;
    std::vector<std::string> names;
    if (race) {
        for (const engine::AudioClip* clip :
             {&asset.engineSound, &asset.gearShiftSound, &asset.skidSound, &asset.hitSound})
            names.push_back(clip->name);
        for (const engine::AudioClip& clip : asset.crashSounds)
            names.push_back(clip.name);
        // The race screen's own: the whoosh of a close pass and the horn.
        names.insert(names.end(), {audio::passWhooshClip, audio::hornClip});
    } else {
        for (const engine::AudioClip* clip :
             {&asset.buttonClickSound, &asset.purchaseSound, &asset.upgradeClickSound})
            names.push_back(clip->name);
    }
    // The music is not made here: the player makes the one track it plays when it starts it. A name
    // the game does not make is skipped here and reported by the source it is given to.
    engine::ClipLibrary::prepare(names);
}

engine::GameObject* addRaceAudio() {
    prepareSceneSounds(true);
    return addMusicPlayer(AudioPlayer::PLAYER_TYPE::RACE);
}

engine::GameObject* addMenuAudio() {
    prepareSceneSounds(false);
    engine::GameObject* music = addMusicPlayer(AudioPlayer::PLAYER_TYPE::MENU_GARAGE);
    // Interface sounds get an object and a source of their own, apart from the music, and the
    // caller receives the music object alone.
    engine::GameObject* interface = engine::GameObject::create("AudioObject");
    interface->addComponent<engine::AudioSource>()->playOnAwake = false;
    interface->addComponent<AudioObject>();
    return music;
}

} // namespace content

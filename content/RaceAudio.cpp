#include "content/RaceAudio.h"

#include "content/ContainerAssets.h"
#include "content/audio/GameClips.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/Audio/Components/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"

#include <string>
#include <vector>

namespace content {

namespace {

using Assets::Source::Audio::Components::AudioObject;
using Assets::Source::Audio::Components::AudioPlayer;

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
    source->playOnAwake = false;
    auto* player = g->addComponent<AudioPlayer>();
    player->playerType = type;
    player->play = true;
    return g;
}

} // namespace

void prepareSceneSounds(bool raceMusicFirst) {
    defineClipsOnce();
    const auto& asset = dataContainers().audio;
    std::vector<std::string> first;
    for (const engine::AudioClip* clip :
         {&asset.engineSound, &asset.gearShiftSound, &asset.skidSound, &asset.hitSound})
        first.push_back(clip->name);
    for (const engine::AudioClip& clip : asset.crashSounds)
        first.push_back(clip.name);
    for (const engine::AudioClip& clip : raceMusicFirst ? asset.raceMusicClips : asset.menuMusicClips)
        first.push_back(clip.name);
    engine::ClipLibrary::prepare(first);
    audio::prepareGameClips(asset); // checks the asset, then makes what is left
}

engine::GameObject* addRaceAudio() {
    prepareSceneSounds(true);
    return addMusicPlayer(AudioPlayer::PLAYER_TYPE::RACE);
}

engine::GameObject* addMenuAudio() {
    prepareSceneSounds(false);
    engine::GameObject* music = addMusicPlayer(AudioPlayer::PLAYER_TYPE::MENU_GARAGE);
    engine::GameObject* interface = engine::GameObject::create("AudioObject");
    interface->addComponent<engine::AudioSource>()->playOnAwake = false;
    interface->addComponent<AudioObject>();
    return music;
}

} // namespace content

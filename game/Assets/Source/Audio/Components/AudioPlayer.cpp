/*
 * Keeps a scene's music going by swapping random clips through one audio source. Starting fills
 * the clip list and loads a first clip; each audible frame then starts, restarts or stops playback
 * before refreshing volume, position and length. The playing flag ties this together: it changes
 * only through its setter, and every change stops the source and loads another clip, so the source
 * must be started after the flag is set.
 */
#include "game/Assets/Source/Audio/Components/AudioPlayer.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Assets::Source::Audio::Components {

using DataControl::AudioData::AudioDataContainer;
using DataControl::SettingsData::SettingsDataContainer;

namespace {

float musicVolume() {
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    return settings ? settings->musicVolume : 1.0f;
}

} // namespace

const engine::AudioClip& AudioPlayer::getRandomClip(const std::vector<engine::AudioClip>& clips) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const engine::AudioClip none;
    if (clips.empty()) return none;
    // The upper bound is excluded: the last clip is never drawn (a list of one gives index 0).
    const auto count = static_cast<int32_t>(clips.size());
    // With four clips the call is (0, 3) and gives 0, 1 or 2.
    return clips[static_cast<std::size_t>(engine::Random::ambienceRange(0, count - 1))];
}

void AudioPlayer::start() {
    initializePlayer();
    loadRandomClip();
}

void AudioPlayer::initializePlayer() {
    audioSource = getComponent<engine::AudioSource>();
    if (!audioSource) engine::Log::error("Audio Source component on the game object is null");
    if (audioSource) audioSource->setVolume(musicVolume());
    // With no container, an empty one takes its place, so both lists are reported and audioClips
    // ends up empty, which playTrack accepts.
    static const AudioDataContainer noAudio;
    const AudioDataContainer& audio = AudioDataContainer::instance ? *AudioDataContainer::instance : noAudio;
    if (audio.menuMusicClips.empty()) engine::Log::error("Menu music array is null");
    if (audio.raceMusicClips.empty()) engine::Log::error("Race music array is null");
    audioClips = playerType == PLAYER_TYPE::RACE ? audio.raceMusicClips : audio.menuMusicClips;
    if (audioSource) audioSource->playOnAwake = play;
}

void AudioPlayer::update() {
    // Nothing to hear (no sound device): no track is drawn or made.
    if (!audioSource || !audioSource->audible()) return;
    playTrack();
    controlPlayBack();
}

void AudioPlayer::playTrack() {
    engine::AudioSource* source = audioSource.get();
    if (audioClips.empty()) return; // reported at start: no music
    if (play) {
        if (!_isCurrentlyPlaying) {
            // Set the flag before starting: its setter stops the source and swaps the clip, which
            // would silence a track started first.
            IsCurrentlyPlaying(true);
            source->play();
        }
        // A track that has ended: the next frame starts another.
        if (source->isPlaying() != _isCurrentlyPlaying) IsCurrentlyPlaying(source->isPlaying());
    } else if (_isCurrentlyPlaying) {
        IsCurrentlyPlaying(false);
        source->pause();
    }
}

void AudioPlayer::controlPlayBack() {
    engine::AudioSource* source = audioSource.get();
    // This method is public: update has already checked the source, other callers may not have.
    if (!source) return;
    source->setVolume(musicVolume());
    playBackCurrentTime = _isCurrentlyPlaying ? source->time() : 0.0f;
    // A clip with neither name nor data leaves the last length standing.
    if (!source->clip().name.empty() || source->clip().isLoaded())
        playBackLength = _isCurrentlyPlaying ? source->clip().length() : 0.0f;
}

void AudioPlayer::IsCurrentlyPlaying(bool value) {
    if (value == _isCurrentlyPlaying) return;
    _isCurrentlyPlaying = value;
    shuffleTrack();
}

void AudioPlayer::shuffleTrack() {
    if (engine::AudioSource* source = audioSource.get()) source->stop();
    loadRandomClip();
}

void AudioPlayer::loadRandomClip() {
    currentAudioClip = getRandomClip(audioClips);
    if (engine::AudioSource* source = audioSource.get()) source->setClip(currentAudioClip);
}

} // namespace Assets::Source::Audio::Components

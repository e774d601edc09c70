#pragma once
// A scene's background music: random tracks, one after another, from the menu-and-garage list or
// the race list of the audio container, at the settings' music volume (re-read every frame, so a
// change is heard at once). The audio source on the same object plays them.
//
// When a track ends the source stops by itself: in that frame the player notices, clears its
// playing flag and shuffles; in the next it sets the flag, shuffles again and starts the new clip,
// so the next track is the second pick and may repeat the last one. Switching `play` off stops the
// music; switching it on starts a new random track from its beginning.
//
// The draw never picks the last clip of a list (index 0 … count − 2; a list of one always gives
// that one), so the content's lists end with a repeat of their first entry to let every track be
// heard. An empty list is reported at start and stays silent.
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

#include <vector>

namespace Assets::Source::Audio::Components {

// What a copy of the music player takes, whole: the scene's settings (list and wish). The list's
// type is reached as AudioPlayer::PLAYER_TYPE.
struct AudioPlayerSettings {
    enum class PLAYER_TYPE { MENU_GARAGE = 0, RACE = 1 };

    PLAYER_TYPE playerType = PLAYER_TYPE::MENU_GARAGE;
    bool play = false; // music wanted (set in the scene)
};

class AudioPlayer : public Utilities::CustomMono, public AudioPlayerSettings {
    LW_COMPONENT(AudioPlayer)

  public:
    AudioPlayer() = default;
    // A copy takes the settings; it finds its own source and clips at its start.
    AudioPlayer(const AudioPlayer& other) : CustomMono(other), AudioPlayerSettings(other) {}

    float playBackCurrentTime = 0.0f;
    float playBackLength = 0.0f;
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::AudioClip> audioClips;
    engine::AudioClip currentAudioClip;

    // One clip of `clips` at random, never the last one unless it is the only one; an empty clip
    // for an empty list.
    const engine::AudioClip& getRandomClip(const std::vector<engine::AudioClip>& clips) const;
    // The source's volume, position and length of the current track (run every frame too).
    void controlPlayBack();

    void visitReferences(engine::ReferenceVisitor& v) override { v(audioSource); }

  protected:
    void awake() override { initializeCustomMono(); }
    void start() override;
    void update() override;

  private:
    void initializePlayer();
    void playTrack();
    void shuffleTrack();
    // Loads a random clip of the list into the source (not started).
    void loadRandomClip();
    bool IsCurrentlyPlaying() const { return _isCurrentlyPlaying; }
    // A change of the flag shuffles.
    void IsCurrentlyPlaying(bool value);

    bool _isCurrentlyPlaying = false;
};

} // namespace Assets::Source::Audio::Components

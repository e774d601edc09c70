#pragma once
// A sound emitter on a scene object: one clip played, stopped, paused and looped, with volume and
// pitch, plus any number of overlapping one-shots.
//
// The source takes part while it is enabled and its object is active: it joins the Audio service in
// onEnable (and starts by itself there when playOnAwake is set and it holds a clip) and leaves it in
// onDisable, which stops it and its one-shots. Its settings are kept while it is out, and apply
// again when it comes back. Without a sound device (or when the clip cannot be found) every call
// still works and nothing is heard.
//
// Volume is clamped to 0..1 and pitch to 0..10 (1 = the clip's own speed); values read back are the
// clamped ones. A clip given by name only is looked up in the ClipLibrary when it is set; a name
// nobody defined logs one error and leaves the source silent. Without a sound device the clip keeps
// its name and nothing is made (a headless run); it is looked up once the source has a device.
//
// Clips that take long to make are never waited for: a track (ClipLibrary.h) is made on a worker
// from the first play(), and a clip a worker has under way is taken when it is done. Meanwhile the
// source counts as playing and is silent; once the clip is made (seen at the end of a frame) it
// starts from its beginning. A one-shot of a clip under way is played once the clip is made. A
// recording (Audio::startRecording) waits for the clip instead, so the same run always records the
// same sound.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class Audio;

// What a copy of a source takes, whole: the clip and how it plays. The fields behind properties are
// the source's own (a private base); playOnAwake is public on the source.
struct AudioSourceSettings {
    // Start by itself when enabled (if it holds a clip).
    bool playOnAwake = true;
    AudioClip _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    float _maxDistance = 500.0f;
    float _spatialBlend = 0.0f;
};

class AudioSource final : public Component, private AudioSourceSettings {
    LW_COMPONENT(AudioSource)

  public:
    AudioSource() = default;
    // The settings; the copy starts stopped.
    AudioSource(const AudioSource& other) : Component(other), AudioSourceSettings(other) {}
    ~AudioSource() override;

    const AudioClip& clip() const { return _clip; }
    // Stops what plays and holds the new clip (not started).
    void setClip(const AudioClip& clip);

    void play();            // from the start (or the position set with setTime)
    void stop();            // also stops this source's one-shots
    void pause();           // holds the position
    void unPause();         // goes on from a pause
    bool isPlaying() const; // the clip or one of its one-shots is sounding (true while all sound is paused)

    // Plays `clip` over whatever this source plays, at volume × volumeScale; one-shots of the same
    // source overlap and never cut each other (the oldest is cut only when every one-shot voice of
    // the game is busy).
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    // Playback position of the clip in seconds. Set while stopped, it is where the next play()
    // starts (and what time() reads until then); otherwise 0 when stopped.
    float time() const;
    void setTime(float seconds);

    float volume() const { return _volume; }
    void setVolume(float volume);
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    // Start by itself when enabled (if it holds a clip).
    using AudioSourceSettings::playOnAwake;
    // Distance beyond which a 3D source gets no quieter (2D sources ignore it).
    float maxDistance() const { return _maxDistance; }
    void setMaxDistance(float distance);
    // 0: heard as is, wherever the listener is (the default); above 0: placed at the object's
    // position and fading with distance from the listener.
    float spatialBlend() const { return _spatialBlend; }
    void setSpatialBlend(float blend);
    bool isSpatial() const { return _spatialBlend > 0.0f; }

    // The OpenAL source playing the clip, 0 while the source is out of the service or silent (tests
    // read the device's state through it).
    std::uint32_t voice() const { return _voice; }
    // Whether anything this source plays can be heard: it is in a service with a sound device and has
    // a voice. Work done only for the sound can be skipped otherwise.
    bool audible() const;
    // Whether the clip is still being made (or waits for its first play() to be made).
    bool waitingForClip() const { return _waitingForClip; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class Audio;
    void attach(Audio& audio); // takes a voice and applies the settings
    void detach();             // stops and gives the voice back
    void applySettings();
    void resolveClip();
    // The Audio service, at the end of a frame: takes the clip (and plays the one-shot) waited for
    // once it is made.
    void takeClipIfMade();
    bool waitsForAClip() const { return _waitingForClip || _hasPendingOneShot; }

    bool _clipPlayable = false;   // the clip has samples on the device
    bool _waitingForClip = false; // a track not made yet, or a clip a worker has under way
    bool _playWhenMade = false;   // play() was called while waiting
    bool _resumeWhenMade = false; // paused while waiting to play
    bool _clipFault = false;      // the clip's name could not be resolved (reported once)
    // A one-shot whose clip a worker still makes: played once it is made.
    AudioClip _pendingOneShot;
    float _pendingOneShotVolume = 1.0f;
    bool _hasPendingOneShot = false;
    float _startAt = 0.0f; // position for the next play(), set while stopped
    Audio* _audio = nullptr;
    std::uint32_t _voice = 0;
};

} // namespace engine

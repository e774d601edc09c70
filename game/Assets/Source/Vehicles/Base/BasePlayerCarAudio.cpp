// The player car's sounds: an engine whose pitch climbs through each gear band and drops at every
// up-shift, one gear-shift sound per up-shift, a looping tyre skid while a skid mark shows, a hit
// when the car scrapes a road edge or bumps a traffic car, and the crash.
//
// Volumes are read from the settings every time a step runs, so a change is heard at once; the
// gearbox, skid and crash ask for twice the effects volume (a source holds at most 1). Each step
// does nothing for a missing source.
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"

namespace Assets::Source::Vehicles::Base {

using DataControl::AudioData::AudioDataContainer;

namespace {

// The player's effects volume (full volume when no settings are loaded).
float effectsVolume() {
    const auto* settings = DataControl::SettingsData::SettingsDataContainer::instance.get();
    return settings ? settings->soundEffectsVolume : 1.0f;
}

void setUp(engine::AudioSource* source, const engine::AudioClip& clip, float maxDistance, bool playOnAwake) {
    if (!source) return;
    source->setClip(clip);
    source->setMaxDistance(maxDistance);
    source->playOnAwake = playOnAwake;
}

} // namespace

void BasePlayerCar::initializeAudio() {
    const AudioDataContainer* audio = AudioDataContainer::instance;
    if (!audio) return;
    carAudio.engineSoundClip = audio->engineSound;
    setUp(carAudio.engineSource.get(), carAudio.engineSoundClip, 20.0f, true);
    carAudio.gearShiftSoundClip = audio->gearShiftSound;
    setUp(carAudio.gearBoxSource.get(), carAudio.gearShiftSoundClip, 40.0f, false);
    // One crash clip, drawn once for the whole race.
    if (const engine::AudioClip* crash = audio->getCrashSound()) carAudio.crashSoundClip = *crash;
    setUp(carAudio.crashSoundSource.get(), carAudio.crashSoundClip, 40.0f, false);
    carAudio.hitSoundClip = audio->hitSound;
    setUp(carAudio.hitSoundSource.get(), carAudio.hitSoundClip, 40.0f, false);
    carAudio.skidSoundClip = audio->skidSound;
    setUp(carAudio.skidSource.get(), carAudio.skidSoundClip, 30.0f, false);
    if (engine::AudioSource* skid = carAudio.skidSource.get()) skid->setLoop(true);
}

void BasePlayerCar::updateCarAudio() {
    updateEngineSpoundSource();
    updateGearBoxSoundSource();
    updateSkidSoundSource();
    updateBumperCrashSound();
}

void BasePlayerCar::updateEngineSpoundSource() {
    engine::AudioSource* engine = carAudio.engineSource.get();
    if (!engine) return;
    if (!IsControllable()) {
        if (engine->isPlaying()) engine->stop();
        return;
    }
    engine->setVolume(effectsVolume());
    // Raw gear 0 lies below the first band: no band to follow, and the engine is not started.
    const std::size_t gears = GearRatios().size();
    if (_currentRawGear == 0 || gears < 2 || _currentRawGear > gears - 1 || !gearboxModuleDirect) return;
    const std::span<const float> bands = gearboxModuleDirect->ChangeGearRealSpeedValues();
    if (_currentRawGear >= bands.size()) return;
    if (!engine->isPlaying()) engine->play();
    _speedLowerLimit = bands[_currentRawGear - 1];
    _speedUpperLimit = bands[_currentRawGear];
    // The whole speed over the band's width: gear g runs from 0.2·g + 0.1 at the bottom of its band
    // to 0.2·g + 0.5 at the top, so the pitch climbs through a gear and falls 0.2 at an up-shift.
    _audioPitch = RealDrivingSpeed() / (_speedUpperLimit - _speedLowerLimit) * 0.4f + 0.1f;
    engine->setPitch(_audioPitch);
}

void BasePlayerCar::updateGearBoxSoundSource() {
    engine::AudioSource* gearBox = carAudio.gearBoxSource.get();
    if (!gearBox) return;
    gearBox->setVolume(2.0f * effectsVolume());
    // An up-shift holds IsChangingGear until the shift's body lift is over: one sound per shift.
    if (IsChangingGear()) {
        if (!_isPlayingGearShiftSound) {
            _isPlayingGearShiftSound = true;
            gearBox->play();
        }
    } else {
        _isPlayingGearShiftSound = false;
    }
}

void BasePlayerCar::updateSkidSoundSource() {
    const bool slipping = _isSlippingLeft || _isSlippingRight;
    if (_isSlipping != slipping) _isSlipping = slipping;
    engine::AudioSource* skid = carAudio.skidSource.get();
    if (!skid) return;
    skid->setVolume(2.0f * effectsVolume());
    if (!_isSlipping) {
        if (skid->isPlaying()) skid->stop();
    } else if (!skid->isPlaying()) {
        skid->play(); // loops until the slip ends
    }
}

void BasePlayerCar::updateBumperCrashSound() {
    engine::AudioSource* hit = carAudio.hitSoundSource.get();
    if (!hit) return;
    hit->setVolume(effectsVolume());
    // Once per contact with a road edge.
    if (WasBumperHit()) {
        if (!_isHitSoundPlayed) {
            _isHitSoundPlayed = true;
            hit->play();
        }
    } else {
        _isHitSoundPlayed = false;
    }
}

void BasePlayerCar::playHitSound() {
    // The next frame's road-edge step clears the flag again unless the car is at an edge, so a bump
    // while scraping an edge is silent and bumps a frame or more apart each play.
    engine::AudioSource* hit = carAudio.hitSoundSource.get();
    if (!hit || _isHitSoundPlayed) return;
    _isHitSoundPlayed = true;
    hit->play();
}

void BasePlayerCar::playCrashSound() {
    engine::AudioSource* crash = carAudio.crashSoundSource.get();
    if (!crash) return;
    crash->setVolume(2.0f * effectsVolume());
    crash->play(); // a second accident restarts it
}

} // namespace Assets::Source::Vehicles::Base

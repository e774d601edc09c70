// The player car's sounds. The sound work gives the car its five audio sources (engine, skid,
// gearbox, crash, hit) at assembly and fills in the source steps below; until then the car has no
// source, and each step does what it does for a missing source: nothing.
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"

#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"

namespace Assets::Source::Vehicles::Base {

using DataControl::AudioData::AudioDataContainer;

void BasePlayerCar::initializeAudio() {
    const AudioDataContainer* audio = AudioDataContainer::instance;
    if (!audio) return;
    carAudio.engineSoundClip = audio->engineSound;
    carAudio.gearShiftSoundClip = audio->gearShiftSound;
    // One crash clip, drawn once for the whole race.
    if (const engine::AudioClip* crash = audio->getCrashSound()) carAudio.crashSoundClip = *crash;
    carAudio.hitSoundClip = audio->hitSound;
    carAudio.skidSoundClip = audio->skidSound;
    // Sound work: give each source its clip, hearing distance and start flag here.
}

void BasePlayerCar::updateCarAudio() {
    updateEngineSpoundSource();
    updateGearBoxSoundSource();
    updateSkidSoundSource();
    updateBumperCrashSound();
}

void BasePlayerCar::updateEngineSpoundSource() {
    // Sound work: engine pitch from the real speed over the width of the current gear band.
}

void BasePlayerCar::updateGearBoxSoundSource() {
    // Sound work: the shift sound once per up-shift (while IsChangingGear).
}

void BasePlayerCar::updateSkidSoundSource() {
    const bool slipping = _isSlippingLeft || _isSlippingRight;
    if (_isSlipping != slipping) _isSlipping = slipping;
    // Sound work: the looping skid sound while slipping.
}

void BasePlayerCar::updateBumperCrashSound() {
    // Sound work: the hit sound once while the car is held at a road edge (WasBumperHit).
}

void BasePlayerCar::playHitSound() {
    // Sound work: the hit sound of a traffic bump (handler of the traffic cars' onHit).
}

void BasePlayerCar::playCrashSound() {
    // Sound work: the crash sound (handler of the traffic cars' onAccident).
}

} // namespace Assets::Source::Vehicles::Base

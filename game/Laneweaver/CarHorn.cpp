/*
 * Plays or stops the horn's source when the answer of wanted() changes. wanted() is worked out
 * anew each frame from the input, the time scale, the race and the car, and a missing one of these
 * objects means silence. _sounding remembers the last answer, so play() and stop() are called once
 * per change.
 */
#include "game/Laneweaver/CarHorn.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/InputSystem/Components/UIButton.h"
#include "game/Assets/Source/Vehicles/Base/BasePlayerCar.h"
#include "game/Global/InputMaster.h"

#include "engine/core/Time.h"

namespace Laneweaver {

using Assets::Source::Game::Race::RaceMaster;

bool CarHorn::wanted() const {
    const InputMaster* input = InputMaster::instance.get();
    const auto* button = input ? input->hornButton.get() : nullptr;
    if (!button || !button->getButton()) return false;
    if (engine::Time::timeScale() <= 0.0f) return false; // paused
    const RaceMaster* race = RaceMaster::instance.get();
    if (!race || !race->IsGameOn()) return false;
    const auto* car = race->playerCarReference.get();
    return car && car->IsControllable();
}

void CarHorn::update() {
    engine::AudioSource* source = hornSource.get();
    if (!source) return;
    // Set before play(), so a horn starting this frame already has the current volume; without
    // settings the source keeps the volume it had.
    if (const auto* settings =
            Assets::Source::DataControl::SettingsData::SettingsDataContainer::instance.get())
        source->setVolume(settings->soundEffectsVolume);
    const bool sound = wanted();
    if (sound == _sounding) return;
    _sounding = sound;
    if (sound)
        source->play();
    else
        source->stop();
}

// No update() follows while disabled, so a sounding horn is stopped here; clearing _sounding lets
// a control still held start it again after enabling.
void CarHorn::onDisable() {
    if (engine::AudioSource* source = hornSource.get(); source && _sounding) source->stop();
    _sounding = false;
}

} // namespace Laneweaver

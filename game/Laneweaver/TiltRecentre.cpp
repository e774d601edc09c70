/*
 * Passes the x acceleration read in the frame of the key press to the settings; a press while the
 * time scale is zero is dropped, not kept for later.
 */
#include "game/Laneweaver/TiltRecentre.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Laneweaver {

void TiltRecentre::update() {
    using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
    if (engine::Time::timeScale() == 0.0f || !engine::Input::getActionDown(engine::Action::RECENTRE_TILT))
        return;
    if (SettingsDataContainer* settings = SettingsDataContainer::instance)
        settings->recentreTilt(engine::Input::acceleration().x);
}

} // namespace Laneweaver

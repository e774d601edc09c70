#pragma once
// The garage screen: the car's name at the top, the cash with the coin top right (the top-left
// corner is left to the ad banner); the rating bars and the upgrade buttons down the left; the wheel
// packs and paints, behind two tabs, down the right; and along the bottom the previous / next car arrows
// round the one primary action (Drive, or Buy for an item not owned yet, or Buy for a locked
// car), with the way back to the title in the corner at its left and the settings at its right.
// The middle is left to the car. Drive opens the race's set-up (content/garage/GarageRaceSetup.h).
#include "engine/core/GameObject.h"

#include <array>

namespace Assets::Source::UI::Master {
class UiMaster;
}

namespace content::garage {

// `worlds`: the showroom's skies, in world order, which the race's set-up switches as the world is chosen.
Assets::Source::UI::Master::UiMaster*
buildGarageInterface(const std::array<engine::GameObject*, 3>& worlds = {});

} // namespace content::garage

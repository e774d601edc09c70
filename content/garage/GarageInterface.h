#pragma once
// The garage screen: the car's name and the way back to the title at the top, the cash with the
// coin top right; the specification bars and the upgrade buttons down the left; the wheel packs and
// paints, behind two tabs, down the right; and along the bottom the previous / next car arrows
// round the one primary action (Drive, or Buy for an item not owned yet, or Buy for a locked
// car). The middle is left to the car.
namespace Assets::Source::UI::Master {
class UiMaster;
}

namespace content::garage {

Assets::Source::UI::Master::UiMaster* buildGarageInterface();

} // namespace content::garage

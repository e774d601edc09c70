#pragma once
// The garage screen's other pages and windows, beside the garage page of GarageInterface:
//   - the race's set-up, which the garage's Drive opens: the road kind (one way, two ways, each
//     with its best score; the endless mode) on the left, the world (city highway, desert
//     highway, island bridge; the last two locked until a rewarded video unlocks them) on the
//     right, Back and the primary Race along the bottom;
//   - the career's level selection (content/garage/GarageLevelSelection.h), opened by the set-up's
//     Career button and on a return from a career race;
//   - the settings button in the top bar and its windows, the privacy terms (asked for here too
//     when a run starts in the garage before they were accepted), the first start's language
//     dialog, and the message for a video that cannot be shown; the unlock-with-a-video control of
//     the second car above the Drive button;
//   - Custom2 with the locks, the GaragePages and the veil that lifts as the garage opens.
#include "engine/core/GameObject.h"

#include <array>

namespace Assets::Source::UI::Components {
class ControlPanel;
}
namespace Assets::Source::UI::Master {
class UiMaster;
}

namespace content::garage {

// `worlds`: the showroom's skies in world order (the location choice shows its world's).
void buildRaceSetup(engine::GameObject* canvas, engine::GameObject* garagePage,
                    Assets::Source::UI::Master::UiMaster& ui,
                    Assets::Source::UI::Components::ControlPanel& control,
                    const std::array<engine::GameObject*, 3>& worlds);

} // namespace content::garage

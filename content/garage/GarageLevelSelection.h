#pragma once
// The garage's level selection: the career's twenty missions in a grid of four columns, each
// tile with its number, its objective and its reward; a won mission carries a green tick, a
// locked one is covered with a lock and cannot be pressed. The header counts the missions won;
// Back (Esc, B) returns to the garage page and Start (the primary action, open once a mission is
// chosen) drives the chosen mission with the shown car. CustomScripts does the choosing and the
// locks; GaragePages opens the page (from the race set-up's Career button, or by Custom2 on a
// return from a career race).
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class CustomScripts;
namespace Assets::Source::UI::Master {
class UiMaster;
}
namespace Laneweaver {
class GaragePages;
}

namespace content::garage {

struct LevelSelection {
    engine::GameObject* page = nullptr;
    engine::ui::Button* first = nullptr; // the next mission to play, where the focus goes
    CustomScripts* scripts = nullptr;
};

LevelSelection buildLevelSelection(engine::GameObject* canvas, Laneweaver::GaragePages& pages,
                                   Assets::Source::UI::Master::UiMaster& ui);

} // namespace content::garage

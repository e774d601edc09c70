#pragma once
// The garage screen's pages: the garage itself (the car, its parts and upgrades, Drive), the race's
// set-up that Drive opens (road kind, world, Race) and the career's level selection. Opening a page
// hides the others and gives the focus to its first control; the top bar (back to the menu, the
// car's name, the cash, the settings) stays over all of them.
//
// The level selection is where a career race comes back to (Custom2 opens it when
// GameManager::isForLevel is set); leaving it clears isForLevel, so the next return goes to the
// garage page.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"

namespace Laneweaver {

class GaragePages : public engine::Component {
    LW_COMPONENT(GaragePages)

  public:
    engine::Handle<engine::GameObject> garagePage;
    engine::Handle<engine::GameObject> raceSetupPage;
    engine::Handle<engine::GameObject> levelSelectionPage;
    // The control each page selects when it opens.
    engine::Handle<engine::GameObject> garageFirst;
    engine::Handle<engine::GameObject> raceSetupFirst;
    engine::Handle<engine::GameObject> levelSelectionFirst;

    void openGarage();
    void openRaceSetup();
    void openLevelSelection();
    // The level selection's way back: to the garage page, and no longer "back to the levels".
    void leaveLevelSelection();

    void visitReferences(engine::ReferenceVisitor& v) override {
        v(garagePage);
        v(raceSetupPage);
        v(levelSelectionPage);
        v(garageFirst);
        v(raceSetupFirst);
        v(levelSelectionFirst);
    }

  private:
    void show(const engine::Handle<engine::GameObject>& page,
              const engine::Handle<engine::GameObject>& first);
};

} // namespace Laneweaver

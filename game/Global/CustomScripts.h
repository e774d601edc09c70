#pragma once
// The garage's level selection: the twenty career missions, their lock overlays and the career /
// endless buttons.
//
// A mission button passes its number to SetLevelData, which copies that row of the level
// selection's table into the run-wide game state, makes the game a career one
// (GameManager::isCareerMode, cleared again by the endless button and by the garage's Drive
// control), marks the pressed button (it grows to `markedScale` and shows its "Chosen" frame; the
// one marked before goes back) and lets the start control be pressed. The scene's start control
// then starts the race.
//
// Every start of the scene takes the lock overlays of the open missions away (`levels`, in mission
// order from mission 1: the first "UnlockedLevels" of them; a larger number opens them all), shows
// the missions already won (`wonMarks`, from mission 0: mission k is won when k < "UnlockedLevels")
// and the count of them, lets only the open missions' buttons be pressed (`levelButtons`, from
// mission 0: a locked one cannot be reached with the keyboard or a pad under its overlay either),
// and holds the start control until a mission is chosen. On a return from a career race
// (GameManager::isForLevel) the next mission to play takes the keyboard and pad focus.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

class CustomScripts : public engine::Component {
    LW_COMPONENT(CustomScripts)

  public:
    engine::Handle<engine::GameObject> gameTypePanel;
    engine::Handle<engine::GameObject> careerPanel;
    // The lock overlays of missions 1 to 19.
    std::vector<engine::Handle<engine::GameObject>> levels;
    engine::Handle<engine::GameObject> careerButton;
    engine::Handle<engine::GameObject> endlessButton;
    float scaleSpeed = 0.3f;
    float markedScale = 1.3f;
    // The mission buttons and their won marks, from mission 0; the count of won missions; the
    // control that starts the chosen mission.
    std::vector<engine::Handle<engine::ui::Button>> levelButtons;
    std::vector<engine::Handle<engine::GameObject>> wonMarks;
    engine::Handle<engine::ui::Text> wonCountText;
    engine::Handle<engine::ui::Button> startButton;

    // A mission button: applies that row of the level selection's table (a number without a row
    // changes nothing) and marks the button that is selected now.
    void SetLevelData(int32_t missionNumber);
    void SetCareerModeTrue();
    void SetCareerModeFalse();
    void LevelNextButton();
    void BackToGameMode();
    void NextButton() {}

    // "UnlockedLevels" as stored: mission k is open when k <= this.
    static int32_t unlockedLevels();
    engine::GameObject* markedButton() const { return selectedLevelButton.get(); }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;

  private:
    engine::Handle<engine::GameObject> selectedLevelButton;
};

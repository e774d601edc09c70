#pragma once
// The garage's level selection: the twenty career missions, their lock overlays and the career /
// endless buttons.
//
// A mission button passes its number to SetLevelData, which copies that row of the level
// selection's table into the run-wide game state, makes the game a career one
// (GameManager::isCareerMode, cleared again by the endless button and by the garage's Drive
// control) and marks the pressed button (it grows to 1.3 times its size; the one marked before
// shrinks back). The scene's start control then starts the race.
//
// When the scene starts as a return to the level selection (GameManager::isForLevel), the first
// "UnlockedLevels" lock overlays are taken away (`levels` holds them in mission order from mission
// 1; a larger number opens them all). Beyond that, every start shows the missions already won
// (`wonMarks`, from mission 0: mission k is won when k < "UnlockedLevels") and lets only the open
// missions' buttons be pressed (`levelButtons`, from mission 0), so a locked one cannot be reached
// with the keyboard or a pad under its overlay either.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <vector>

class CustomScripts : public engine::Component {
    LW_COMPONENT(CustomScripts)

  public:
    static constexpr float MARKED_SCALE = 1.3f;

    engine::Handle<engine::GameObject> gameTypePanel;
    engine::Handle<engine::GameObject> careerPanel;
    // The lock overlays of missions 1 to 19.
    std::vector<engine::Handle<engine::GameObject>> levels;
    engine::Handle<engine::GameObject> careerButton;
    engine::Handle<engine::GameObject> endlessButton;
    float scaleSpeed = 0.3f;
    // The mission buttons and their won marks, from mission 0.
    std::vector<engine::Handle<engine::ui::Button>> levelButtons;
    std::vector<engine::Handle<engine::GameObject>> wonMarks;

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

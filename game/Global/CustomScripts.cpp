/*
 * Shows career progress on the level selection and turns a press into the chosen mission. One
 * stored number drives the locks, won marks, count and focus set at the start. SetLevelData then
 * records the mission in the shared game state, moves the mark held in selectedLevelButton and
 * frees the start control. The other handlers switch panels, button sizes and GameManager's flags.
 */
#include "game/Global/CustomScripts.h"

#include "game/Global/GameManager.h"
#include "game/Laneweaver/ChoiceMark.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/References.h"
#include "engine/packages/tween/Tweens.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

void CustomScripts::visitReferences(engine::ReferenceVisitor& v) {
    v(gameTypePanel);
    v(careerPanel);
    for (auto& level : levels)
        v(level);
    v(careerButton);
    v(endlessButton);
    for (auto& button : levelButtons)
        v(button);
    for (auto& mark : wonMarks)
        v(mark);
    v(wonCountText);
    v(startButton);
    v(selectedLevelButton);
}

int32_t CustomScripts::unlockedLevels() {
    return engine::Prefs::getInt(Laneweaver::Career::UNLOCKED_LEVELS_KEY);
}

void CustomScripts::start() {
    // A negative stored value counts as none won; it would otherwise become a huge number in the
    // unsigned casts below.
    const int32_t unlocked = std::max(unlockedLevels(), 0);
    // Every start, not only on a return from a race: the level selection opened from the garage
    // shows the same open missions.
    const std::size_t open = std::min<std::size_t>(std::size_t(unlocked), levels.size());
    // With 5 unlocked, overlays 0 to 4 go, which belong to missions 1 to 5.
    for (std::size_t i = 0; i < open; ++i)
        if (engine::GameObject* overlay = levels[i].get()) overlay->setActive(false);
    // These count from mission 0, hence the <=: with 5 unlocked, buttons 0 to 5 can be pressed.
    for (std::size_t k = 0; k < levelButtons.size(); ++k)
        if (engine::ui::Button* button = levelButtons[k].get())
            button->setInteractable(int32_t(k) <= unlocked);
    // The strict < leaves out the mission that is open but not yet won: with 5 unlocked, marks 0
    // to 4 show.
    for (std::size_t k = 0; k < wonMarks.size(); ++k)
        if (engine::GameObject* mark = wonMarks[k].get()) mark->setActive(int32_t(k) < unlocked);
    if (engine::ui::Text* count = wonCountText.get())
        count->setText(engine::formatInt(std::min(unlocked, Laneweaver::Career::MISSION_COUNT)) + " / " +
                       engine::formatInt(Laneweaver::Career::MISSION_COUNT));
    if (engine::ui::Button* start = startButton.get()) start->setInteractable(false);
    if (GameManager::Instance().isForLevel && !levelButtons.empty()) {
        // When all missions are won the number runs past the last button: with twenty buttons, 20
        // becomes 19 and the last mission takes the focus.
        const std::size_t next = std::min<std::size_t>(std::size_t(unlocked), levelButtons.size() - 1);
        if (engine::ui::Button* button = levelButtons[next].get()) {
            engine::ui::EventSystem& events = engine::ui::EventSystem::current();
            events.setFirstSelectedGameObject(button->gameObject());
            events.setSelectedGameObject(button->gameObject());
        }
    }
}

void CustomScripts::SetLevelData(int32_t missionNumber) {
    // Leaving here keeps the career flag, the mark and the start control as they were.
    if (!Laneweaver::Career::applyMissionRow(Laneweaver::Career::LEVEL_SELECTION_MISSIONS, missionNumber))
        return;
    GameManager::Instance().isCareerMode = true;
    // The old button must be reset before its handle is replaced. Pressing the marked button again
    // resets it and then marks it anew.
    if (engine::GameObject* before = selectedLevelButton.get()) {
        engine::tween::scaleTo(before, glm::vec2(1.0f, 1.0f), scaleSpeed);
        Laneweaver::markChoice(before, false);
    }
    selectedLevelButton = engine::ui::EventSystem::current().currentSelectedGameObject();
    if (engine::GameObject* marked = selectedLevelButton.get()) {
        engine::tween::scaleTo(marked, glm::vec2(markedScale, markedScale), scaleSpeed);
        Laneweaver::markChoice(marked, true);
    }
    if (engine::ui::Button* start = startButton.get()) start->setInteractable(true);
}

void CustomScripts::SetCareerModeTrue() {
    // Only the sizes change here: isCareerMode is set once SetLevelData accepts a mission, while
    // the endless button clears it at once.
    engine::tween::scaleTo(careerButton.get(), glm::vec2(1.1f, 1.2f), scaleSpeed);
    engine::tween::scaleTo(endlessButton.get(), glm::vec2(1.0f, 1.0f), scaleSpeed);
}

void CustomScripts::SetCareerModeFalse() {
    engine::tween::scaleTo(endlessButton.get(), glm::vec2(1.1f, 1.2f), scaleSpeed);
    engine::tween::scaleTo(careerButton.get(), glm::vec2(1.0f, 1.0f), scaleSpeed);
    GameManager::Instance().isCareerMode = false;
}

void CustomScripts::LevelNextButton() {
    if (engine::GameObject* g = gameTypePanel.get()) g->setActive(true);
    if (engine::GameObject* c = careerPanel.get()) c->setActive(false);
}

void CustomScripts::BackToGameMode() {
    // While this flag stays set, each start of the garage opens the level selection and moves the
    // focus to the next mission.
    GameManager::Instance().isForLevel = false;
}

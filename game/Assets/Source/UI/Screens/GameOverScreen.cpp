/*
 * Reports the screen's handles to the reference visitor and, on awake, logs an error for an unset
 * panel without disabling anything or stopping.
 */
#include "game/Assets/Source/UI/Screens/GameOverScreen.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"

namespace Assets::Source::UI::Screens {

void GameOverScreen::visitReferences(engine::ReferenceVisitor& v) {
    v(gameOverPanel);
    v(score);
    v(closeOvertakes);
    v(oppositeDirection);
    v(cashAmountEarned);
    for (auto& b : buttons)
        v(b);
}

void GameOverScreen::awake() {
    if (!gameOverPanel) engine::Log::error("Game over panel is null");
}

} // namespace Assets::Source::UI::Screens

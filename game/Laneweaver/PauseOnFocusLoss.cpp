/*
 * Listens for window focus changes while the component is enabled and opens the race screen's
 * pause menu when focus goes during a running race.
 */
#include "game/Laneweaver/PauseOnFocusLoss.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"

#include "engine/platform/Application.h"

namespace Laneweaver {

void PauseOnFocusLoss::onEnable() {
    // The listener captures a handle rather than `this`, so a call that finds the component gone
    // does nothing.
    engine::Handle<PauseOnFocusLoss> self(this);
    _listener = engine::Application::addFocusListener([self](bool focused) {
        if (PauseOnFocusLoss* p = self.get()) p->focusChanged(focused);
    });
}

void PauseOnFocusLoss::onDisable() {
    engine::Application::removeFocusListener(_listener);
    _listener = 0;
}

void PauseOnFocusLoss::focusChanged(bool focused) {
    if (focused) return;
    using Assets::Source::Game::Race::RaceMaster;
    const RaceMaster* master = RaceMaster::instance.get();
    Assets::Source::UI::Master::UiRaceMaster* screen = race.get();
    // The pause needs a race master with the game on and a screen that is not paused yet, so
    // losing focus twice does not open the menu again.
    if (!master || !master->IsGameOn() || !screen || screen->isPaused()) return;
    screen->setPause();
}

} // namespace Laneweaver

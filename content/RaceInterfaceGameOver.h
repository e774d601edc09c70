#pragma once
// The game-over panel of the race screen: the holder object (inactive until the race is over)
// with its GameOverPanel, a dimmed screen and the panel of the five statistics, four rewards,
// mission reward, total cash and controls.
#include "engine/core/GameObject.h"

namespace Assets::Source::Game::Scenes {
class ScenesMaster;
}
namespace Assets::Source::UI::Components {
class GameOverPanel;
}

namespace content::race_ui {

Assets::Source::UI::Components::GameOverPanel*
buildGameOverPanel(engine::GameObject* canvas, Assets::Source::Game::Scenes::ScenesMaster* scenes);

} // namespace content::race_ui

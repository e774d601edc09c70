#include "content/Scenes.h"

#include "content/DataScene.h"
#include "content/RaceScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {
namespace {

// The menu scene: for now only what every playing scene holds, the data master that loads the
// player's progress when the scene starts and saves it when the scene ends.
void buildMenu() {
    addDataMaster();
}

} // namespace

void registerScenes() {
    engine::SceneManager::registerScene("menu", buildMenu);
    engine::SceneManager::registerScene("race", buildRace);
}

std::string firstScene() {
    return "menu";
}

} // namespace content

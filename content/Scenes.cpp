#include "content/Scenes.h"

#include "content/MenuScene.h"
#include "content/RaceScene.h"
#include "content/garage/GarageScene.h"
#include "engine/core/Scene.h"

namespace content {

void registerScenes() {
    engine::SceneManager::registerScene("menu", buildMenu);
    engine::SceneManager::registerScene("garage", buildGarage);
    engine::SceneManager::registerScene("race", buildRace);
}

std::string firstScene() {
    return "menu";
}

} // namespace content

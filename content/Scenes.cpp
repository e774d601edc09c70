#include "content/Scenes.h"

#include "content/MenuScene.h"
#include "content/RaceScene.h"
#include "content/garage/GarageScene.h"
#include "content/loading/LoadingScene.h"
#include "engine/core/Scene.h"

namespace content {

void registerScenes() {
    engine::SceneManager::registerScene("menu", buildMenu);
    engine::SceneManager::registerScene("garage", buildGarage);
    engine::SceneManager::registerScene("race", buildRace);
    engine::SceneManager::registerScene("loadingMenu", buildLoadingMenu);
    engine::SceneManager::registerScene("loadingGarage", buildLoadingGarage);
    engine::SceneManager::registerScene("loadingRace", buildLoadingRace);
}

std::string firstScene() {
    return "loadingMenu";
}

} // namespace content

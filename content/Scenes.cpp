#include "content/Scenes.h"

#include "content/MenuScene.h"
#include "content/RaceScene.h"
#include "content/ads/AdScenes.h"
#include "content/devtools/IconStudio.h"
#include "content/garage/GarageScene.h"
#include "content/loading/LoadingScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>

namespace content {

namespace {

// Every scene of the game's flow: the line that marks its start in the log (what follows happened
// in it), and the run's ad manager if none is there yet, however the run started.
void sceneStarts(const char* name) {
    engine::Log::info(std::string("Scene '") + name + "'");
    ads::ensureAdManager();
}

} // namespace

void registerScenes() {
    engine::SceneManager::registerScene("menu", [] {
        sceneStarts("menu");
        buildMenu();
        ads::addMenuServices();
    });
    engine::SceneManager::registerScene("garage", [] {
        sceneStarts("garage");
        buildGarage();
        ads::addGarageServices();
    });
    engine::SceneManager::registerScene("race", [] {
        sceneStarts("race");
        buildRace();
        ads::addRaceServices();
    });
    engine::SceneManager::registerScene("loadingMenu", [] {
        sceneStarts("loadingMenu");
        buildLoadingMenu();
        ads::addLoadingMenuAds();
    });
    engine::SceneManager::registerScene("loadingGarage", [] {
        sceneStarts("loadingGarage");
        buildLoadingGarage();
    });
    engine::SceneManager::registerScene("loadingRace", [] {
        sceneStarts("loadingRace");
        buildLoadingRace();
    });
    // The developer scenes: no ads, nothing of the player's.
    engine::SceneManager::registerScene(devtools::ICON_STUDIO, devtools::buildIconStudio);
    engine::SceneManager::registerScene(devtools::ICON_STUDIO_MIRRORED, devtools::buildIconStudioMirrored);
}

std::string firstScene() {
    return "loadingMenu";
}

} // namespace content

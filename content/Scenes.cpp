#include "content/Scenes.h"

#include "content/MenuScene.h"
#include "content/RaceScene.h"
#include "content/ads/AdScenes.h"
#include "content/devtools/IconStudio.h"
#include "content/garage/GarageScene.h"
#include "content/loading/LoadingScene.h"
#include "engine/core/Scene.h"

namespace content {

void registerScenes() {
    // Each scene makes the run's ad manager if none is there yet, however the run started.
    engine::SceneManager::registerScene("menu", [] {
        ads::ensureAdManager();
        buildMenu();
        ads::addMenuServices();
    });
    engine::SceneManager::registerScene("garage", [] {
        ads::ensureAdManager();
        buildGarage();
        ads::addGarageServices();
    });
    engine::SceneManager::registerScene("race", [] {
        ads::ensureAdManager();
        buildRace();
        ads::addRaceServices();
    });
    engine::SceneManager::registerScene("loadingMenu", [] {
        ads::ensureAdManager();
        buildLoadingMenu();
        ads::addLoadingMenuAds();
    });
    engine::SceneManager::registerScene("loadingGarage", [] {
        ads::ensureAdManager();
        buildLoadingGarage();
    });
    engine::SceneManager::registerScene("loadingRace", [] {
        ads::ensureAdManager();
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

/*
 * Sends the player from scene to scene, going through a loading scene where one exists. What the
 * next scene must know travels in GameManager, so isForLevel and the mission data are written
 * before the load is requested. The garage and the level selection are the same scene and differ
 * only in isForLevel. On arrival in the race, start() reads the career flag back and swaps the
 * screen over.
 */
#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"

#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/LinkNotice.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace Assets::Source::Game::Scenes {

namespace {

void loadGarage() {
    loadThroughLoadingScene("loadingGarage", "garage");
}

} // namespace

bool loadThroughLoadingScene(const std::string& loadingScene, const std::string& targetScene) {
    // When the loading scene exists, targetScene plays no part here: going on to the target is
    // left to the loading scene.
    if (engine::SceneManager::hasScene(loadingScene)) return engine::SceneManager::loadScene(loadingScene);
    engine::Log::info("Scene '" + loadingScene + "' is not part of the game; loading '" + targetScene +
                      "' directly");
    return engine::SceneManager::loadScene(targetScene);
}

void ScenesMaster::singleton() {
    Utilities::registerFirstWins(instance, this);
}

void ScenesMaster::visitReferences(engine::ReferenceVisitor& v) {
    v(carrerMode);
    v(carrerStats);
    v(dashBoardPanel);
}

void ScenesMaster::subscribe() {
    UI::Master::UiMaster::onStartGame.subscribe<&ScenesMaster::loadRaceScene>(this);
}

void ScenesMaster::unsubscribe() {
    UI::Master::UiMaster::onStartGame.unsubscribe<&ScenesMaster::loadRaceScene>(this);
}

void ScenesMaster::start() {
    // Both conditions count, since the career flag may also be set while another scene is active,
    // where there is no race screen to switch.
    if (!GameManager::Instance().isCareerMode || engine::SceneManager::activeSceneName() != "race") return;
    if (dashBoardPanel) dashBoardPanel->setActive(false);
    if (carrerStats) carrerStats->setActive(true);
    if (carrerMode) carrerMode->setEnabled(true);
}

void ScenesMaster::loadRaceScene() {
    engine::Time::setTimeScale(1.0f);
    GameManager::Instance().isForLevel = false;
    loadThroughLoadingScene("loadingRace", "race");
}

void ScenesMaster::loadGarageScene() {
    engine::Time::setTimeScale(1.0f);
    GameManager::Instance().isForLevel = false;
    loadGarage();
}

void ScenesMaster::LoadLevelScene() {
    engine::Time::setTimeScale(1.0f);
    GameManager::Instance().isForLevel = true;
    loadGarage();
}

// Unlike the race and garage loads, this one leaves isForLevel as it was.
void ScenesMaster::loadMenuScene() {
    engine::Time::setTimeScale(1.0f);
    loadThroughLoadingScene("loadingMenu", "menu");
}

// From mission 18 the row for 19 is found, so the number becomes 19, its row is applied and the
// race loads. From 19 there is no row for 20, and the number stays 19.
void ScenesMaster::LoadNewLevel() {
    GameManager& game = GameManager::Instance();
    // After the last mission there is no next one to race (a race without a row would have no
    // goal and could only be lost): the player goes back to the level selection.
    if (!Laneweaver::Career::missionRow(Laneweaver::Career::FOLLOW_UP_MISSIONS,
                                        game.currentMissionNumber + 1)) {
        engine::Log::info("Mission " + std::to_string(game.currentMissionNumber) +
                          " was the career's last; back to the level selection");
        LoadLevelScene();
        return;
    }
    game.currentMissionNumber += 1;
    // Applied before the load is requested, so the race scene starts with the new mission's data
    // already in place.
    SetLevelData(game.currentMissionNumber);
    loadRaceScene();
}

void ScenesMaster::quitGame() {
    engine::Application::quit();
}

void ScenesMaster::RateUs() {
    Laneweaver::LinkNotice::openOrTell(ratingURL);
}

void ScenesMaster::SetLevelData(int32_t missionNumber) {
    Laneweaver::Career::applyMissionRow(Laneweaver::Career::FOLLOW_UP_MISSIONS, missionNumber);
}

} // namespace Assets::Source::Game::Scenes

#include "game/Assets/Source/Game/Scenes/ScenesMaster.h"

#include "game/Assets/Source/UI/Master/UiMaster.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/LinkNotice.h"

#include "engine/core/Log.h"
#include "engine/core/References.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

#include <array>

namespace Assets::Source::Game::Scenes {

namespace {

struct MissionRow {
    const char* kind;
    int32_t reward;
    int32_t target; // metres, or close overtakes
    int32_t minutes;
    int32_t seconds;
    const char* objective;
};

// The missions as the next-mission control of a race offers them. Rows 0 to 4 give more time than
// the level selection's; the others are the same.
constexpr std::array<MissionRow, 20> FOLLOW_UP_MISSIONS{{
    {"ReachFlagDestination", 1000, 2000, 2, 45, "Reach At Destination Point in 2:30"},
    {"CoverDistance", 1300, 2500, 3, 10, "Ride 2.5KM 3:10"},
    {"OvertakeMission", 2100, 5, 3, 10, "Overtake 5 Cars in 3:10"},
    {"OvertakeMission", 2300, 7, 4, 15, "Overtake 7 Cars in 4:15"},
    {"OvertakeMission", 2400, 10, 4, 50, "Overtake 10 Cars in 4:50"},
    {"CoverDistance", 2500, 3500, 4, 10, "Ride 3.5KM 4:10"},
    {"ReachFlagDestination", 2700, 4500, 4, 40, "Reach At Destination Point in 4:40"},
    {"ReachFlagDestination", 3000, 5000, 4, 30, "Reach At Destination Point in 4:30"},
    {"OvertakeMission", 3500, 12, 4, 30, "Overtake 12 Cars in 3:50"},
    {"CoverDistance", 3750, 4000, 4, 10, "Ride 4KM 4:10"},
    {"CoverDistance", 3800, 5000, 4, 30, "Ride 5KM 4:30"},
    {"ReachFlagDestination", 4000, 4000, 3, 30, "Reach At Destination Point in 3:30"},
    {"ReachFlagDestination", 4300, 5000, 4, 15, "Reach At Destination Point in 4:15"},
    {"OvertakeMission", 4500, 15, 6, 15, "Overtake 15 Cars in 6:15"},
    {"OvertakeMission", 4750, 15, 4, 45, "Overtake 15 Cars in 4:45"},
    {"CoverDistance", 5000, 5000, 4, 15, "Ride 5KM 4:15"},
    {"ReachFlagDestination", 5200, 6400, 4, 50, "Reach At Destination Point in 4:50"},
    {"ReachFlagDestination", 5500, 8000, 5, 15, "Reach At Destination Point in 5:15"},
    {"OvertakeMission", 5850, 20, 5, 45, "Overtake 20 Cars in 5:45"},
    {"OvertakeMission", 6000, 25, 6, 15, "Overtake 25 Cars in 6:55"},
}};

void loadGarage() {
    loadThroughLoadingScene("loadingGarage", "garage");
}

} // namespace

bool loadThroughLoadingScene(const std::string& loadingScene, const std::string& targetScene) {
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

void ScenesMaster::loadMenuScene() {
    engine::Time::setTimeScale(1.0f);
    loadThroughLoadingScene("loadingMenu", "menu");
}

void ScenesMaster::LoadNewLevel() {
    GameManager& game = GameManager::Instance();
    game.currentMissionNumber += 1;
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
    if (missionNumber < 0 || missionNumber >= int32_t(FOLLOW_UP_MISSIONS.size())) return;
    const MissionRow& row = FOLLOW_UP_MISSIONS[std::size_t(missionNumber)];
    GameManager& game = GameManager::Instance();
    game.modeType = row.kind;
    game.MissionReward = row.reward;
    game.missionMinutes = row.minutes;
    game.missionSeconds = row.seconds;
    game.objective = row.objective;
    game.currentMissionNumber = missionNumber;
    if (game.modeType == "OvertakeMission")
        game.totalOvertakes = row.target;
    else
        game.flagDistance = row.target;
}

} // namespace Assets::Source::Game::Scenes

#pragma once
// The scene operations every interface control uses to leave a scene: restart the race, go to the
// garage (its garage panel or its level selection), go to the main menu, or play the next career
// mission; plus quitting and the rating page. Each sets the time scale back to 1 first, so leaving
// a paused race needs no resume. In the race scene it also switches the screen to career mode
// before the first frame when a career mission is being played. One per scene, first wins.
//
// Scenes are reached through their loading scenes ("loadingRace", "loadingGarage",
// "loadingMenu"), which show for four seconds while the target loads; should a loading scene be
// missing from the build, the target scene ("race", "garage", "menu") is loaded directly and the
// log says so. In the garage, the start control's onStartGame loads the race.
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace Assets::Source::Game::Scenes {

// Loads `loadingScene` at the end of the frame, or `targetScene` when the loading scene does not
// exist. False (and an error line) when neither does.
bool loadThroughLoadingScene(const std::string& loadingScene, const std::string& targetScene);

class ScenesMaster : public engine::Component, public Utilities::ISingleton, public Utilities::IMessaging {
    LW_COMPONENT(ScenesMaster)

  public:
    static inline Utilities::SceneInstance<ScenesMaster> instance;

    // The race scene's career mission component, career panel and endless-race dashboard.
    engine::Handle<engine::Component> carrerMode;
    engine::Handle<engine::GameObject> carrerStats;
    engine::Handle<engine::GameObject> dashBoardPanel;
    // The store page RateUs opens (a page that cannot be opened says so on the screen); set by the
    // scene from the game's web addresses.
    std::string ratingURL;

    void loadRaceScene();
    void loadGarageScene();
    void LoadLevelScene();
    void loadMenuScene();
    // The next career mission: the follow-up table's row for the next number, then the race. After
    // the last mission (19) there is none, and the level selection opens instead.
    void LoadNewLevel();
    void quitGame();
    void RateUs();
    // Applies the row `missionNumber` of the follow-up mission table to the game state; a number
    // without a row changes nothing.
    void SetLevelData(int32_t missionNumber);

    void singleton() override;
    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override { singleton(); }
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
};

} // namespace Assets::Source::Game::Scenes

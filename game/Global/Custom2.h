#pragma once
// The garage's locks and its first-start and return-from-career decisions, taken when the scene
// starts (every start recomputes them from the preference store):
//   1. the language dialog opens on the first start only ("IsRunningFirstTime" absent: 6676 is
//      stored then);
//   2. nine career missions won ("UnlockedLevels" >= 9) open the endless mode;
//   3. / 4. the desert map opens with "DesertMap" = 6676, the island map with "Bridge" = 6676;
//   5. a return from a career race to its level selection (GameManager::isForLevel) opens the
//      level selection instead of the garage panel.
// Until its condition holds a locked control keeps the state the scene gave it (disabled, its lock
// shown). A world still chosen from before that is locked now falls back to the city.
//
// The locked maps are unlocked by a rewarded video: a map's lock control records which map the
// video is for (UnLockDesertHighway / UnLockIsLandHighway) and asks for the video (ShowRewardAd);
// watched to the end, UnlockMap stores the map's key and opens its button. Without a video to show
// `videoAdNotAvialableDialog` opens and "Reward unavailable" is logged.
#include "game/Laneweaver/RewardedVideo.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/References.h"
#include "engine/ui/Button.h"

#include <string>

class Custom2 : public engine::Component {
    LW_COMPONENT(Custom2)

  public:
    static constexpr const char* FIRST_TIME_KEY = "IsRunningFirstTime";
    static constexpr const char* UNLOCKED_LEVELS_KEY = "UnlockedLevels";
    static constexpr const char* DESERT_KEY = "DesertMap";
    static constexpr const char* BRIDGE_KEY = "Bridge";
    static constexpr int FLAG_SET = 6676;
    static constexpr int ENDLESS_MISSIONS = 9;

    engine::Handle<engine::GameObject> levelSelectionPanel;
    engine::Handle<engine::GameObject> garagePanel;
    engine::Handle<engine::GameObject> lockEndlessMode;
    engine::Handle<engine::ui::Button> endlessModeButton;
    engine::Handle<engine::ui::Button> desertMapButton;
    engine::Handle<engine::ui::Button> isLandMapButton;
    engine::Handle<engine::GameObject> desertLockButton;
    engine::Handle<engine::GameObject> islandLockButton;
    engine::Handle<engine::GameObject> videoAdNotAvialableDialog;
    engine::Handle<engine::GameObject> languageSelection;

    // The store pages of the garage's Rate, More games and other-game controls; set by the scene from
    // the game's web addresses. A page that cannot be opened says so on the screen.
    std::string ratingURL;
    std::string developerURL;
    std::string anotherGameURL;
    void RateUs();
    void MoreGames();
    void OpenAnotherGame();

    void UnLockDesertHighway() { unlockMap = "Desert"; }
    void UnLockIsLandHighway() { unlockMap = "Bridge"; }
    // Shows the rewarded video for the map recorded last.
    void ShowRewardAd();
    // The reward: the map recorded last is unlocked for good.
    void UnlockMap();

    const std::string& mapToUnlock() const { return unlockMap; }

    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void start() override;
    void update() override { _video.poll(); }

  private:
    std::string unlockMap;
    Laneweaver::RewardedVideo _video;
};

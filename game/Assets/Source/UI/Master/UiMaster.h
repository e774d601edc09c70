#pragma once
// The garage screen's interface master: it opens the garage panel, restores the car the player
// last drove, forwards the previous / next car controls to the garage (onCarSwitch) and the start
// control to the scene flow (onStartGame), opens the not-enough-cash pop-up when a purchase fails
// (one at a time), stores the selected car and asks for consent to the privacy terms until given.
//
// The second car (catalogue slot 1) can also be unlocked by watching a rewarded video: while it is
// shown locked the unlock control is offered; a video watched to the end stores 6676 under the
// slot's name (which every garage start reads back), unlocks the car at once and hides the control.
// When no video can be shown, `videoAdNotAvailableDialog` opens and "Reward unavailable" is logged.
//
// The garage's Drive control starts an endless race: it clears GameManager::isCareerMode (a career
// mission's start sets it).
#include "game/Assets/Source/UI/Base/BasePanel.h"
#include "game/Assets/Source/Utilities/Event.h"
#include "game/Assets/Source/Utilities/IMessaging.h"
#include "game/Laneweaver/RewardedVideo.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Source::UI::Master {

class UiMaster : public engine::Component, public Utilities::IMessaging {
    LW_COMPONENT(UiMaster)

  public:
    static constexpr const char* SELECTED_CAR_KEY = "SelectedCar";
    static constexpr const char* PRIVACY_KEY = "privacy";
    static constexpr int32_t FLAG_SET = 6676;

    static inline Utilities::Event<UiMaster, int32_t> onCarSwitch{"onCarSwitch",
                                                                  Utilities::NoListeners::Level::WARNING};
    static inline Utilities::Event<UiMaster> onStartGame{"onStartGame",
                                                         Utilities::NoListeners::Level::WARNING};

    engine::Handle<engine::GameObject> rootPanel;
    engine::Handle<engine::GameObject> garagePanel;
    std::vector<engine::Handle<Base::BasePanel>> panels;
    engine::Handle<engine::GameObject> unlockCarButton;
    engine::Handle<engine::GameObject> privacyDialog;
    std::string privacyURL;
    // Opened when the unlock control finds no video to show.
    engine::Handle<engine::GameObject> videoAdNotAvailableDialog;

    static constexpr int INTERSTITIAL_PLACEMENT = 0;
    static constexpr std::size_t REWARD_CAR_SLOT = 1;

    // The controls' listeners.
    void switchCar(int32_t step);
    void startGame();
    void SaveSelectedCar();
    // Stores the car and starts the race: the garage's Drive control.
    void driveSelectedCar();
    void AcceptPrivacy();
    void VisitWeb();
    void UnlockCarByWatchingVideoAd();
    // The reward of a video watched to the end: the car of `slot` unlocked and its key stored.
    void unlockCarByReward(std::size_t slot);

    // The event handlers.
    void spawnPopUpPanel(uint16_t price);
    void resetPopUpPanelSpawnCondition();
    bool popUpOpen() const { return _wasPopUpPanelSpawned; }

    void subscribe() override;
    void unsubscribe() override;
    void visitReferences(engine::ReferenceVisitor& v) override;

  protected:
    void awake() override;
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void start() override;
    void update() override { _carVideo.poll(); }

  private:
    bool _wasPopUpPanelSpawned = false;
    Laneweaver::RewardedVideo _carVideo;
};

} // namespace Assets::Source::UI::Master

/*
 * Starts the ad service and then, frame by frame, keeps ads off the race by closing open cards and
 * holding the banner back.
 */
#include "game/Global/AdManager.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/Utilities/ISingleton.h"
#include "game/Laneweaver/AdWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"

using Assets::Source::Game::Race::RaceMaster;

bool AdManager::raceIsOn() {
    const RaceMaster* race = RaceMaster::instance.get();
    return race && race->IsGameOn();
}

void AdManager::awake() {
    engine::ads::service().initialize(true);
    Assets::Source::Utilities::registerLastWins(Instance, this);
    engine::dontDestroyOnLoad(gameObject());
}

void AdManager::start() {
    engine::ads::service().loadRewardedVideo(REWARDED_PLACEMENT);
}

void AdManager::update() {
    // A manager that lost the registration stays idle, so two of them do not steer the same
    // window.
    if (Instance.get() != this) return;
    auto& ads = engine::ads::service();
    const bool raceOn = raceIsOn();
    if (raceOn && ads.card().kind != engine::ads::CardKind::NONE) {
        engine::Log::info("AdManager: a race is on, the open ad card is closed");
        ads.closeCard();
    }
    // The banner stays off the race screen, its game-over panel included (the window may be made
    // during the race, for a card).
    const bool raceScreen = RaceMaster::instance.get() != nullptr;
    auto* window = dynamic_cast<Laneweaver::AdWindow*>(ads.window());
    // Compared first, so the window is told only when its state differs from the wanted one;
    // without a window the next frame tries again.
    if (window && window->bannerHeld() != raceScreen) window->holdBanner(raceScreen);
}

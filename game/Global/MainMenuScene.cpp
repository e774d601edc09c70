/*
 * Clears the racing flag that WheeleButton sets in its own onEnable, then asks for both ads.
 */
#include "game/Global/MainMenuScene.h"

#include "game/Global/GameManager.h"

#include "engine/packages/ads/Advertising.h"

void MainMenuScene::onEnable() {
    GameManager::Instance().isRacing = false;
    auto& ads = engine::ads::service();
    ads.showBanner(PLACEMENT, engine::ads::BannerView::make(0));
    ads.showInterstitial(PLACEMENT);
}

#pragma once
// Marks the return to the menus: each time it is enabled the player is no longer racing, and the
// menu's banner and interstitial are asked for (placement 0; the ad service shows them if it can).
#include "engine/core/Component.h"

class MainMenuScene : public engine::Component {
    LW_COMPONENT(MainMenuScene)

  public:
    static constexpr int PLACEMENT = 0;

  protected:
    void onEnable() override;
};

#pragma once
// Put on an object whose appearance is a moment for an interstitial: each time it is enabled it
// asks the ad service for an interstitial at placement 2 (shown if one is ready; the game neither
// waits for nor checks the outcome).
#include "engine/core/Component.h"

class OnEnableScript : public engine::Component {
    LW_COMPONENT(OnEnableScript)

  public:
    static constexpr int PLACEMENT = 2;

  protected:
    void onEnable() override;
};

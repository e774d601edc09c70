#pragma once
// Put on an object of a screen that should carry the banner: before its first frame it asks the ad
// service for a banner at placement 0 with a new banner view.
#include "engine/core/Component.h"

class showAtStart : public engine::Component {
    LW_COMPONENT(showAtStart)

  public:
    static constexpr int PLACEMENT = 0;

  protected:
    void start() override;
};

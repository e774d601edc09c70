#pragma once
// A marker on the ad manager's object: it has no behaviour of its own (the ad manager initialises
// the ad service).
#include "engine/core/Component.h"

class InitAds : public engine::Component {
    LW_COMPONENT(InitAds)
};

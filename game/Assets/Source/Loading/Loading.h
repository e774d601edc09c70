#pragma once
// The loading screen of the loading scenes ("loadingMenu", "loadingGarage", "loadingRace"): when
// created it fills its cache, and before its first frame it starts the load of its target.
#include "game/Assets/Source/UI/Loading/Base/BaseLoadingScreen.h"

namespace Assets::Source::Loading {

class Loading : public UI::Loading::Base::BaseLoadingScreen {
    LW_COMPONENT(Loading)

  protected:
    void awake() override { initializeLoadingScreen(); }
    void start() override { loadScene(); }
};

} // namespace Assets::Source::Loading

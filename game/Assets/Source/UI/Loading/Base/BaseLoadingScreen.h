#pragma once
// The base of the loading screens: the scene a loading scene leads to, the least time it stays up,
// and the background load of that scene. loadScene() maps the target to its scene ("menu",
// "garage", "race") and starts a routine that loads it in the background with the switch held back,
// waits `delay` seconds of game time (so the screen is seen, and a time scale of 0 would hold it:
// the scene operations set it back to 1 before they load a loading scene), then lets the engine
// switch and waits for the load to finish. A target that is none of the three loads nothing and the
// screen stays up.
#include "game/Assets/Source/Utilities/CustomMono.h"

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Assets::Source::UI::Loading::Base {

// What a loading scene sets; a copy of the screen takes these and none of the load under way.
struct BaseLoadingScreenSettings {
    enum class LOADING_TARGET : int32_t { MENU_SCENE = 0, GARAGE_SCENE = 1, RACE_SCENE = 2 };

    LOADING_TARGET loadingTarget = LOADING_TARGET::MENU_SCENE;
    float delay = 4.0f; // seconds of game time the screen stays up at least
};

class BaseLoadingScreen : public Utilities::CustomMono, public BaseLoadingScreenSettings {
  public:
    BaseLoadingScreen() = default;
    BaseLoadingScreen(const BaseLoadingScreen& other)
        : Utilities::CustomMono(other), BaseLoadingScreenSettings(other) {}
    const char* typeName() const override { return "BaseLoadingScreen"; }

    std::shared_ptr<engine::AsyncOperation> asyncOperation;

    // The scene of a target; empty for a value that is none of the three.
    static std::string_view sceneOf(LOADING_TARGET target);

    virtual void initializeLoadingScreen() { initializeCustomMono(); }
    // Starts the background load of the target scene (see the top of this file).
    void loadScene();

  private:
    engine::Routine loadInBackground(std::string_view scene);
};

} // namespace Assets::Source::UI::Loading::Base

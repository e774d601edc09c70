/*
 * Maps the loading target to a scene name and loads that scene behind the loading screen, holding
 * the switch until the delay is over.
 */
#include "game/Assets/Source/UI/Loading/Base/BaseLoadingScreen.h"

#include "engine/core/Log.h"

#include <string>

namespace Assets::Source::UI::Loading::Base {

std::string_view BaseLoadingScreen::sceneOf(LOADING_TARGET target) {
    switch (target) {
    case LOADING_TARGET::MENU_SCENE:
        return "menu";
    case LOADING_TARGET::GARAGE_SCENE:
        return "garage";
    case LOADING_TARGET::RACE_SCENE:
        return "race";
    }
    return {};
}

void BaseLoadingScreen::loadScene() {
    const std::string_view scene = sceneOf(loadingTarget);
    if (scene.empty()) {
        engine::Log::error("Loading target " + std::to_string(static_cast<int32_t>(loadingTarget)) +
                           " names no scene; the loading screen stays");
        return;
    }
    startRoutine("loadScene", loadInBackground(scene));
}

// The view stays valid while the routine is suspended because sceneOf returns string literals.
engine::Routine BaseLoadingScreen::loadInBackground(std::string_view scene) {
    asyncOperation = engine::SceneManager::loadSceneAsync(std::string(scene));
    if (!asyncOperation) co_return;
    // Cleared before the first wait, so a load that finishes early cannot switch scenes before the
    // delay has passed.
    asyncOperation->allowSceneActivation = false;
    co_await engine::seconds(delay);
    asyncOperation->allowSceneActivation = true;
    while (!asyncOperation->isDone())
        co_await engine::nextFrame();
}

} // namespace Assets::Source::UI::Loading::Base

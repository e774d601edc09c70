/*
 * Initialises the ads before requesting a video, and asks for the scene last, once the object is
 * marked to survive the load.
 */
#include "game/Global/Starter.h"

#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/sceneloader/SceneLoader.h"

void Starter::start() {
    engine::dontDestroyOnLoad(gameObject());
    auto& ads = engine::ads::service();
    ads.initialize(true);
    ads.loadRewardedVideo(REWARDED_PLACEMENT);
    if (!sceneName.empty()) engine::sceneloader::loadScene(sceneName);
}

/*
 * Gives the current runtime's ad service and scene loader the callbacks that build the game's
 * windows.
 */
#include "content/windows/PackageWindows.h"

#include "content/windows/AdWindow.h"
#include "content/windows/LoadingWindow.h"

#include "engine/core/Runtime.h"
#include "engine/packages/ads/Advertising.h"
#include "engine/packages/sceneloader/SceneLoader.h"

namespace content::windows {

void installWindows() {
    engine::Runtime& runtime = engine::Runtime::current();
    auto& ads = runtime.service<engine::ads::Advertising>();
    // A maker that is already set is kept, so a second call changes nothing and one installed
    // beforehand wins.
    if (!ads.windowMaker) ads.windowMaker = [] { return static_cast<engine::ads::AdView*>(buildAdWindow()); };
    auto& loader = runtime.service<engine::sceneloader::SceneLoader>();
    if (!loader.windowMaker)
        loader.windowMaker = [](engine::sceneloader::LoadingScreen& screen) { buildLoadingWindow(screen); };
}

} // namespace content::windows

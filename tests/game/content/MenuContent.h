#pragma once
// What the menu and garage scene tests prepare before they open a scene: a player past the first
// start's questions (their own tests are in SceneFlowTest) and the menus' content in a runtime.
#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Interface.h"

#include <gtest/gtest.h>

namespace content_test {

// The privacy terms accepted and the first start's language question answered.
inline void pastTheFirstStart() {
    engine::Prefs::setInt("privacy", 6676);
    engine::Prefs::setInt("IsRunningFirstTime", 6676);
}

// The scenes, the container assets, the terms of every language and the interface pictures, with
// the real devices' input switched off so only the test drives.
inline ::testing::AssertionResult loadMenuContent(engine::Runtime& runtime) {
    content::registerScenes();
    if (const engine::Status loaded = content::loadContainerAssets(content::contentDataDir()); !loaded.ok())
        return ::testing::AssertionFailure() << loaded.message();
    runtime.service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                    "localization.json");
    runtime.service<engine::Input>().setDeviceInput(false);
    if (const engine::Status pictures =
            content::ui::installPictures(engine::ui::Interface::current().sprites());
        !pictures.ok())
        return ::testing::AssertionFailure() << pictures.message();
    return ::testing::AssertionSuccess();
}

} // namespace content_test

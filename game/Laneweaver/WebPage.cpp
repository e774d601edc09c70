#include "game/Laneweaver/WebPage.h"

#include "game/Laneweaver/LinkNotice.h"

#include "engine/platform/Application.h"

namespace Laneweaver {

void openWebPage(const std::string& url) {
    engine::Application::openURL(url, [](const engine::Application::UrlOpenResult& result) {
        if (result.opened) return;
        // The scene of the moment: the answer may come after the player has moved on.
        if (LinkNotice* notice = LinkNotice::instance.get()) notice->show();
    });
}

} // namespace Laneweaver

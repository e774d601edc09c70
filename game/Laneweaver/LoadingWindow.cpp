/*
 * Copies the loading screen's progress into the bar image each frame, skipping equal values and
 * doing nothing while either the screen or the image is absent.
 */
#include "game/Laneweaver/LoadingWindow.h"

#include "engine/core/GameObject.h"
#include "engine/packages/sceneloader/SceneLoader.h"

namespace Laneweaver {

void LoadingWindow::refresh() {
    const auto* screen = gameObject()->getComponent<engine::sceneloader::LoadingScreen>();
    engine::ui::Image* fill = bar.get();
    if (!screen || !fill) return;
    if (const float p = screen->progress(); p != fill->fillAmount()) fill->setFillAmount(p);
}

} // namespace Laneweaver

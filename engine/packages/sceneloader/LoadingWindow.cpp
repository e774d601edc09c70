/*
 * Builds the loading screen's interface and moves its bar. The progress comes from the
 * LoadingScreen on the same object, which the window looks up and polls in each update, so nothing
 * has to notify it.
 */
#include "engine/packages/sceneloader/LoadingWindow.h"

#include "engine/packages/sceneloader/SceneLoader.h"
#include "engine/packages/windows/WindowKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <utility>

namespace engine::sceneloader {

namespace {

namespace pal = windows::palette;
using ui::TextAnchor;

} // namespace

// The LoadingScreen should already be on the object, or the refresh() at the end finds no progress
// to show.
LoadingWindow* LoadingWindow::build(GameObject* screen) {
    screen->addComponent<ui::Canvas>()->sortingOrder = kSortingOrder;
    auto* window = screen->addComponent<LoadingWindow>();
    windows::addBackdrop(screen, pal::screen);
    // Two soft lights, so the screen is not a flat fill.
    const std::array<std::pair<glm::vec2, glm::vec4>, 2> lights{
        {{{-420, 180}, {0.3f, 0.55f, 1.0f, 0.07f}}, {{460, -200}, {0.3f, 0.8f, 0.6f, 0.05f}}}};
    // The lights are decoration only, so they are kept from catching the pointer.
    for (const auto& [at, color] : lights)
        windows::addPicture(ui::createUi(screen, "Light", {0.5f, 0.5f}, at, {640, 640}), "ui_disc", color)
            ->raycastTarget = false;

    windows::addLabel(ui::createUi(screen, "Title", {0.5f, 0.5f}, {0, 70}, {800, 90}), "LANEWEAVER", 72,
                      pal::white, TextAnchor::MIDDLE_CENTER, true);
    window->bar = windows::addBar(screen, "ProgressBar", {0.5f, 0.5f}, {0, -20}, {560, 16}, pal::green);
    windows::addTerm(ui::createUi(screen, "Loading", {0.5f, 0.5f}, {0, -60}, {560, 34}), "Loading...", 24,
                     pal::muted, TextAnchor::MIDDLE_CENTER);
    // No control while loading: the focus is nowhere.
    windows::addModalFocus(screen, nullptr);
    // Sets the bar now instead of leaving it at its initial fill until the first update.
    window->refresh();
    return window;
}

void LoadingWindow::refresh() {
    const LoadingScreen* screen = gameObject()->getComponent<LoadingScreen>();
    ui::Image* fill = bar.get();
    if (!screen || !fill) return;
    // The fill is written only when the progress has moved.
    if (const float p = screen->progress(); p != fill->fillAmount()) fill->setFillAmount(p);
}

} // namespace engine::sceneloader

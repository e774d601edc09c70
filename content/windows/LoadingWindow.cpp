#include "content/windows/LoadingWindow.h"

#include "content/windows/PackageWindows.h"

#include "engine/packages/windows/WindowKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <utility>

namespace content::windows {

namespace {

namespace pal = engine::windows::palette;
namespace kit = engine::windows;
using engine::GameObject;
namespace ui = engine::ui;
using ui::TextAnchor;

} // namespace

Laneweaver::LoadingWindow* buildLoadingWindow(engine::sceneloader::LoadingScreen& loading) {
    GameObject* screen = loading.gameObject();
    screen->addComponent<ui::Canvas>()->sortingOrder = LOADING_SORTING_ORDER;
    auto* window = screen->addComponent<Laneweaver::LoadingWindow>();
    kit::addBackdrop(screen, pal::screen);
    // Two soft lights, so the screen is not a flat fill.
    const std::array<std::pair<glm::vec2, glm::vec4>, 2> lights{
        {{{-420, 180}, {0.3f, 0.55f, 1.0f, 0.07f}}, {{460, -200}, {0.3f, 0.8f, 0.6f, 0.05f}}}};
    for (const auto& [at, color] : lights)
        kit::addPicture(ui::createUi(screen, "Light", {0.5f, 0.5f}, at, {640, 640}), "ui_disc", color)
            ->raycastTarget = false;

    kit::addLabel(ui::createUi(screen, "Title", {0.5f, 0.5f}, {0, 70}, {800, 90}), "LANEWEAVER", 72,
                  pal::white, TextAnchor::MIDDLE_CENTER, true);
    window->bar = kit::addBar(screen, "ProgressBar", {0.5f, 0.5f}, {0, -20}, {560, 16}, pal::green);
    kit::addTerm(ui::createUi(screen, "Loading", {0.5f, 0.5f}, {0, -60}, {560, 34}), "Loading...", 24,
                 pal::muted, TextAnchor::MIDDLE_CENTER);
    // No control while loading: the focus is nowhere.
    kit::addModalFocus(screen, nullptr);
    window->refresh();
    return window;
}

} // namespace content::windows

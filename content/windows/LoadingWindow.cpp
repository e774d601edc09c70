/*
 * Dresses the scene loader's own screen object as the game's loading window. It adds a canvas, the
 * LoadingWindow component and the visible parts to that object instead of making a new root, so
 * the window appears and disappears with the loader's screen.
 */
#include "content/windows/LoadingWindow.h"

#include "content/ui/Styles.h"
#include "content/windows/PackageWindows.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ModalFocus.h"

#include <array>
#include <utility>

namespace content::windows {

namespace {

namespace kit = engine::ui::kit;
namespace pal = ui::palette;
using engine::GameObject;
using engine::ui::TextAnchor;
using kit::node;

} // namespace

Laneweaver::LoadingWindow* buildLoadingWindow(engine::sceneloader::LoadingScreen& loading) {
    GameObject* screen = loading.gameObject();
    // The highest of the package windows' sorting orders (1000 against 900 for ads and 700 for the
    // rating question), so neither of them shows through.
    screen->addComponent<engine::ui::Canvas>()->sortingOrder = LOADING_SORTING_ORDER;
    auto* window = screen->addComponent<Laneweaver::LoadingWindow>();
    kit::backdrop(screen, pal::screen);
    // Two soft lights, so the screen is not a flat fill.
    const std::array<std::pair<glm::vec2, glm::vec4>, 2> lights{
        {{{-420, 180}, {0.3f, 0.55f, 1.0f, 0.07f}}, {{460, -200}, {0.3f, 0.8f, 0.6f, 0.05f}}}};
    for (const auto& [at, color] : lights)
        kit::decoration(node(screen, "Light", {0.5f, 0.5f}, at, {640, 640}), {"ui_disc", color});

    kit::label(node(screen, "Title", {0.5f, 0.5f}, {0, 70}, {800, 90}), "LANEWEAVER",
               ui::textStyle(72, pal::white, TextAnchor::MIDDLE_CENTER, true));
    window->bar =
        kit::bar(screen, "ProgressBar", {0.5f, 0.5f}, {0, -20}, {560, 16}, pal::green, ui::barStyle());
    ui::term(node(screen, "Loading", {0.5f, 0.5f}, {0, -60}, {560, 34}), "Loading...",
             ui::textStyle(24, pal::muted, TextAnchor::MIDDLE_CENTER));
    // No control while loading: the focus is nowhere.
    engine::ui::addModalFocus(screen, nullptr);
    // Comes last, once the bar is assigned, so the component brings its display up to date with
    // the parts in place.
    window->refresh();
    return window;
}

} // namespace content::windows

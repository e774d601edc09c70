// Frames of the interface with 60 widgets (20 buttons, each with a label and an icon, under a
// panel with a grid layout group): the whole frame headless (null backend: layout, event pass with
// a moving pointer and drawing into the frame list), its parts on their own, and frames drawn
// offscreen through the GL backend at 1280 x 720 (each waited for until GL has drawn it), each next
// to the same frame without widgets.
// "allocs_per_frame" must be 0 once the interface is laid out; "fps" is frames per second.
#include "content/ui/UiPictures.h"
#include "support/AllocationCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using engine::GameObject;
namespace ui = engine::ui;

GameObject* node(GameObject* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    return ui::createUi(parent, name, {0.5f, 0.5f}, position, size);
}

// A panel with a title, 19 buttons with an icon and a label each, and a radial timer: 60 images and
// texts, 19 of them buttons.
void buildWidgets() {
    GameObject* root = GameObject::createUi("Canvas");
    root->addComponent<ui::Canvas>();
    GameObject* panel = node(root, "Panel", {0, 0}, {1200, 640});
    panel->addComponent<ui::Image>(ui::Sprite{"ui_panel"})->type = ui::ImageType::SLICED;
    node(root, "Title", {0, 330}, {600, 40})->addComponent<ui::Text>("<b>GARAGE</b> wheels")->fontSize = 30;
    auto* grid = panel->addComponent<ui::GridLayoutGroup>();
    grid->cellSize = {180, 110};
    grid->spacing = {12, 12};
    grid->padding = {20, 20, 20, 20};
    for (int i = 0; i < 19; ++i) {
        GameObject* b = node(panel, "Button" + std::to_string(i), {0, 0}, {180, 110});
        b->addComponent<ui::Image>(ui::Sprite{"ui_button"}, glm::vec4(0.25f, 0.31f, 0.42f, 1))->type =
            ui::ImageType::SLICED;
        b->addComponent<ui::Button>();
        node(b, "Icon", {0, 15}, {56, 56})->addComponent<ui::Image>(ui::Sprite{"icon_wheels_turbine"});
        auto* t = node(b, "Label", {0, -35}, {160, 30})->addComponent<ui::Text>("Slot " + std::to_string(i));
        t->alignment = ui::TextAnchor::MIDDLE_CENTER;
        t->effect = ui::TextEffect::SHADOW;
    }
    auto* timer = node(root, "Timer", {560, 300}, {80, 80})->addComponent<ui::Image>(ui::Sprite{"ui_ring"});
    timer->type = ui::ImageType::FILLED;
    timer->fillMethod = ui::FillMethod::RADIAL_360;
    timer->setFillAmount(0.65f);
}

// A runtime with or without the widgets, on the null backend or offscreen GL.
struct UiRun {
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    engine::render::GlBackend* glBackend = nullptr;
    std::string error;
    int frame = 0;

    UiRun(bool widgets, bool gl) {
        engine::Log::setConsoleEnabled(false);
        auto& rendering = runtime.service<engine::render::Rendering>();
        if (gl) {
            engine::render::RenderDevice::Options options;
            options.headless = true;
            options.width = 1280;
            options.height = 720;
            auto backend = engine::render::GlBackend::create(options);
            if (!backend) {
                error = backend.error();
                return;
            }
            glBackend = backend->get();
            rendering.setBackend(std::move(backend.value()));
        }
        runtime.service<engine::Input>().setDeviceInput(false);
        auto& interface = runtime.service<ui::Interface>();
        if (engine::Status s = content::ui::installPictures(interface.sprites()); !s) error = s.error();
        if (widgets) buildWidgets();
        for (int i = 0; i < 30; ++i)
            step();
    }
    // One frame with the pointer sweeping over the buttons; on GL, waited for until the picture is
    // done (GL queues the work, so a frame that is not waited for measures only its queuing).
    void step() {
        ++frame;
        runtime.service<engine::Input>().state().movePointer(
            {60.0f + float(frame * 37 % 1160), 60.0f + float(frame * 23 % 600)});
        runtime.step();
        if (glBackend) glBackend->renderer().finish();
    }
};

void frames(benchmark::State& state, bool widgets, bool gl) {
    UiRun run(widgets, gl);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const std::size_t before = testing_support::allocationCount();
    for (auto _ : state)
        run.step();
    const std::size_t during = testing_support::allocationCount() - before;
    state.counters["allocs_per_frame"] = double(during) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UiFrameHeadless(benchmark::State& state) {
    frames(state, true, false);
}
void BM_EmptyFrameHeadless(benchmark::State& state) {
    frames(state, false, false);
}
void BM_UiFrameOffscreen(benchmark::State& state) {
    frames(state, true, true);
}
void BM_EmptyFrameOffscreen(benchmark::State& state) {
    frames(state, false, true);
}

// The parts of the headless frame: laying out and listing (layout groups, rectangles), the event
// pass (hit tests, enter and exit along the sweep) and the drawing into the frame list.
void BM_UiParts(benchmark::State& state) {
    UiRun run(true, false);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    auto& interface = run.runtime.service<ui::Interface>();
    auto& rendering = run.runtime.service<engine::render::Rendering>();
    engine::render::FrameList frame;
    interface.contribute(frame, rendering.backend()); // the list grows once
    const int part = int(state.range(0));
    const std::size_t before = testing_support::allocationCount();
    for (auto _ : state) {
        ++run.frame;
        run.runtime.service<engine::Input>().state().movePointer(
            {60.0f + float(run.frame * 37 % 1160), 60.0f + float(run.frame * 23 % 600)});
        if (part == 0) interface.refreshCanvases();
        if (part == 1) interface.events().process();
        if (part == 2) {
            frame.clear();
            interface.contribute(frame, rendering.backend());
        }
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        double(testing_support::allocationCount() - before) / double(state.iterations());
    state.SetLabel(part == 0 ? "layout" : part == 1 ? "events" : "layout+draw");
}

BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiParts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_EmptyFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

// The garage frame: the showroom of every catalogue car with every wheel pack on each (6 cars, 5
// packs, 120 wheel copies) and the garage screen with its panels open (rating bars,
// upgrades, the wheel packs, the control bar, the cash), a car switch and a wheel pack switch every
// half second, next to an empty frame. Headless (null backend) in microseconds per frame, and
// drawn offscreen through the GL backend at 1280 x 720 in frames per second. Counters:
// "allocs_per_frame" (0 once the scene runs), "renderers" (mesh renderers in the showroom),
// "drawn" (those in the draw list: the shown car and its shown wheels only), and with GL the
// triangles and draw calls submitted.
#include "content/ContainerAssets.h"
#include "content/Scenes.h"
#include "content/ui/UiPictures.h"

#include "game/Assets/Source/GarageSystem/GarageMaster.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"
#include "engine/render/GlBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Interface.h"

#include "BenchData.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using Assets::Source::GarageSystem::GarageMaster;

struct GarageRun {
    bench::BenchData data;
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    engine::render::GlBackend* gl = nullptr;
    std::string error;
    int frame = 0;

    GarageRun(bool garage, bool drawn) {
        if (!data.ok) {
            error = "no temporary data folder";
            return;
        }
        if (drawn) {
            engine::render::RenderDevice::Options options;
            options.headless = true;
            options.width = 1280;
            options.height = 720;
            auto backend = engine::render::GlBackend::create(options);
            if (!backend) {
                error = "no OpenGL context: " + backend.error();
                return;
            }
            gl = backend->get();
            runtime.service<engine::render::Rendering>().setBackend(std::move(*backend));
        }
        runtime.service<engine::Input>().setDeviceInput(false);
        if (engine::Status s =
                content::ui::installPictures(runtime.service<engine::ui::Interface>().sprites());
            !s) {
            error = s.error();
            return;
        }
        if (!garage) {
            warm();
            return;
        }
        content::registerScenes();
        if (!content::loadContainerAssets(content::contentDataDir()).ok()) {
            error = "the assets do not load";
            return;
        }
        runtime.service<engine::localization::Localization>().setSource(content::contentDataDir() /
                                                                        "localization.json");
        if (!runtime.startScene("garage")) {
            error = "the garage scene cannot start";
            return;
        }
        warm();
    }
    // Long enough to show every car and every wheel pack once (their names' storage is grown then).
    void warm() {
        for (int i = 0; i < 240; ++i)
            step();
        engine::ClipLibrary::finishPreparing(); // the menu music is made once, not per frame
        for (int i = 0; i < 60; ++i)
            step();
        if (gl) gl->renderer().finish();
    }
    // One frame; every 30th switches the car, every 45th the wheel pack, as a player browsing would.
    void step() {
        ++frame;
        if (GarageMaster* g = GarageMaster::instance.get()) {
            if (frame % 30 == 0) g->updateCarSelectionIndex(1);
            if (frame % 45 == 0) g->updateWheelsSelectionIndex(uint8_t(frame / 45 % 5));
        }
        runtime.step();
        if (gl) gl->renderer().finish();
    }
};

void frames(benchmark::State& state, bool garage, bool drawn) {
    GarageRun run(garage, drawn);
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return;
    }
    const std::size_t before = testing_support::allocationCount();
    for (auto _ : state)
        run.step();
    state.counters["allocs_per_frame"] =
        double(testing_support::allocationCount() - before) / double(state.iterations());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (const GarageMaster* g = GarageMaster::instance.get()) {
        int renderers = 0, inList = 0;
        for (const auto& car : g->garageCars)
            for (auto* r : car->gameObject()->getComponentsInChildren<engine::render::MeshRenderer>(true)) {
                ++renderers;
                inList += r->isActiveAndEnabled() ? 1 : 0;
            }
        state.counters["renderers"] = renderers;
        state.counters["drawn"] = inList;
    }
    if (run.gl) {
        const auto& stats = run.gl->renderer().stats();
        state.counters["triangles"] = stats.triangles;
        state.counters["drawCalls"] = stats.drawCalls;
    }
}

void BM_GarageFrameHeadless(benchmark::State& state) {
    frames(state, true, false);
}
void BM_GarageEmptyFrameHeadless(benchmark::State& state) {
    frames(state, false, false);
}
void BM_GarageFrameOffscreen(benchmark::State& state) {
    frames(state, true, true);
}
void BM_GarageEmptyFrameOffscreen(benchmark::State& state) {
    frames(state, false, true);
}
BENCHMARK(BM_GarageFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GarageEmptyFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GarageFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_GarageEmptyFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

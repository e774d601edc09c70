// One race frame drawn offscreen at 1280x720 through the GL renderer (software GL on machines
// without a GPU), per world: the autopilot drives the player's car down the road of the city (a),
// the desert (b) and the bridge (c), at the default quality (5: 4x multisampling), at 4 (2x) and
// at 3 (none), on the same road every run (a fixed seed). Each iteration is a whole frame of the
// game: its logic, filling the frame list and drawing it, waited for until the picture is done.
// Counters: "fps", the triangles and draw calls the renderer submitted, the items it drew and
// culled, "empty_us" the empty frame on the same renderer right after and "vs_empty" the race frame
// over it (the goal: at most 3 at every quality level), and "allocs". The machine's other load matters:
// software GL spreads each frame over every core.
#include "content/ContainerAssets.h"
#include "content/RaceScene.h"
#include "content/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Rendering.h"

#include "BenchData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Assets::Source::DataControl::GameData::WORLD_TYPE;

void raceFrame(benchmark::State& state, WORLD_TYPE world) {
    bench::BenchData data;
    if (!data.ok) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    {
        engine::Runtime runtime{engine::Runtime::Options{1.0 / 75}};
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        auto backend = engine::render::GlBackend::create(options);
        if (!backend) {
            state.SkipWithError(("no OpenGL context: " + backend.error()).c_str());
            return;
        }
        engine::render::GlBackend* gl = backend->get();
        auto& rendering = runtime.service<engine::render::Rendering>();
        rendering.setBackend(std::move(*backend));
        content::registerScenes();
        content::raceSceneOptions().autopilot = true;
        if (!content::loadContainerAssets(content::contentDataDir()).ok()) {
            state.SkipWithError("the assets do not load");
            return;
        }
        content::dataContainers().gameData.worldType = world;
        engine::Random::setSeed(1); // the same road every run
        if (!runtime.startScene("race")) {
            state.SkipWithError("the race scene cannot start");
            return;
        }
        engine::Application::setQualityLevel(int(state.range(0)), true);
        runtime.run(300); // warm: uploads, buffers, the first recycled tiles
        gl->renderer().finish();
        const bench::Allocations allocs;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            runtime.step();
            gl->renderer().finish();
        }
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocs.report(state);
        const auto& stats = gl->renderer().stats();
        const double triangles = stats.triangles, drawCalls = stats.drawCalls, visible = stats.visibleItems,
                     culled = stats.culledItems;
        // The empty frame on the same renderer, at the same quality, right after: the ratio of the
        // two is what the race adds to drawing nothing, on this machine's load of the moment.
        const double raceSeconds = state.iterations() ? elapsed / double(state.iterations()) : 0.0;
        const engine::render::FrameList empty;
        constexpr int EMPTY_FRAMES = 60;
        const auto emptyStart = std::chrono::steady_clock::now();
        for (int i = 0; i < EMPTY_FRAMES; ++i) {
            gl->renderer().render(empty);
            gl->renderer().finish();
        }
        const double emptySeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - emptyStart).count() /
            EMPTY_FRAMES;
        state.counters["empty_us"] = emptySeconds * 1e6;
        state.counters["vs_empty"] = emptySeconds > 0 ? raceSeconds / emptySeconds : 0.0;
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["triangles"] = triangles;
        state.counters["drawCalls"] = drawCalls;
        state.counters["visible"] = visible;
        state.counters["culled"] = culled;
        runtime.shutdown();
    }
}

void BM_RaceRenderCity(benchmark::State& state) {
    raceFrame(state, WORLD_TYPE::WORLD_A);
}
void BM_RaceRenderDesert(benchmark::State& state) {
    raceFrame(state, WORLD_TYPE::WORLD_B);
}
void BM_RaceRenderBridge(benchmark::State& state) {
    raceFrame(state, WORLD_TYPE::WORLD_C);
}
// The argument is the quality level: 5 (the default, 4x multisampling), 4 (2x) and 3 (none).
BENCHMARK(BM_RaceRenderCity)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RaceRenderDesert)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RaceRenderBridge)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

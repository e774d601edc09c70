// One race frame drawn offscreen at 1280x720 through the GL renderer (software GL on machines
// without a GPU), per world: the autopilot drives the player's car down the road of the city (a),
// the desert (b) and the bridge (c), at the default quality (5: 4x multisampling), at 4 (2x) and
// at 3 (none), on the same road every run (a fixed seed). Each iteration is a whole frame of the
// game: its logic, filling the frame list and drawing it, waited for until the picture is done.
// Counters: "fps", the triangles and draw calls the renderer submitted, and the items it drew and
// culled. The machine's other load matters: software GL spreads each frame over every core.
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
        for (auto _ : state) {
            runtime.step();
            gl->renderer().finish();
        }
        const auto& stats = gl->renderer().stats();
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["triangles"] = stats.triangles;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["visible"] = stats.visibleItems;
        state.counters["culled"] = stats.culledItems;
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

// Frames of the GL renderer offscreen at 1280x720 (software GL on machines without a GPU): a busy
// frame (500 meshes of 50 kinds, 20 lines, 60 interface widgets) against an empty frame. The
// counter "fps" is frames per second; the busy frame should stay within three times the empty one.
// The machine's other load matters: software GL spreads each frame over every core.
#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Font.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include "BenchData.h"
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

namespace {

using namespace engine::render;

// Holds the GL device, the renderer and the scene content that both render benchmarks share.
// Members are destroyed in reverse order, so meshes, atlas and fonts go before the renderer, and
// the renderer before the device it was created from.
struct Bench {
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
    // Filled just before the constructor gives up; frame() then finds no renderer and puts this
    // text in its skip message.
    std::string error;
    FontSet fonts;
    std::shared_ptr<UiAtlas> atlas;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Mesh> ground;
    std::vector<std::vector<glm::vec3>> lines;
    std::vector<std::string> labels;

    // Built on the first call, so no GL context is created until a render benchmark runs.
    static Bench& get() {
        static Bench b;
        return b;
    }

    Bench() {
        RenderDevice::Options options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        auto d = RenderDevice::create(options);
        if (!d) {
            error = d.error();
            return;
        }
        device = std::move(d.value());
        auto r = Renderer::create(*device);
        if (!r) {
            error = r.error();
            return;
        }
        renderer = std::move(r.value());
        renderer->setQualityLevel(5);
        // A font that does not load does not stop the benchmark: fonts just stays as
        // default-constructed.
        if (auto f = loadDejaVuSans()) fonts = std::move(f.value());
        AtlasPacker packer;
        packer.add("panel", pictures::roundedRect(32, 32, 10));
        packer.add("disc", pictures::disc(64));
        atlas = UiAtlas::create(packer).value();
        // Size, colour and shape follow different cycles of i: i = 10 gives 1.15 x 0.8 x 2.1 and,
        // as 10 % 3 is 1, a wedge. At i = 49 red reaches 0.986 and blue 0.165; from i = 51 red
        // would pass 1.
        for (int i = 0; i < 50; ++i) {
            glm::vec3 size{1.0f + 0.05f * float(i % 7), 0.8f + 0.1f * float(i % 5),
                           2.0f + 0.1f * float(i % 9)};
            glm::vec4 color{0.3f + 0.014f * float(i), 0.5f, 0.9f - 0.015f * float(i), 1.0f};
            MeshBuilder b(fmt::format("Kind{}", i));
            if (i % 3 == 0) b.box(size, color);
            if (i % 3 == 1) b.wedge(size, color);
            if (i % 3 == 2) b.cylinder(size.x * 0.5f, size.y, 6, color);
            meshes.push_back(b.build());
        }
        for (int i = 0; i < 10; ++i)
            materials.push_back(std::make_shared<Material>(fmt::format("M{}", i), glm::vec4(1.0f)));
        ground = MeshBuilder("Ground").plane(60, 400, {0.35f, 0.36f, 0.38f, 1}).build();
        for (int i = 0; i < 20; ++i) {
            std::vector<glm::vec3> pts;
            for (int k = 0; k < 8; ++k)
                pts.push_back({-8.0f + 0.8f * float(i), 0.1f + 0.05f * float(k), 5.0f + 2.0f * float(k)});
            lines.push_back(pts);
        }
        for (int i = 0; i < 20; ++i)
            labels.push_back("<b>Score</b> <color=#ffd000>" + std::to_string(1000 + i * 37) + "</color>");
    }

    // Sets the view, which is all the empty frame has. The aspect ratio repeats the size in the
    // device options, so change both together.
    void camera(FrameList& f) const {
        glm::vec3 eye{0.0f, 2.5f, -6.0f};
        f.hasCamera = true;
        f.camera = CameraView::perspective(eye, engine::math::lookRotation(glm::vec3(0, 0.5f, 12) - eye),
                                           60.0f, 1280.0f / 720.0f, 0.3f, 400.0f);
    }

    // Stores raw pointers to meshes, materials, atlas and fonts of this object, so the Bench must
    // outlive the list.
    void busy(FrameList& f) const {
        f.clear();
        camera(f);
        f.items.push_back({ground.get(), materials[0].get(), glm::translate(glm::mat4(1.0f), {0, 0, 180})});
        // Ten lanes by fifty rows: i = 237 lands in lane 7, row 23, at x = 6.15 and z = 142.
        for (int i = 0; i < 500; ++i) {
            int lane = i % 10, row = i / 10;
            glm::mat4 world = glm::translate(glm::mat4(1.0f),
                                             {-11.0f + 2.45f * float(lane), 0.5f, 4.0f + 6.0f * float(row)});
            // 50 is a multiple of 10, so a mesh kind always meets the same material (i = 237 takes
            // mesh 37 and material 7): 50 distinct pairs, each drawn ten times.
            f.items.push_back(
                {meshes[std::size_t(i % 50)].get(), materials[std::size_t(i % 10)].get(), world});
            // True for lanes 0 and 5 of every row, which makes 100 shadows.
            if (i % 5 == 0)
                f.shadows.push_back(
                    {{-11.0f + 2.45f * float(lane), 0, 4.0f + 6.0f * float(row)}, {2, 3}, 0, 0.6f});
        }
        LineDraw line;
        line.startWidth = 0.1f;
        line.endWidth = 0.02f;
        for (const auto& pts : lines)
            f.addLine(pts.data(), pts.size(), line);
        f.uiAtlas = atlas.get();
        for (int i = 0; i < 40; ++i) {
            UiImageDraw img;
            img.rect = {20.0f + float(i % 10) * 120.0f, 20.0f + float(i / 10) * 160.0f, 100, 60};
            img.region = atlas->find(i % 2 ? "panel" : "disc");
            img.color = {0.1f, 0.6f, 0.3f, 0.8f};
            // Ten of the 40 images are FILLED (i = 0, 4, 8 and so on), five of them radial and
            // five horizontal; the other 30 are SLICED.
            img.type = i % 4 == 0 ? ImageType::FILLED : ImageType::SLICED;
            img.fillMethod = i % 8 == 0 ? FillMethod::RADIAL_360 : FillMethod::HORIZONTAL;
            img.fillAmount = 0.6f;
            img.border = {10, 10, 10, 10};
            f.addUiImage(img);
        }
        // Two rows of ten, 320 apart, put the texts over the first and third image rows: i = 13
        // starts at (390, 360), just inside image 23 at (380, 340).
        for (int i = 0; i < 20; ++i) {
            UiTextDraw t;
            t.block.text = labels[std::size_t(i)];
            t.fonts = &fonts;
            t.block.style.size = 18.0f;
            t.block.rect = {30.0f + float(i % 10) * 120.0f, 40.0f + float(i / 10) * 320.0f, 100, 30};
            t.effect = TextEffect::OUTLINE;
            f.addUiText(t);
        }
    }
};

// The list is filled once and drawn again in each iteration, so the timing covers rendering and
// not the building of the frame.
void frame(benchmark::State& state, bool busy) {
    Bench& b = Bench::get();
    if (!b.renderer) {
        state.SkipWithError(("no OpenGL context: " + b.error).c_str());
        return;
    }
    // The renderer is shared between runs and would otherwise keep the level of the previous one.
    b.renderer->setQualityLevel(int(state.range(0)), true);
    FrameList f;
    if (busy)
        b.busy(f);
    else
        b.camera(f);
    for (int i = 0; i < 5; ++i)
        b.renderer->render(f); // warm up: uploads, glyphs, buffer sizes
    // Lets the queued warm-up work end before the timing starts, or the first iteration would pay
    // for it.
    b.renderer->finish();
    const bench::Allocations allocs;
    for (auto _ : state) {
        b.renderer->render(f);
        // GL may only queue the work, so without this wait the loop could time submission instead
        // of drawing.
        b.renderer->finish();
    }
    allocs.report(state);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = b.renderer->stats().drawCalls;
    state.counters["triangles"] = b.renderer->stats().triangles;
    state.counters["instanced"] = b.renderer->stats().instancedBatches;
}

void BM_RenderEmptyFrame1280x720(benchmark::State& state) {
    frame(state, false);
}
void BM_RenderBusyFrame1280x720(benchmark::State& state) {
    frame(state, true);
}
// The argument is the quality level: 5 (the default, 4x multisampling) and 3 (no multisampling).
BENCHMARK(BM_RenderEmptyFrame1280x720)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBusyFrame1280x720)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

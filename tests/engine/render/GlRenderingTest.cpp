// The Rendering service drawing through the GL backend: a scene of components captured to PNG at
// the end of the frame, at a size factor; the draw path allocates nothing once it runs.
#include "tests/engine/render/DemoScene.h"
#include "tests/engine/render/GlFixture.h"

#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/TextMesh.h"

#include <stb/stb_image.h>

namespace {

using namespace engine::render;

// Draws a small scene of components through the GL backend of the Rendering service, then checks
// the draw path again on a bare renderer. SetUp gives the service a headless 320 by 180 backend; a
// test calls buildScene(), runs frames with step(), and judges them by files, log lines or
// allocation counts. GlDrawPath works without the runtime: it uses the device and renderer of
// GlTest and passes the frame list itself. Both allocation tests draw warm-up frames before they
// start counting.
class GlRendering : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RenderDevice::Options options;
        options.headless = true;
        options.width = 320;
        options.height = 180;
        auto backend = GlBackend::create(options);
        // The skip macro returns from SetUp, so value() is reached only when a backend was made.
        if (!backend) GTEST_SKIP() << "No OpenGL context on this machine: " << backend.error();
        runtime.service<Rendering>().setBackend(std::move(backend.value()));
    }

    void buildScene() {
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 2, -6});
        // The view direction is target minus position, here (0, -1.5, 6). It passes through the
        // 2-unit box at the origin, which puts the box on the centre pixel.
        cam->transform()->setRotation(
            engine::math::lookRotation(glm::vec3(0, 0.5f, 0) - glm::vec3(0, 2, -6)));
        cam->addComponent<Camera>();
        auto red = std::make_shared<Material>("Red", glm::vec4(1, 0, 0, 1));
        // Without lighting the box keeps its plain red, so the capture test can use tight limits
        // on the channels.
        red->setShader(ShaderKind::UNLIT);
        box = engine::GameObject::create("Box")->addComponent<MeshRenderer>(
            MeshBuilder("Box").box(glm::vec3(2.0f)).build(), red);
        box->castsBlobShadow = true;
        auto* line = engine::GameObject::create("Line")->addComponent<LineRenderer>();
        line->setPosition(0, {-3, 0, 0});
        line->setPosition(1, {-3, 2, 0});
        engine::GameObject::create("Label")->addComponent<TextMesh>()->setText("+ 100");
    }
    MeshRenderer* box = nullptr;
};

TEST_F(GlRendering, ACaptureIsWrittenAtTheEndOfTheFrameAtItsSizeFactor) {
    buildScene();
    step();
    auto path = tempDir / "shot.png";
    runtime.service<Rendering>().captureScreenshot(path, 2);
    // The call only queues the capture. The file must not exist until the next step has finished
    // its frame.
    EXPECT_FALSE(std::filesystem::exists(path));
    step();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Screenshot written to '" + path.string() + "'"));
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // Rows follow each other with 4 bytes per pixel, as asked of stbi_load. For 640 by 360 the
    // centre starts at byte (180 * 640 + 320) * 4 = 462080.
    const unsigned char* centre = pixels + (std::size_t(h / 2) * w + w / 2) * 4;
    EXPECT_GT(centre[0], 200); // the red box fills the middle
    EXPECT_LT(centre[2], 60);
    stbi_image_free(pixels);
}

TEST_F(GlRendering, TheLastFrameCanBeSavedAfterTheRun) {
    buildScene();
    step(3);
    auto path = tempDir / "last.png";
    // No capture was requested beforehand, so the service has to supply the picture of the third
    // step, at the backend's own width of 320.
    engine::Status saved = runtime.service<Rendering>().saveLastFrame(path);
    ASSERT_TRUE(saved) << saved.message();
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 320);
    stbi_image_free(pixels);
}

TEST_F(GlRendering, AShotIntoAMissingFolderIsReportedWithItsPath) {
    buildScene();
    // Neither folder exists, and the capture is expected to log one error rather than create them.
    auto path = tempDir / "no" / "such" / "shot.png";
    runtime.service<Rendering>().captureScreenshot(path);
    step();
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "does not exist"), 1u);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, path.string()), 1u);
}

TEST_F(GlRendering, ASteadyFrameAllocatesNothing) {
    buildScene();
    // Many repeats of a few meshes, as the traffic and the road tiles are.
    auto mesh = MeshBuilder("Car").box({1.8f, 1.2f, 4.0f}).build();
    auto paint = std::make_shared<Material>("Paint", glm::vec4(0.2f, 0.4f, 0.9f, 1));
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* g = engine::GameObject::create("Car");
        // Four columns and ten rows, as i / 4 is an integer division: car 39 stands at x = 3 * 3 -
        // 4.5 = 4.5 and z = 5 + 9 * 6 = 59.
        g->transform()->setPosition({float(i % 4) * 3.0f - 4.5f, 0.6f, 5.0f + float(i / 4) * 6.0f});
        g->addComponent<MeshRenderer>(mesh, paint)->castsBlobShadow = true;
    }
    // Buffers may still grow during these frames; the scope below counts only what comes after
    // them.
    step(30);
    testing_support::AllocationScope scope;
    step(30);
    EXPECT_EQ(scope.allocations(), 0u);
}

// The renderer on its own, with the busiest list the tests have.
class GlDrawPath : public testing_support::GlTest {};

TEST_F(GlDrawPath, ASteadyFrameOfTheDemoSceneAllocatesNothing) {
    open(testing_support::DemoScene::kWidth, testing_support::DemoScene::kHeight);
    // A skip inside open() returns only from open(), so the test has to stop here itself before it
    // uses the renderer.
    if (IsSkipped()) return;
    testing_support::DemoScene scene;
    ASSERT_TRUE(scene.build());
    // The list is filled once and drawn repeatedly, so the count covers the renderer and not the
    // building of the list.
    scene.fill(16.0f / 9.0f);
    for (int i = 0; i < 3; ++i)
        renderer->render(scene.frame);
    testing_support::AllocationScope scope;
    for (int i = 0; i < 10; ++i)
        renderer->render(scene.frame);
    EXPECT_EQ(scope.allocations(), 0u);
    // An empty picture would also allocate nothing; this shows that the scene was really drawn.
    EXPECT_GT(renderer->stats().drawCalls, 4);
}

} // namespace

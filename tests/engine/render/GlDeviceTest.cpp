// Contexts and shaders: a clear error when no context can be made, the compiler's text when a
// shader does not compile, and multisampling re-created by the quality level.
#include "tests/engine/render/GlFixture.h"

#include "engine/core/Log.h"
#include "engine/render/FrameList.h"
#include "engine/render/gl/GlShader.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace engine::render;

TEST(GlNoContext, NoContextAtAllGivesAClearError) {
    RenderDevice::Options options;
    options.headless = true;
    options.offscreenDriver = "no-such-driver";
    options.allowSurfacelessEgl = false;
    auto d = RenderDevice::create(options);
    ASSERT_FALSE(d);
    EXPECT_NE(d.error().find("No OpenGL 3.3 context could be made"), std::string::npos) << d.error();
    EXPECT_NE(d.error().find("no-such-driver"), std::string::npos) << d.error();
}

class GlDevice : public testing_support::GlTest {};

TEST_F(GlDevice, AShaderThatFailsToCompileLogsTheCompilerText) {
    engine::LogCapture log;
    auto p = gl::compileProgram("broken", "#version 330 core\nvoid main() { gl_Position = vec4(1.0); }\n",
                                "#version 330 core\nout vec4 c;\nvoid main() { c = undefinedThing; }\n");
    ASSERT_FALSE(p);
    EXPECT_NE(p.error().find("Shader 'broken' (fragment stage) failed to compile"), std::string::npos)
        << p.error();
    EXPECT_NE(p.error().find("undefinedThing"), std::string::npos) << p.error(); // the compiler's own words
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "undefinedThing"), 1u);
}

TEST_F(GlDevice, TheDeviceNamesItsBackendAndSize) {
    EXPECT_TRUE(device->headless());
    EXPECT_EQ(device->width(), 320);
    EXPECT_EQ(device->height(), 180);
    EXPECT_FALSE(device->backend().empty());
    EXPECT_FALSE(device->glDescription().empty());
}

// Every quality level draws the same picture (within filtering), whatever its scale and samples.
TEST_F(GlDevice, EveryQualityLevelDrawsTheFrame) {
    FrameList frame;
    frame.environment.skyHorizon = frame.environment.skyZenith = {0.0f, 0.0f, 1.0f};
    UiImageDraw quad;
    quad.rect = {0, 0, 160, 180};
    quad.color = {1, 0, 0, 1};
    frame.addUiImage(quad);
    for (int level = 0; level < 6; ++level) {
        renderer->setQualityLevel(level, true);
        renderer->render(frame);
        auto img = renderer->readFrame();
        ASSERT_TRUE(img);
        EXPECT_EQ(img->at(80, 90), glm::u8vec4(255, 0, 0, 255)) << level;
        EXPECT_EQ(img->at(240, 90), glm::u8vec4(0, 0, 255, 255)) << level;
    }
}

// A cheap quality change leaves the frame buffers as they are until they are made again.
TEST_F(GlDevice, ScaleAndSamplesWaitForTheNextResizeUnlessAppliedAtOnce) {
    FrameList frame;
    renderer->setQualityLevel(5, true);
    renderer->render(frame);
    renderer->setQualityLevel(0, false);
    renderer->render(frame);
    EXPECT_EQ(renderer->activeRenderScale(), qualitySettings(5).renderScale);
    EXPECT_EQ(renderer->activeSamples(), qualitySettings(5).msaaSamples);
    EXPECT_EQ(renderer->quality().drawDistance, qualitySettings(0).drawDistance); // cheap parts at once
    device->setSize(200, 100);
    renderer->render(frame);
    EXPECT_EQ(renderer->activeRenderScale(), qualitySettings(0).renderScale);
    renderer->setQualityLevel(4, true);
    EXPECT_EQ(renderer->activeSamples(), qualitySettings(4).msaaSamples);
}

} // namespace

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

  private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(GlNoWindow, AWindowThatCannotOpenIsAClearErrorOrHeadlessWhenAsked) {
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", ":9871");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    RenderDevice::Options options;
    auto d = RenderDevice::create(options);
    ASSERT_FALSE(d);
    EXPECT_EQ(d.error().rfind("Cannot open a window: ", 0), 0u) << d.error();

    engine::LogCapture log;
    options.headlessFallback = true;
    auto fallback = RenderDevice::create(options);
    if (!fallback) GTEST_SKIP() << "No OpenGL context on this machine: " << fallback.error();
    EXPECT_TRUE((*fallback)->headless());
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "Cannot open a window"), 1u);
}

} // namespace

namespace {

// Without SDL's offscreen driver the device goes to Mesa's surfaceless EGL and draws the same.
TEST(GlSurfaceless, DrawsWhenSdlCannot) {
    RenderDevice::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 32;
    options.offscreenDriver = "no-such-driver";
    auto d = RenderDevice::create(options);
    if (!d) GTEST_SKIP() << "No OpenGL context on this machine: " << d.error();
    EXPECT_EQ((*d)->backend(), "egl-surfaceless");
    EXPECT_FALSE((*d)->hasDefaultFramebuffer());
    auto r = Renderer::create(**d);
    ASSERT_TRUE(r) << r.error();
    FrameList frame;
    frame.environment.skyHorizon = frame.environment.skyZenith = {0, 1, 0};
    (*r)->render(frame);
    auto img = (*r)->readFrame();
    ASSERT_TRUE(img) << img.error();
    EXPECT_EQ(img->at(5, 5), glm::u8vec4(0, 255, 0, 255));
    r->reset();
}

} // namespace

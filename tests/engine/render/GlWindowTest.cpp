// The window path: a real SDL window with its GL context, drawn into, shown and captured; F11
// toggles fullscreen. Needs a display (run under `xvfb-run -a`); skipped without one.
#include "engine/render/FrameList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "support/TempDir.h"

#include "engine/render/Png.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace engine::render;

// Opens a window through RenderDevice, draws frame lists into it and reads the pixels back, then
// sends it a key event and a new size. The renderer is created on the device, so SetUp makes the
// device first and TearDown releases it last. A missing display or a failed device skips the test,
// while a failed renderer is an error.
class GlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display (try xvfb-run -a)";
        RenderDevice::Options options;
        options.width = 320;
        options.height = 240;
        options.title = "Laneweaver window test";
        options.vSyncCount = 0;
        auto d = RenderDevice::create(options);
        if (!d) GTEST_SKIP() << d.error();
        device = std::move(d.value());
        auto r = Renderer::create(*device);
        ASSERT_TRUE(r) << r.error();
        renderer = std::move(r.value());
    }
    void TearDown() override {
        renderer.reset();
        device.reset();
    }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(GlWindow, OpensDrawsAndCapturesAWindow) {
    EXPECT_EQ(device->backend(), "window");
    EXPECT_FALSE(device->headless());
    FrameList frame;
    // Equal horizon and zenith colours make the sky flat, so the pixel checked below does not
    // depend on its height.
    frame.environment.skyHorizon = frame.environment.skyZenith = {0.1f, 0.2f, 0.8f};
    UiImageDraw quad;
    // The quad covers the left half from top to bottom; the right half is left to the sky.
    quad.rect = {0, 0, float(device->width()) / 2, float(device->height())};
    quad.color = {1, 0.5f, 0, 1};
    frame.addUiImage(quad);
    renderer->render(frame);
    auto img = renderer->readFrame();
    ASSERT_TRUE(img) << img.error();
    EXPECT_EQ(img->width, device->width());
    // Channels are rounded to the nearest byte: 0.5 * 255 = 127.5 gives 128, and in the sky 0.1 *
    // 255 = 25.5 gives 26.
    EXPECT_EQ(img->at(10, 10), glm::u8vec4(255, 128, 0, 255));
    EXPECT_EQ(img->at(img->width - 10, 10), glm::u8vec4(26, 51, 204, 255));
    if (const char* out = std::getenv("LANEWEAVER_RENDER_OUT")) {
        ASSERT_TRUE(writePng(std::filesystem::path(out) / "window.png", *img));
    }
}

TEST_F(GlWindow, F11TogglesFullscreenAndResizesAreFollowed) {
    // The empty braces zero the rest of the event, so it carries no modifier keys and is not a key
    // repeat.
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // The event goes straight to the device, not through SDL's queue; true means that the device
    // handled it.
    EXPECT_TRUE(device->processEvent(f11));
    EXPECT_TRUE(device->fullscreen());
    EXPECT_TRUE(device->processEvent(f11));
    EXPECT_FALSE(device->fullscreen());
    device->setSize(400, 300);
    EXPECT_EQ(device->width(), 400);
    FrameList frame;
    // Nobody tells the renderer about the new size: it has to follow the device by itself at the
    // next render.
    renderer->render(frame);
    auto img = renderer->readFrame();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 400);
    EXPECT_EQ(img->height, 300);
}

} // namespace

#pragma once
// A headless GL device and renderer for tests; the test is skipped, with the reason, when this
// machine cannot make any OpenGL context.
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

class GlTest : public ::testing::Test {
  protected:
    void SetUp() override { open(320, 180); }
    void open(int width, int height) {
        renderer.reset();
        device.reset();
        engine::render::RenderDevice::Options options;
        options.headless = true;
        options.width = width;
        options.height = height;
        auto d = engine::render::RenderDevice::create(options);
        if (!d) GTEST_SKIP() << "No OpenGL context on this machine: " << d.error();
        device = std::move(d.value());
        auto r = engine::render::Renderer::create(*device);
        ASSERT_TRUE(r) << r.error();
        renderer = std::move(r.value());
    }
    void TearDown() override {
        renderer.reset();
        device.reset();
    }
    std::unique_ptr<engine::render::RenderDevice> device;
    std::unique_ptr<engine::render::Renderer> renderer;
};

// Mean colour (0..255) of a block of pixels.
inline glm::vec3 meanColor(const engine::render::Image& img, int x0, int y0, int w, int h) {
    glm::vec3 sum(0.0f);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            sum += glm::vec3(img.at(x, y));
            ++n;
        }
    return n ? sum / float(n) : sum;
}

} // namespace testing_support

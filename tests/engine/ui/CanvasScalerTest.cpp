// The canvas's scale factor at the window sizes the game must work at.
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::CanvasScaler;
using Mode = CanvasScaler::ScreenMatchMode;

TEST(CanvasScalerTest, FactorPerModeAndWindow) {
    struct Case {
        Mode mode;
        float match;
        glm::vec2 screen;
        float factor;
    };
    const Case cases[] = {
        // EXPAND: the reference area always fits, the spare room goes to one side.
        {Mode::EXPAND, 0.5f, {1280, 720}, 1.0f},
        {Mode::EXPAND, 0.5f, {1024, 768}, 0.8f},  // 4:3: held by the width
        {Mode::EXPAND, 0.5f, {2560, 1080}, 1.5f}, // 21:9: held by the height
        {Mode::EXPAND, 0.5f, {1920, 1080}, 1.5f},
        // SHRINK: the reference area covers the window.
        {Mode::SHRINK, 0.5f, {1024, 768}, 1.0666667f},
        {Mode::SHRINK, 0.5f, {2560, 1080}, 2.0f},
        // MATCH: by width, by height, and halfway on a log scale.
        {Mode::MATCH_WIDTH_OR_HEIGHT, 0.0f, {1024, 768}, 0.8f},
        {Mode::MATCH_WIDTH_OR_HEIGHT, 1.0f, {1024, 768}, 1.0666667f},
        {Mode::MATCH_WIDTH_OR_HEIGHT, 0.5f, {2560, 360}, 1.0f},
        {Mode::MATCH_WIDTH_OR_HEIGHT, 0.5f, {1024, 768}, 0.92376043f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.screen.x << "x" << c.screen.y);
        CanvasScaler s;
        s.screenMatchMode = c.mode;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.factorFor(c.screen), c.factor, 1e-5f);
    }
}

TEST(CanvasScalerTest, ConstantSizeAndDegenerateWindows) {
    CanvasScaler s;
    s.scaleMode = CanvasScaler::ScaleMode::CONSTANT_PIXEL_SIZE;
    s.scaleFactor = 2.0f;
    EXPECT_EQ(s.factorFor({1024, 768}), 2.0f);
    s.scaleFactor = 0.0f;
    EXPECT_EQ(s.factorFor({1024, 768}), 1.0f);

    CanvasScaler byScreen;
    EXPECT_EQ(byScreen.factorFor({0, 0}), 1.0f); // a minimised window
    byScreen.referenceResolution = {0, 720};
    EXPECT_EQ(byScreen.factorFor({1280, 720}), 1.0f);
}

} // namespace

// Rectangles under a canvas at the window sizes the game must work at: the root follows the
// window, the scaler keeps the reference layout in proportion, and anchored widgets stay at their
// edges and corners.
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::render::Rect;

class CanvasLayout : public testing_support::UiTest {};

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(CanvasLayout, WidgetsKeepTheirPlacesAtEveryWindowSize) {
    makeCanvas();
    // A 600 x 400 panel in the middle, a 64 x 64 pause button 20 in from the top-right corner and a
    // bar across the whole bottom, 50 high.
    auto* panel = place(root(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, 400});
    auto* pause = place(root(), "Pause", {1, 1}, {-20, -20}, {64, 64});
    auto* bar = engine::GameObject::createUi("Bar");
    bar->transform()->setParent(root()->transform(), false);
    bar->rectTransform()->setAnchors({0, 0}, {1, 0});
    bar->rectTransform()->setPivot({0.5f, 0});
    bar->rectTransform()->setSizeDelta({0, 50});

    struct Case {
        int width, height;
        float scale; // EXPAND against 1280 x 720
    };
    for (const Case& c : {Case{1280, 720, 1.0f}, Case{1024, 768, 0.8f}, Case{2560, 1080, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        setScreen(c.width, c.height);
        step();
        const float w = float(c.width), h = float(c.height), s = c.scale;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
        EXPECT_NEAR(canvas->size().x, w / s, 0.01f);
        EXPECT_NEAR(canvas->size().y, h / s, 0.01f);
        expectRect(onScreen(root()), {0, 0, w, h});
        expectRect(onScreen(panel), {w / 2 - 300 * s, h / 2 - 200 * s, 600 * s, 400 * s});
        expectRect(onScreen(pause), {w - 84 * s, 20 * s, 64 * s, 64 * s});
        expectRect(onScreen(bar), {0, h - 50 * s, w, 50 * s});
    }
}

TEST_F(CanvasLayout, ChildrenFollowTheirParentsAndScale) {
    makeCanvas();
    auto* panel = place(root(), "Panel", {0.5f, 0.5f}, {100, 0}, {400, 300});
    // Stretched over the panel less 10 on every side, and less 5, 15, 20, 0 (left, right, top,
    // bottom).
    auto* inner = engine::ui::createStretched(panel, "Inner", {10, 10, 10, 10});
    auto* uneven = engine::ui::createStretched(panel, "Uneven", {5, 15, 20, 0});
    // 30 x 30 at the panel's top-left corner.
    auto* corner = place(panel, "Corner", {0, 1}, {0, 0}, {30, 30});
    step();
    expectRect(onScreen(panel), {640 + 100 - 200, 360 - 150, 400, 300});
    expectRect(onScreen(inner), {550, 220, 380, 280});
    expectRect(onScreen(uneven), {545, 230, 380, 280});
    expectRect(onScreen(corner), {540, 210, 30, 30});

    // Scaling the panel about its centre (what a tween to 1.1 does) scales what is below it.
    panel->transform()->setLocalScale({1.5f, 1.5f, 1.0f});
    expectRect(onScreen(panel), {740 - 300, 360 - 225, 600, 450});
    expectRect(onScreen(corner), {440, 135, 45, 45});
}

TEST_F(CanvasLayout, ACanvasNeedsARectangleTransform) {
    auto* plain = engine::GameObject::create("Plain");
    plain->addComponent<engine::ui::Canvas>();
    step(2);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Canvas 'Plain' needs a rectangle transform"), 1u);
}

} // namespace

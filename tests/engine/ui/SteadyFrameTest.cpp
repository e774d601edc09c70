// Once an interface is laid out, its frames allocate nothing: laying out, hit-testing a moving
// pointer, clicks, focus moves, colour fades and drawing reuse what the first frames made.
#include "tests/engine/ui/UiFixture.h"

#include "engine/packages/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "support/AllocationCounter.h"

#include <string>

namespace {

namespace ui = engine::ui;

class SteadyFrame : public testing_support::UiTest {};

TEST_F(SteadyFrame, SixtyWidgetsAllocateNothing) {
    makeCanvas();
    auto* panel = place(root(), "Panel", {0.5f, 0.5f}, {0, 0}, {1200, 600});
    panel->addComponent<ui::Image>()->setColor({0, 0, 0, 0.6f});
    auto* grid = panel->addComponent<ui::GridLayoutGroup>();
    grid->cellSize = {180, 90};
    grid->spacing = {10, 10};
    int clicks = 0;
    for (int i = 0; i < 20; ++i) { // 20 buttons with a label and an icon: 59 widgets with the panel
        ui::Button* b = button(panel, ("Button" + std::to_string(i)).c_str(), {0, 0}, {180, 90});
        b->onClick.addListener([&clicks] { ++clicks; });
        place(b->gameObject(), "Label", {0.5f, 0.5f}, {0, -20}, {160, 30})
            ->addComponent<ui::Text>("Slot " + std::to_string(i));
        image(b->gameObject(), "Icon", {0, 15}, {40, 40});
    }
    auto* fill = image(root(), "Timer", {500, 300}, {60, 60});
    fill->type = ui::ImageType::FILLED;
    fill->fillMethod = ui::FillMethod::RADIAL_360;

    // One round of everything the frames below do, so every list has grown.
    auto round = [&](int i) {
        const int at = i / 2; // two frames at each place: pressed in the first, let go in the second
        glm::vec2 p{100.0f + float(at % 6) * 190.0f, 560.0f - float(at % 5) * 100.0f};
        moveTo(p);
        if (i % 4 == 0) input.state().pressMouse(engine::MouseButton::LEFT);
        if (i % 4 == 1) input.state().releaseMouse(engine::MouseButton::LEFT);
        if (i % 7 == 3) input.state().pressKey(engine::Key::RIGHT);
        if (i % 7 == 4) input.state().releaseKey(engine::Key::RIGHT);
        fill->setFillAmount(float(i % 10) / 10.0f);
        step();
    };
    for (int i = 0; i < 60; ++i)
        round(i);
    const int warmClicks = clicks;
    ASSERT_GT(warmClicks, 0);

    testing_support::AllocationScope scope;
    for (int i = 0; i < 60; ++i)
        round(i);
    EXPECT_EQ(scope.allocations(), 0u);
    EXPECT_GT(clicks, warmClicks);
    EXPECT_GE(runtime.service<engine::render::Rendering>().frame().uiImages.size(), 41u);
}

TEST_F(SteadyFrame, TweensSlideAndFadeWidgets) {
    makeCanvas();
    ui::Image* label = image(root(), "PopUp", {0, 0}, {100, 40});
    label->setAlpha(0.65f);
    engine::tween::moveAnchored(label->rectTransform(), {40, 80}, 1.0f).ease(engine::tween::Ease::LINEAR);
    engine::tween::alphaTo(label, 0.0f, 1.0f).ease(engine::tween::Ease::LINEAR);
    step(30);
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().x, 20.0f, 0.5f);
    EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, 40.0f, 1.0f);
    EXPECT_NEAR(label->alpha(), 0.325f, 0.02f);
    step(31);
    EXPECT_EQ(label->rectTransform()->anchoredPosition(), glm::vec2(40, 80));
    EXPECT_EQ(label->alpha(), 0.0f);
    EXPECT_NEAR(onScreen(label->gameObject()).x, 640 - 50 + 40, 0.01f);
}

} // namespace

// Layout groups place the slot buttons the garage panels make from a template: a row with spacing,
// padding and alignment, a grid, children that come and go, and copies of a template whose click
// listener points inside the copy.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/LayoutGroup.h"

#include <string>

namespace {

using engine::GameObject;
using engine::render::Rect;
namespace ui = engine::ui;

// Counts the clicks of its own button (wired in the template).
class SlotButton : public engine::Component {
    LW_COMPONENT(SlotButton)
  public:
    int clicks = 0;
    void clicked() { ++clicks; }
};

class LayoutGroups : public testing_support::UiTest {
  protected:
    LayoutGroups() {
        makeCanvas();
        // A paint slot button template: a 100 x 80 button whose click goes to its own component.
        slotTemplate = GameObject::createUiTemplate("PaintSlotButton");
        slotTemplate->rectTransform()->setSizeDelta({100, 80});
        slotTemplate->addComponent<ui::Image>();
        auto* b = slotTemplate->addComponent<ui::Button>();
        b->onClick.addListener<&SlotButton::clicked>(slotTemplate->addComponent<SlotButton>());
    }
    // The panel spawns its buttons: copies placed in the panel without keeping their world placement.
    GameObject* spawn(GameObject* panel, int i) {
        GameObject* g = engine::instantiate(*slotTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        g->setName("Slot" + std::to_string(i));
        g->transform()->setParent(panel->transform(), false);
        return g;
    }
    GameObject* slotTemplate = nullptr;
};

void expectAt(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(LayoutGroups, ARowOfSlotButtons) {
    // A 700 x 120 panel at the bottom centre; its top-left corner is at (290, 580) on screen.
    GameObject* panel = place(root(), "PaintPanel", {0.5f, 0}, {0, 20}, {700, 120});
    auto* row = panel->addComponent<ui::HorizontalLayoutGroup>();
    row->padding = {10, 10, 20, 20};
    row->spacing = 12;
    row->childAlignment = ui::TextAnchor::MIDDLE_CENTER;
    GameObject* slots[5];
    for (int i = 0; i < 5; ++i)
        slots[i] = spawn(panel, i);
    step();
    // 5 x 100 + 4 x 12 = 548 wide, centred in 680: starts 66 in from the padding.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectAt(onScreen(slots[i]), 290 + 10 + 66 + 112.0f * float(i), 580 + 20, 100, 80);
    }
    // A hidden child leaves its place to the next.
    slots[1]->setActive(false);
    step();
    expectAt(onScreen(slots[2]), 290 + 10 + 66 + 56 + 112, 600, 100, 80);

    // Each copy's click reaches its own component.
    glm::vec2 c = onScreen(slots[3]).center();
    clickAt({c.x, 720 - c.y});
    EXPECT_EQ(slots[3]->getComponent<SlotButton>()->clicks, 1);
    EXPECT_EQ(slots[2]->getComponent<SlotButton>()->clicks, 0);
    EXPECT_EQ(slotTemplate->getComponent<SlotButton>()->clicks, 0);
}

TEST_F(LayoutGroups, ControlledSizesAndColumns) {
    GameObject* panel = place(root(), "Upgrades", {0, 1}, {0, 0}, {300, 400});
    auto* column = panel->addComponent<ui::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    GameObject* a = spawn(panel, 0);
    GameObject* b = spawn(panel, 1);
    step();
    expectAt(onScreen(a), 0, 0, 300, 80);
    expectAt(onScreen(b), 0, 90, 300, 80);
}

TEST_F(LayoutGroups, AGridOfWheelButtons) {
    GameObject* panel = place(root(), "WheelsPanel", {0.5f, 0.5f}, {0, 0}, {410, 300});
    auto* grid = panel->addComponent<ui::GridLayoutGroup>();
    grid->cellSize = {120, 120};
    grid->spacing = {10, 10};
    grid->padding = {15, 15, 15, 15};
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i)
        cells[i] = spawn(panel, i);
    step();
    // Three columns fit in 380 (3 x 120 + 2 x 10); the panel's top-left is (435, 210).
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectAt(onScreen(cells[i]), 450 + 130.0f * float(i % 3), 225 + 130.0f * float(i / 3), 120, 120);
    }
    // A button added in a frame hook is in its place when that frame is drawn.
    GameObject* late = spawn(panel, 5);
    step();
    expectAt(onScreen(late), 450 + 260, 355, 120, 120);
    const auto& drawn = runtime.service<engine::render::Rendering>().frame().uiImages;
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_FLOAT_EQ(drawn.back().rect.x, 710.0f);
    // One pixel narrower and only two columns fit.
    panel->rectTransform()->setSizeDelta({409, 300});
    step();
    expectAt(onScreen(cells[2]), 640 - 204.5f + 15, 225 + 130, 120, 120); // the third cell starts row two
}

} // namespace

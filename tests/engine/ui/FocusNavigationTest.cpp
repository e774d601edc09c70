// Keyboard and gamepad focus over a grid of buttons laid out by a grid layout group: the arrows
// and the d-pad move as a player expects, disabled buttons are stepped over, Enter or A presses
// the selected button, Esc or B is a cancel the game hears, and buttons hidden behind a pop-up are
// out of reach.
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/LayoutGroup.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Key;
using engine::ui::Button;

class FocusNavigation : public testing_support::UiTest {
  protected:
    FocusNavigation() {
        makeCanvas();
        GameObject* panel = place(root(), "Grid", {0.5f, 0.5f}, {0, 0}, {340, 200});
        auto* grid = panel->addComponent<engine::ui::GridLayoutGroup>();
        grid->cellSize = {100, 60};
        grid->spacing = {20, 10};
        grid->constraint = engine::ui::GridLayout::Constraint::FIXED_COLUMN_COUNT;
        grid->constraintCount = 3;
        for (int i = 0; i < 9; ++i) {
            std::string name = "B" + std::to_string(i);
            buttons[i] = button(panel, name.c_str(), {0, 0}, {100, 60});
            buttons[i]->onClick.addListener([this, i] { clicked += std::to_string(i); });
        }
        step();
    }
    std::string selected() const {
        GameObject* g = engine::ui::EventSystem::current().currentSelectedGameObject();
        return g ? g->name() : "none";
    }
    // Taps each key in turn and lists where the focus was after each.
    std::string walk(std::initializer_list<Key> keys) {
        std::string out;
        for (Key k : keys) {
            tapKey(k);
            out += (out.empty() ? "" : " ") + selected();
        }
        return out;
    }
    Button* buttons[9] = {};
    std::string clicked;
};

TEST_F(FocusNavigation, ArrowsWalkTheGrid) {
    EXPECT_EQ(selected(), "none");
    // The first arrow picks the top-left button; then each arrow steps to the neighbour, and
    // stays put at an edge.
    EXPECT_EQ(walk({Key::DOWN, Key::RIGHT, Key::RIGHT, Key::RIGHT, Key::DOWN, Key::DOWN, Key::DOWN, Key::LEFT,
                    Key::UP}),
              "B0 B1 B2 B2 B5 B8 B8 B7 B4");
}

TEST_F(FocusNavigation, DisabledAndHiddenButtonsAreSteppedOver) {
    buttons[1]->setInteractable(false);
    buttons[4]->gameObject()->setActive(false); // the grid closes up: B5 moves into its place
    step();
    EXPECT_EQ(walk({Key::RIGHT, Key::RIGHT, Key::DOWN, Key::LEFT}), "B0 B2 B6 B5");
}

TEST_F(FocusNavigation, PadAndKeysPressAndCancel) {
    int cancels = 0;
    engine::ui::EventSystem::current().onCancel.addListener([&] { ++cancels; });
    tapKey(Key::RIGHT);
    tapKey(Key::RIGHT);
    tapKey(Key::RETURN);
    EXPECT_EQ(clicked, "1");
    EXPECT_TRUE(engine::ui::EventSystem::current().navigatingByKeys());

    // The d-pad moves the same way; A presses, B cancels.
    auto& state = input.state();
    for (auto b : {engine::PadButton::DPAD_DOWN, engine::PadButton::A, engine::PadButton::B}) {
        state.pressPad(b);
        step();
        state.releasePad(b);
        step();
    }
    EXPECT_EQ(selected(), "B4");
    EXPECT_EQ(clicked, "14");
    EXPECT_EQ(cancels, 1);
    tapKey(Key::ESCAPE);
    EXPECT_EQ(cancels, 2);

    // A button that is not interactable any more loses the focus; Enter then presses nothing.
    buttons[4]->setInteractable(false);
    EXPECT_EQ(selected(), "none");
    tapKey(Key::RETURN);
    EXPECT_EQ(clicked, "14");
}

TEST_F(FocusNavigation, HoldingAnArrowRepeats) {
    // The press moves at once; held, the arrow moves again after half a second, then ten times a
    // second (frames are 1/60 s).
    tapKey(Key::DOWN); // B0
    input.state().pressKey(Key::RIGHT);
    step(); // B1
    step(28);
    EXPECT_EQ(selected(), "B1");
    step(3); // 0.5 s: B2
    EXPECT_EQ(selected(), "B2");
    step(12); // repeats at 0.6 and 0.7 s find nothing further right
    EXPECT_EQ(selected(), "B2");
    input.state().releaseKey(Key::RIGHT);
    input.state().pressKey(Key::DOWN);
    step(); // B5
    EXPECT_EQ(selected(), "B5");
    step(32); // B8 at 0.5 s
    EXPECT_EQ(selected(), "B8");
}

TEST_F(FocusNavigation, APopUpTakesTheFocusFromWhatItCovers) {
    tapKey(Key::DOWN);
    EXPECT_EQ(selected(), "B0");
    // A pop-up panel over everything with its own button.
    auto* popUp = image(root(), "PopUp", {0, 0}, {600, 400});
    Button* cancel = button(popUp->gameObject(), "Cancel", {0, -120}, {160, 60});
    step();
    tapKey(Key::RIGHT);
    EXPECT_EQ(selected(), "Cancel");
    tapKey(Key::UP);
    EXPECT_EQ(selected(), "Cancel");
    popUp->gameObject()->setActive(false);
    step();
    (void)cancel;
    tapKey(Key::DOWN);
    EXPECT_EQ(selected(), "B0");
}

TEST_F(FocusNavigation, APointerPressEndsKeyboardFocusAndMovesTheSelection) {
    tapKey(Key::DOWN);
    ASSERT_TRUE(engine::ui::EventSystem::current().navigatingByKeys());
    glm::vec2 centre = onScreen(buttons[8]->gameObject()).center();
    clickAt({centre.x, 720 - centre.y});
    EXPECT_FALSE(engine::ui::EventSystem::current().navigatingByKeys());
    EXPECT_EQ(selected(), "B8");
    EXPECT_EQ(clicked, "8");
    // Navigation switched off: arrows and Enter leave the interface alone.
    engine::ui::EventSystem::current().navigationEnabled = false;
    tapKey(Key::LEFT);
    tapKey(Key::RETURN);
    EXPECT_EQ(selected(), "B8");
    EXPECT_EQ(clicked, "8");
}

} // namespace

namespace {

// The selection handed to a control before its window opens (a pop-up giving its first button the
// focus) shows on that control once it is on, and a control that was off while the selection moved
// on leaves the new selection alone.
TEST_F(FocusNavigation, ASelectionGivenOrTakenWhileAControlIsOffIsRightWhenItComesBack) {
    auto& events = engine::ui::EventSystem::current();
    buttons[0]->gameObject()->setActive(false);
    events.setSelectedGameObject(buttons[0]->gameObject());
    buttons[0]->gameObject()->setActive(true);
    EXPECT_TRUE(buttons[0]->isSelected());

    buttons[0]->gameObject()->setActive(false);
    events.setSelectedGameObject(buttons[4]->gameObject());
    buttons[0]->gameObject()->setActive(true);
    EXPECT_FALSE(buttons[0]->isSelected());
    buttons[0]->gameObject()->setActive(false);
    EXPECT_EQ(selected(), "B4");
    EXPECT_TRUE(buttons[4]->isSelected());
}

} // namespace

// Pointer events go to the topmost raycast target under the pointer, up to the nearest handler:
// overlapping widgets, panels that cover buttons, buttons that are not interactable (decided:
// with a raycast image they take the press and pass nothing on; without one the press goes through),
// labels inside buttons, drags off a button, touches as pointers of their own.
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ui::PointerEventData;

// Writes "<object>:<event>" for every pointer event it gets.
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler {
    LW_COMPONENT(Recorder)
  public:
    std::vector<std::string>* out = nullptr;
    void onPointerDown(const PointerEventData&) override { note("down"); }
    void onPointerUp(const PointerEventData&) override { note("up"); }
    void onPointerClick(const PointerEventData&) override { note("click"); }
    void onPointerEnter(const PointerEventData&) override { note("enter"); }
    void onPointerExit(const PointerEventData&) override { note("exit"); }

  private:
    void note(const char* what) { out->push_back(gameObject()->name() + ":" + what); }
};

class PointerEvents : public testing_support::UiTest {
  protected:
    PointerEvents() { makeCanvas(); }
    // A recording widget with an image, centred `position` from the screen's middle.
    GameObject* widget(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size) {
        auto* img = image(parent, name, position, size);
        img->gameObject()->addComponent<Recorder>()->out = &events;
        return img->gameObject();
    }
    // The screen point `offset` from the middle (pointer coordinates, y up).
    static glm::vec2 at(glm::vec2 offset) { return glm::vec2(640, 360) + offset; }
    std::vector<std::string> take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(PointerEvents, ThePointerReachesTheTopmostWidget) {
    // B overlaps the right half of A and is drawn after it (on top).
    widget(root(), "A", {0, 0}, {200, 100});
    widget(root(), "B", {100, 0}, {200, 100});
    moveTo(at({-80, 0})); // A only
    step();
    EXPECT_EQ(take(), (Events{"A:enter"}));
    clickAt(at({50, 0})); // both: B is on top
    EXPECT_EQ(take(), (Events{"A:exit", "B:enter", "B:down", "B:up", "B:click"}));
    moveTo(at({400, 0})); // nothing
    step();
    EXPECT_EQ(take(), (Events{"B:exit"}));
}

TEST_F(PointerEvents, UpGoesWhereDownWentAndAClickNeedsTheSameWidget) {
    widget(root(), "A", {-150, 0}, {100, 100});
    widget(root(), "B", {150, 0}, {100, 100});
    pressAt(at({-150, 0}));
    take();
    moveTo(at({150, 0}));
    release();
    // Dragged off A and let go over B: A gets its up, nobody a click.
    EXPECT_EQ(take(), (Events{"A:exit", "B:enter", "A:up"}));
}

TEST_F(PointerEvents, NonInteractableButtonsTakeThePressOnlyAsRaycastTargets) {
    auto* under = widget(root(), "Under", {0, 0}, {300, 300});
    engine::ui::Button* off = button(root(), "Off", {0, 0}, {100, 100});
    off->setInteractable(false);
    int clicked = 0;
    off->onClick.addListener([&] { ++clicked; });
    (void)under;

    clickAt(at({0, 0}));
    EXPECT_EQ(clicked, 0);
    // The button's image is hit: the press stops at the button, which ignores it; the widget
    // under it hears nothing, not even the pointer coming over it.
    EXPECT_EQ(take(), Events{});
    EXPECT_EQ(engine::ui::EventSystem::current().raycast(at({0, 0})), off->gameObject());

    // Without a raycast image the press passes through to what lies below.
    off->getComponent<engine::ui::Image>()->raycastTarget = false;
    moveTo(at({1, 0}));
    clickAt(at({0, 0}));
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(take(), (Events{"Under:enter", "Under:down", "Under:up", "Under:click"}));
}

TEST_F(PointerEvents, APanelOverAButtonCoversIt) {
    engine::ui::Button* b = button(root(), "Buy", {0, 0}, {100, 60});
    int clicked = 0;
    b->onClick.addListener([&] { ++clicked; });
    auto* popUp = image(root(), "PopUp", {0, 0}, {400, 300});
    clickAt(at({0, 0}));
    EXPECT_EQ(clicked, 0);
    popUp->gameObject()->setActive(false);
    clickAt(at({0, 0}));
    EXPECT_EQ(clicked, 1);
    // A button clicked with the pointer keeps the selection.
    EXPECT_EQ(b->currentState(), engine::ui::Selectable::State::SELECTED);
}

TEST_F(PointerEvents, ALabelPassesThePressToItsButton) {
    engine::ui::Button* b = button(root(), "Play", {0, 0}, {200, 80});
    auto* label = place(b->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {180, 60});
    label->addComponent<engine::ui::Text>("PLAY");
    int clicked = 0;
    b->onClick.addListener([&] { ++clicked; });
    pressAt(at({0, 0}));
    EXPECT_EQ(engine::ui::EventSystem::current().raycast(at({0, 0})), label);
    EXPECT_TRUE(b->isPointerDown());
    EXPECT_EQ(b->currentState(), engine::ui::Selectable::State::PRESSED);
    release();
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(b->isPointerInside());
}

TEST_F(PointerEvents, TouchesArePointersOfTheirOwn) {
    widget(root(), "Gas", {300, 0}, {100, 100});
    widget(root(), "Left", {-300, 0}, {100, 100});
    auto& state = input.state();
    state.touchBegan(1, at({300, 0}));
    step();
    state.touchBegan(2, at({-300, 0})); // a second thumb while the first holds the gas
    step();
    EXPECT_EQ(take(), (Events{"Gas:enter", "Gas:down", "Left:enter", "Left:down"}));
    state.touchEnded(2, at({-300, 0}));
    step();
    state.touchEnded(1, at({300, 0}));
    step();
    EXPECT_EQ(take(), (Events{"Left:up", "Left:click", "Left:exit", "Gas:up", "Gas:click", "Gas:exit"}));
    // A finger that comes and goes within one frame still taps.
    state.touchBegan(3, at({300, 0}));
    state.touchEnded(3, at({300, 0}));
    step();
    EXPECT_EQ(take(), (Events{"Gas:enter", "Gas:down", "Gas:up", "Gas:click", "Gas:exit"}));
}

TEST_F(PointerEvents, TheMouseTakesPartOnceItMoves) {
    // The pointer starts at (0, 0): a widget in that corner is not hovered until the mouse moves.
    auto* corner = place(root(), "Corner", {0, 0}, {0, 0}, {50, 50});
    corner->addComponent<engine::ui::Image>();
    corner->addComponent<Recorder>()->out = &events;
    step(3);
    EXPECT_EQ(take(), Events{});
    EXPECT_FALSE(engine::ui::EventSystem::current().isPointerOverGameObject());
    moveTo({10, 10});
    step();
    EXPECT_EQ(take(), (Events{"Corner:enter"}));
    EXPECT_TRUE(engine::ui::EventSystem::current().isPointerOverGameObject());
}

} // namespace

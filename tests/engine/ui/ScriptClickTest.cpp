// An input script's "click Name" presses and releases the active widget of that name, as a player's
// tap would (down, up and click reach it), and says so when it cannot.
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/InputScript.h"

namespace {

namespace ui = engine::ui;

// Counts what a driving button hears.
class Pedal : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
    LW_COMPONENT(Pedal)
  public:
    int downs = 0, ups = 0;
    void onPointerDown(const ui::PointerEventData&) override { ++downs; }
    void onPointerUp(const ui::PointerEventData&) override { ++ups; }
};

class ScriptClick : public testing_support::UiTest {
  protected:
    ScriptClick() { makeCanvas(); }
    void play(const std::string& text) {
        auto script = engine::parseInputScript(text, "test.script");
        ASSERT_TRUE(script) << script.error();
        input.playScript(std::move(script.value()));
    }
};

TEST_F(ScriptClick, ClicksTheNamedWidget) {
    ui::Button* start = button(root(), "StartButton", {0, 0}, {200, 80});
    int started = 0;
    start->onClick.addListener([&] { ++started; });
    auto* gas = image(root(), "Gas", {400, -200}, {100, 100})->gameObject()->addComponent<Pedal>();
    // Covered by a panel: the script clicks it anyway.
    image(root(), "Cover", {0, 0}, {300, 300});

    play("wait 2 frames\nclick StartButton\nclick Gas\n");
    step(4);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gas->downs, 1);
    EXPECT_EQ(gas->ups, 1);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "cannot click"), 0u);
}

TEST_F(ScriptClick, SaysWhyItCannot) {
    ui::Button* locked = button(root(), "NextCar", {0, 0}, {100, 60});
    locked->setInteractable(false);
    int clicked = 0;
    locked->onClick.addListener([&] { ++clicked; });
    button(root(), "Hidden", {0, 200}, {100, 60})->gameObject()->setActive(false);
    image(root(), "Picture", {200, 0}, {10, 10}); // no widget to click

    play("click NextCar\nclick Hidden\nclick Picture\nclick Nowhere\n");
    step(2);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(log.count(engine::LogLevel::WARNING, "The script clicks 'NextCar', which is not interactable"),
              1u);
    for (const char* name : {"Hidden", "Picture", "Nowhere"})
        EXPECT_EQ(
            log.countContaining(engine::LogLevel::ERROR, std::string("cannot click '") + name +
                                                             "': no active widget has that object name"),
            1u)
            << name;
}

} // namespace

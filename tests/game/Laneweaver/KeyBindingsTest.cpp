// The player's keys: a key given to an action replaces its keys and keeps its pad controls, the
// tilt emulation follows the steering keys, a row is stored until it is back at its default, a
// clash or a key the game keeps is refused in words naming both, and the stored rows come back at
// the next start (a row that no longer reads is dropped). And the key window: a row's button waits
// for the next key, which it takes or refuses; Esc stops the wait.
#include "game/Laneweaver/KeyBindings.h"
#include "game/Laneweaver/KeyBindingsPanel.h"

#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using engine::Action;
using engine::Bindings;
using engine::Control;
using engine::Key;
using Laneweaver::KeyBindings;

class KeyBindingsTest : public DataTest {
  protected:
    Bindings& bindings() { return engine::Input::current().bindings(); }
};

TEST_F(KeyBindingsTest, AKeyReplacesTheActionsKeysKeepsItsPadControlsAndIsStored) {
    ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::GAS, Key::I).ok());
    EXPECT_TRUE(bindings().isBound(Action::GAS, Control::key(Key::I)));
    EXPECT_FALSE(bindings().isBound(Action::GAS, Control::key(Key::UP)));
    EXPECT_FALSE(bindings().isBound(Action::GAS, Control::key(Key::W)));
    EXPECT_TRUE(bindings().isBound(Action::GAS, Control::padAxis(engine::PadAxis::RIGHT_TRIGGER)));
    EXPECT_EQ(engine::Prefs::getString("Keys.GAS"), "i, pad:righttrigger");
    EXPECT_EQ(KeyBindings::keysText(bindings(), Action::GAS), "I");
    // Steering keys tilt the emulated phone too.
    ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::STEER_LEFT, Key::J).ok());
    EXPECT_TRUE(bindings().isBound(Action::TILT_LEFT, Control::key(Key::J)));
    EXPECT_FALSE(bindings().isBound(Action::TILT_LEFT, Control::key(Key::LEFT)));
    // The interface keeps its own keys: the arrows still move through the menus.
    EXPECT_TRUE(bindings().isBound(Action::UI_LEFT, Control::key(Key::LEFT)));
    // Back at its default, the row leaves the store.
    ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::HORN, Key::K).ok());
    ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::HORN, Key::H).ok());
    EXPECT_FALSE(engine::Prefs::hasKey("Keys.HORN"));
}

TEST_F(KeyBindingsTest, AClashOrAKeptKeyIsRefusedInWordsAndChangesNothing) {
    const std::string before = bindings().toText(Action::BRAKE);
    const engine::Status clash = KeyBindings::assignKey(bindings(), Action::BRAKE, Key::W);
    ASSERT_FALSE(clash.ok());
    EXPECT_EQ(clash.message(),
              "W already drives Accelerate.\nChoose another key, or give Accelerate another key first.");
    EXPECT_EQ(bindings().toText(Action::BRAKE), before);
    EXPECT_FALSE(engine::Prefs::hasKey("Keys.BRAKE"));
    for (const Key kept : {Key::ESCAPE, Key::F11, Key::F12, Key::PRINT_SCREEN}) {
        const engine::Status refused = KeyBindings::assignKey(bindings(), Action::CAMERA, kept);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.message().find("is kept for the game's own use"), std::string::npos)
            << refused.message();
    }
    EXPECT_EQ(bindings().toText(Action::CAMERA), Bindings::defaults().toText(Action::CAMERA));
    // A key an action already has is no clash with itself.
    EXPECT_TRUE(KeyBindings::assignKey(bindings(), Action::GAS, Key::W).ok());
}

TEST_F(KeyBindingsTest, StoredRowsComeBackAtTheNextStartAndResetPutsEveryDefaultBack) {
    launch([&] {
        ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::WHEELIE, Key::B).ok());
        ASSERT_TRUE(KeyBindings::assignKey(bindings(), Action::RECENTRE_TILT, Key::T).ok());
    });
    engine::Prefs::setString("Keys.CAMERA", "v, pad:nosuchbutton");
    launch([&] {
        EXPECT_TRUE(bindings().isBound(Action::WHEELIE, Control::key(Key::B)));
        EXPECT_TRUE(bindings().isBound(Action::RECENTRE_TILT, Control::key(Key::T)));
        EXPECT_EQ(bindings().toText(Action::CAMERA), Bindings::defaults().toText(Action::CAMERA));
        KeyBindings::resetAll(bindings());
        for (const auto& a : KeyBindings::actions()) {
            EXPECT_EQ(bindings().toText(a.action), Bindings::defaults().toText(a.action)) << a.term;
            EXPECT_FALSE(
                engine::Prefs::hasKey(std::string("Keys.") + std::string(engine::actionName(a.action))));
        }
    });
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "The stored keys of CAMERA are not used"), 1u);
}

TEST_F(KeyBindingsTest, TheKeyWindowTakesTheNextKeyOrSaysWhyNot) {
    startDataMaster();
    Laneweaver::KeyBindingsPanel* panel = nullptr;
    engine::ui::Button* gasButton = nullptr;
    {
        engine::Runtime::Batch wired(runtime);
        engine::GameObject* window = engine::GameObject::createUi("KeysWindow");
        panel = window->addComponent<Laneweaver::KeyBindingsPanel>();
        for (const Action a : {Action::GAS, Action::BRAKE}) {
            engine::GameObject* g =
                engine::ui::createUi(window, std::string(engine::actionName(a)), {0, 0}, {0, 0}, {100, 40});
            g->addComponent<engine::ui::Image>();
            auto* b = g->addComponent<engine::ui::Button>();
            if (a == Action::GAS) gasButton = b;
            auto* keys = engine::ui::createStretched(g, "Keys")->addComponent<engine::ui::Text>();
            panel->rows.push_back({a, keys, b});
        }
        panel->messageText = engine::ui::createUi(window, "Message", {0, 0}, {0, 0}, {100, 40})
                                 ->addComponent<engine::ui::Text>();
    }
    step();
    auto& input = engine::Input::current();
    auto& events = engine::ui::EventSystem::current();
    auto press = [&](Key key) {
        input.state().pressKey(key);
        step();
        input.state().releaseKey(key);
        step();
    };
    EXPECT_EQ(panel->rows[0].keysText->text(), "Up, W");
    panel->listen(0);
    EXPECT_TRUE(panel->waiting());
    EXPECT_FALSE(events.navigationEnabled) << "the arrows answer the question, they do not move the focus";
    EXPECT_EQ(panel->rows[0].keysText->text(), "Press a key");
    press(Key::DOWN); // Brake's key: refused
    EXPECT_FALSE(panel->waiting());
    EXPECT_EQ(panel->messageText->text(),
              "Down already drives Brake.\nChoose another key, or give Brake another key first.");
    EXPECT_GT(panel->messageText->color().r, panel->messageText->color().g + 0.4f) << "in red";
    EXPECT_TRUE(events.navigationEnabled);
    EXPECT_EQ(events.currentSelectedGameObject(), gasButton->gameObject()) << "the focus is back on its row";
    panel->listen(0);
    press(Key::ESCAPE);
    EXPECT_FALSE(panel->waiting());
    EXPECT_EQ(panel->rows[0].keysText->text(), "Up, W") << "Esc stops waiting and changes nothing";
    panel->listen(0);
    press(Key::G);
    EXPECT_EQ(panel->rows[0].keysText->text(), "G");
    EXPECT_EQ(panel->messageText->text(), "Accelerate: G");
    EXPECT_TRUE(input.bindings().isBound(Action::GAS, Control::key(Key::G)));
    panel->resetToDefaults();
    EXPECT_EQ(panel->rows[0].keysText->text(), "Up, W");
}

} // namespace
} // namespace data_test

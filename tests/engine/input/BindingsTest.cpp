/*
 * Checks the table that maps game actions to keys, mouse buttons and pad controls, first on its
 * own and then through a running input service. The Bindings tests edit a table and compare its
 * text form, in which the order of controls shows. The Actions tests share the service of a
 * runtime fixture: they change raw device state, call step() to begin a frame, then read actions.
 * Pressed and released are edges that need that step, while held and axis values follow the raw
 * state at once.
 */
#include "support/TestRuntime.h"

#include "engine/input/ActionHold.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"

#include <gmock/gmock.h>

using engine::Action;
using engine::Bindings;
using engine::Control;
using engine::Key;
using engine::PadAxis;
using engine::PadButton;

namespace {

TEST(Bindings, DefaultTable) {
    Bindings b = Bindings::defaults();
    struct Row {
        Action action;
        const char* text;
    } rows[] = {
        {Action::GAS, "up, w, pad:righttrigger"},
        {Action::BRAKE, "down, s, pad:lefttrigger"},
        {Action::STEER_LEFT, "left, a, pad:leftx-"},
        {Action::STEER_RIGHT, "right, d, pad:leftx+"},
        {Action::HORN, "h, pad:leftstick"},
        {Action::PAUSE, "escape, p, pad:start"},
        {Action::CAMERA, "c, pad:y"},
        {Action::UI_UP, "up, pad:dpup"},
        {Action::UI_DOWN, "down, pad:dpdown"},
        {Action::UI_LEFT, "left, pad:dpleft"},
        {Action::UI_RIGHT, "right, pad:dpright"},
        {Action::UI_SUBMIT, "enter, keypadenter, pad:a"},
        {Action::UI_CANCEL, "escape, pad:b"},
    };
    // The whole text is compared, so the order of the controls counts too: "w, up" would fail for
    // GAS.
    for (const Row& r : rows)
        EXPECT_EQ(b.toText(r.action), r.text) << engine::actionName(r.action);
    // Goes by action number, so an action left out of the rows above is still caught if it has no
    // default control.
    for (int a = 0; a < engine::actionCount; ++a)
        EXPECT_FALSE(b.controls(Action(a)).empty()) << engine::actionName(Action(a)) << " has no default";
}

TEST(Bindings, RebindAddsRemovesAndRoundTripsAsText) {
    Bindings b = Bindings::defaults();
    ASSERT_TRUE(b.bind(Action::HORN, Control::key(Key::SPACE)).ok());
    ASSERT_TRUE(b.bind(Action::HORN, Control::key(Key::SPACE)).ok()); // not added twice
    // Unbinding closes the gap and a new control goes to the end, so "h, pad:leftstick" becomes
    // "pad:leftstick, space".
    b.unbind(Action::HORN, Control::key(Key::H));
    EXPECT_EQ(b.toText(Action::HORN), "pad:leftstick, space");

    // The text replaces the whole row in the order given, and spaces around the names are dropped.
    ASSERT_TRUE(b.setFromText(Action::GAS, " pad:a ,f,pad:leftx+").ok());
    EXPECT_TRUE(b.isBound(Action::GAS, Control::padAxis(PadAxis::LEFT_X, 1)));
    EXPECT_EQ(b.toText(Action::GAS), "pad:a, f, pad:leftx+");

    // "up" is valid and comes first, yet it must not be kept: a row is taken whole or not at all.
    engine::Status bad = b.setFromText(Action::GAS, "up, jetpack");
    EXPECT_FALSE(bad.ok());
    EXPECT_THAT(bad.error(), testing::HasSubstr("unknown control 'jetpack'"));
    EXPECT_EQ(b.toText(Action::GAS), "pad:a, f, pad:leftx+"); // left as it was

    b.resetToDefaults();
    EXPECT_EQ(b.toText(Action::HORN), "h, pad:leftstick");
}

TEST(Bindings, RowsHaveALimit) {
    Bindings b;
    // Counts up from Key::A to get different keys, because binding the same key again would take
    // no slot. The row has to start empty, or the limit of 8 would be met before the loop ends.
    for (int k = 0; k < Bindings::maxControlsPerAction; ++k)
        ASSERT_TRUE(b.bind(Action::HORN, Control::key(Key(int(Key::A) + k))).ok());
    engine::Status full = b.bind(Action::HORN, Control::key(Key::Z));
    EXPECT_FALSE(full.ok());
    EXPECT_THAT(full.error(), testing::HasSubstr("HORN already has 8 controls"));
    // An empty Control is refused although GAS still has room.
    EXPECT_FALSE(b.bind(Action::GAS, Control{}).ok());
}

TEST(Bindings, ControlNamesRoundTrip) {
    const char* names[] = {"up",         "enter",           "a",         "f12",         "pad:a",
                           "pad:dpleft", "pad:lefttrigger", "pad:leftx", "pad:righty-", "mouse:left",
                           "mouse:right"};
    for (const char* n : names) {
        auto c = engine::controlFromName(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(engine::controlName(*c), n);
    }
    // Reading is more lenient than writing: capitals and other spellings are accepted, but the
    // name written back is the one form listed above, such as "enter" for Key::RETURN.
    EXPECT_EQ(engine::controlFromName("Return"), Control::key(Key::RETURN));
    EXPECT_EQ(engine::controlFromName("ESC"), Control::key(Key::ESCAPE));
    // A trigger moves one way only, so it has no "-" half, and "upp" shows that a matching
    // beginning is not enough.
    for (const char* bad : {"", "pad:", "pad:lefttrigger-", "mouse:fourth", "upp", "pad:z"})
        EXPECT_FALSE(engine::controlFromName(bad)) << bad;
}

class Actions : public testing_support::RuntimeTest {
  protected:
    // Base classes are built before members, so whatever RuntimeTest sets up in its constructor is
    // in place when current() is called here.
    engine::Input& input = engine::Input::current();
};

// An action is held while at least one of its controls is, and its edges belong to the action, not
// to single keys.
TEST_F(Actions, SeveralKeysPerActionAndFrameEdges) {
    input.state().pressKey(Key::W);
    step();
    EXPECT_TRUE(input.actionHeld(Action::GAS));
    EXPECT_TRUE(input.actionPressed(Action::GAS));
    input.state().pressKey(Key::UP); // a second key of a held action is no new press
    step();
    EXPECT_FALSE(input.actionPressed(Action::GAS));
    input.state().releaseKey(Key::W);
    step();
    EXPECT_TRUE(input.actionHeld(Action::GAS)); // still held through Up
    EXPECT_FALSE(input.actionReleased(Action::GAS));
    input.state().releaseKey(Key::UP);
    step();
    EXPECT_FALSE(input.actionHeld(Action::GAS));
    EXPECT_TRUE(input.actionReleased(Action::GAS));
    EXPECT_FLOAT_EQ(input.actionAxis(Action::GAS), 0.0f);
}

TEST_F(Actions, RebindingTakesEffectAtOnce) {
    input.bindings().clear(Action::HORN);
    ASSERT_TRUE(input.bindings().bind(Action::HORN, Control::key(Key::J)).ok());
    input.state().pressKey(Key::H);
    input.state().pressKey(Key::J);
    step();
    EXPECT_TRUE(engine::Input::getActionDown(Action::HORN));
    input.state().releaseKey(Key::J);
    EXPECT_FALSE(input.actionHeld(Action::HORN)); // H no longer honks
}

TEST_F(Actions, StickHalvesGiveASteeringAxisAndHoldPastHalfWay) {
    input.state().setDeadZones({0.2f, 0.1f});
    input.state().setPadAxis(PadAxis::LEFT_X, 0.6f); // (0.6 - 0.2) / 0.8 = 0.5
    step();
    EXPECT_FLOAT_EQ(input.actionAxis(Action::STEER_LEFT, Action::STEER_RIGHT), 0.5f);
    // The rescaled 0.5 just reaches the point where a stick counts as held, and only for the half
    // it is pushed towards.
    EXPECT_TRUE(input.actionPressed(Action::STEER_RIGHT));
    EXPECT_FALSE(input.actionHeld(Action::STEER_LEFT));
    // A key and the stick together: the pair still stays within -1..1.
    input.state().pressKey(Key::RIGHT);
    EXPECT_FLOAT_EQ(input.actionAxis(Action::STEER_LEFT, Action::STEER_RIGHT), 1.0f);
    input.state().pressKey(Key::LEFT);
    // Left cancels right exactly, 1 - 1 = 0. If key and stick were added up without a limit, the
    // right side would be 1.5 and 0.5 would remain.
    EXPECT_FLOAT_EQ(input.actionAxis(Action::STEER_LEFT, Action::STEER_RIGHT), 0.0f);
}

TEST_F(Actions, WidgetHeldByItsBoundAction) {
    engine::ActionHold gasButton(Action::GAS);
    engine::ActionHold unbound;
    // Pad A belongs to UI_SUBMIT, not GAS, so it has no effect on gasButton yet. It stays down
    // until the end, where the new binding finds it held without another step.
    input.state().pressPad(PadButton::A);
    input.state().setPadAxis(PadAxis::RIGHT_TRIGGER, 1.0f);
    step();
    EXPECT_TRUE(gasButton.held());
    EXPECT_TRUE(gasButton.pressed());
    EXPECT_FALSE(unbound.held());
    input.state().setPadAxis(PadAxis::RIGHT_TRIGGER, 0.0f);
    step();
    EXPECT_FALSE(gasButton.held());
    EXPECT_TRUE(gasButton.released());
    gasButton.bind(Action::UI_SUBMIT);
    EXPECT_TRUE(gasButton.held());
}

} // namespace

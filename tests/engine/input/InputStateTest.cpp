/*
 * Checks how raw device events become input state per frame, without a runtime or a window. A test
 * feeds an InputState with SDL events through handleEvent or with direct calls such as pressKey,
 * then calls beginFrame, which publishes what arrived since the last call as pressed and released
 * edges. Without new events, the next beginFrame drops those edges and keeps what is held.
 * Acceleration and pad axes have no edges, so their tests read them straight after setting them.
 */
#include "engine/input/InputState.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

using engine::InputState;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

namespace {

// What a key should report in one frame. The three are independent: a quick tap is pressed and
// released without being held.
struct KeyFrame {
    bool held, pressed, released;
};

void expectKey(const InputState& s, Key k, KeyFrame want, int frame) {
    // The checks sit in this shared helper, so the frame number in the trace is what tells one
    // failing call from another.
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_EQ(s.keyHeld(k), want.held);
    EXPECT_EQ(s.keyPressed(k), want.pressed);
    EXPECT_EQ(s.keyReleased(k), want.released);
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    // Only the scancode is filled in and the layout-dependent key code stays 0, so a lookup by key
    // code would find nothing.
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(InputState, KeyEdgesAcrossFrames) {
    InputState s;
    s.pressKey(Key::UP);
    s.beginFrame();
    expectKey(s, Key::UP, {true, true, false}, 1);
    s.beginFrame();
    expectKey(s, Key::UP, {true, false, false}, 2);
    s.releaseKey(Key::UP);
    s.beginFrame();
    expectKey(s, Key::UP, {false, false, true}, 3);
    s.beginFrame();
    expectKey(s, Key::UP, {false, false, false}, 4);
}

TEST(InputState, TapBetweenFramesReportsBothEdges) {
    InputState s;
    // Both events fall before one beginFrame, so the key is up before and after. Comparing held
    // states between frames would miss the tap; the edges have to be noted as the events arrive.
    s.pressKey(Key::RETURN);
    s.releaseKey(Key::RETURN);
    s.beginFrame();
    expectKey(s, Key::RETURN, {false, true, true}, 1);
    s.beginFrame();
    expectKey(s, Key::RETURN, {false, false, false}, 2);
}

TEST(InputState, SdlKeysByScancodeAndRepeatsIgnored) {
    InputState s;
    s.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    s.beginFrame();
    EXPECT_TRUE(s.keyPressed(Key::W));
    s.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1)); // auto-repeat: not a new press
    s.beginFrame();
    expectKey(s, Key::W, {true, false, false}, 2);
    s.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    s.beginFrame();
    expectKey(s, Key::W, {false, false, true}, 3);
}

TEST(InputState, MouseDrivesThePointerFromTheBottomLeft) {
    InputState s;
    // SDL counts y from the top and the pointer from the bottom, so the height is needed to turn
    // it over: 720 - 20 = 700.
    s.setScreenSize({1280, 720});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 20; // 20 points below the top edge
    s.handleEvent(e);
    s.beginFrame();
    EXPECT_EQ(s.pointerPosition(), glm::vec2(100, 700));
    EXPECT_TRUE(s.pointerHeld());
    EXPECT_TRUE(s.pointerPressed());
    EXPECT_TRUE(s.mousePressed(MouseButton::LEFT));

    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 360;
    s.handleEvent(e);
    s.beginFrame();
    EXPECT_EQ(s.pointerPosition(), glm::vec2(300, 360));
    EXPECT_TRUE(s.pointerHeld());
    EXPECT_FALSE(s.pointerPressed());

    e.type = SDL_MOUSEBUTTONUP;
    // Set again because SDL_Event is a union and the motion event used the same storage.
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 310;
    e.button.y = 360;
    s.handleEvent(e);
    s.beginFrame();
    EXPECT_FALSE(s.pointerHeld());
    EXPECT_TRUE(s.pointerReleased());
    EXPECT_TRUE(s.mouseReleased(MouseButton::LEFT));
    // The release carries its own position and moves the pointer from 300 to 310 without a motion
    // event.
    EXPECT_EQ(s.pointerPosition(), glm::vec2(310, 360));
}

TEST(InputState, RightButtonIsNotThePrimaryPointer) {
    InputState s;
    s.pressMouse(MouseButton::RIGHT);
    s.beginFrame();
    EXPECT_TRUE(s.mouseHeld(MouseButton::RIGHT));
    EXPECT_FALSE(s.pointerHeld());
}

TEST(InputState, FirstTouchDrivesThePointerAndTouchesAreListed) {
    InputState s;
    s.setScreenSize({1000, 500});
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // SDL gives fingers as fractions of the window from the top left: 0.25 * 1000 = 250 and (1 -
    // 0.2) * 500 = 400. The direct touch calls below take pixels from the bottom left instead.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.2f;
    s.handleEvent(e);
    s.touchBegan(8, {900, 100}); // a second finger: listed, but not the pointer
    // SDL's mouse copy of a touch is skipped, so the touch counts once.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    s.handleEvent(copy);
    s.beginFrame();
    EXPECT_TRUE(s.pointerPressed());
    EXPECT_FALSE(s.mouseHeld(MouseButton::LEFT));
    EXPECT_EQ(s.pointerPosition(), glm::vec2(250, 400));
    ASSERT_EQ(s.touches().size(), 2u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::BEGAN);

    s.touchMoved(7, {260, 400});
    s.beginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::MOVED);
    EXPECT_EQ(s.touches()[1].phase, TouchPhase::STATIONARY);
    EXPECT_EQ(s.pointerPosition(), glm::vec2(260, 400));

    s.touchEnded(7, {270, 400});
    s.beginFrame();
    EXPECT_TRUE(s.pointerReleased());
    EXPECT_FALSE(s.pointerHeld());
    ASSERT_EQ(s.touches().size(), 2u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::ENDED);
    s.beginFrame();
    ASSERT_EQ(s.touches().size(), 1u); // the ended touch stays one frame
    // Finger 8 has moved from index 1 to index 0, so a touch must be followed by its fingerId and
    // not by its place in the list.
    EXPECT_EQ(s.touches()[0].fingerId, 8);
    EXPECT_FALSE(s.pointerHeld()); // the second finger does not take over mid-gesture
}

TEST(InputState, FocusLostReleasesEverythingHeld) {
    InputState s;
    s.pressKey(Key::UP);
    s.pressMouse(MouseButton::LEFT);
    s.setPadAxis(engine::PadAxis::RIGHT_TRIGGER, 1.0f);
    s.beginFrame();
    SDL_Event e{};
    // Once another window has the focus, the key-up events no longer come here, so without this Up
    // would stay held. The release is still reported as an edge, so code waiting for it is not
    // left hanging.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    s.handleEvent(e);
    s.beginFrame();
    EXPECT_FALSE(s.keyHeld(Key::UP));
    EXPECT_TRUE(s.keyReleased(Key::UP));
    EXPECT_FALSE(s.pointerHeld());
    EXPECT_EQ(s.padAxis(engine::PadAxis::RIGHT_TRIGGER), 0.0f);
}

// The sources are set from weakest to strongest, and each one must hide those before it.
TEST(InputState, AccelerationPrefersInjectedThenSensorThenPadThenEmulation) {
    InputState s;
    using engine::AccelerationSource;
    s.setEmulatedAcceleration({0.1f, 0, -1});
    EXPECT_EQ(s.accelerationSource(), AccelerationSource::EMULATED);
    EXPECT_EQ(s.acceleration().x, 0.1f);
    s.setPadAcceleration({0.2f, 0, -1}, 3);
    EXPECT_EQ(s.accelerationSource(), AccelerationSource::GAMEPAD);
    EXPECT_EQ(s.acceleration().x, 0.2f);
    s.setSensorAcceleration({0.3f, 0, -1});
    EXPECT_EQ(s.acceleration().x, 0.3f);
    s.injectAcceleration({0.4f, 0, -1});
    EXPECT_EQ(s.accelerationSource(), AccelerationSource::INJECTED);
    EXPECT_EQ(s.acceleration().x, 0.4f);
    s.clearInjectedAcceleration();
    // Clearing the injected value uncovers the stored sensor reading, not the emulated one.
    EXPECT_EQ(s.acceleration().x, 0.3f);
}

TEST(InputState, StickDeadZoneAndRescale) {
    InputState s;
    // The first zone is for sticks, the second for triggers. The rest of the range is stretched to
    // start at 0: a stick at -0.6 gives -(0.6 - 0.2) / 0.8 = -0.5, a trigger at 0.55 gives (0.55 -
    // 0.1) / 0.9 = 0.5. Without the stretch a stick would jump from 0 to 0.2 at the zone's edge.
    s.setDeadZones({0.2f, 0.1f});
    struct Case {
        engine::PadAxis axis;
        float raw, expected;
    } cases[] = {
        {engine::PadAxis::LEFT_X, 0.15f, 0.0f}, // resting wobble
        {engine::PadAxis::LEFT_X, -0.6f, -0.5f},       {engine::PadAxis::LEFT_X, 1.0f, 1.0f},
        {engine::PadAxis::RIGHT_TRIGGER, 0.05f, 0.0f}, {engine::PadAxis::RIGHT_TRIGGER, 0.55f, 0.5f},
        {engine::PadAxis::RIGHT_TRIGGER, -0.5f, 0.0f}, // triggers never go negative
    };
    for (const Case& c : cases) {
        s.setPadAxis(c.axis, c.raw);
        EXPECT_NEAR(s.padAxis(c.axis), c.expected, 1e-6f) << "raw " << c.raw;
    }
}

} // namespace

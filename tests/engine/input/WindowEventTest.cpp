/*
 * Hand-built SDL events go into the engine's input through handleEvent, and the tests check what
 * comes out: window events reach one handler as engine kinds, a quit event raises the close
 * request, and mouse events become a pointer position and a scroll amount. The handler and the
 * pointer position answer within the call, while scroll and keys are read after step() has run a
 * frame. The last test switches device input off and shows which events still get through.
 */
#include "support/TestRuntime.h"

#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

using engine::WindowEvent;

namespace {

class WindowEvents : public testing_support::RuntimeTest {
  protected:
    engine::Input& input = engine::Input::current();
};

// The zeroed event leaves the unset fields at 0. The window id 3 is arbitrary but not 0, so the
// handler's check proves that the id is carried over.
SDL_Event windowEvent(Uint8 kind, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = 3;
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

TEST_F(WindowEvents, ReachTheWindowOwnerAndResizeMovesThePointerOrigin) {
    std::vector<WindowEvent::Kind> seen;
    input.setWindowEventHandler([&](const WindowEvent& e) {
        seen.push_back(e.kind);
        if (e.kind == WindowEvent::Kind::RESIZED) {
            EXPECT_EQ(e.width, 800);
            EXPECT_EQ(e.height, 600);
            EXPECT_EQ(e.windowId, 3u);
        }
    });
    input.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    input.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(input.closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.handleEvent(quit);
    EXPECT_TRUE(input.closeRequested());
    EXPECT_THAT(seen, testing::ElementsAre(WindowEvent::Kind::RESIZED, WindowEvent::Kind::FOCUS_LOST,
                                           WindowEvent::Kind::FOCUS_GAINED, WindowEvent::Kind::CLOSE));

    // The pointer's y counts from the bottom of the new size.
    SDL_Event motion{};
    // SDL counts y from the top. With the height of 600 from the resize event above, y 100 becomes
    // 600 - 100 = 500.
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 100;
    input.handleEvent(motion);
    EXPECT_EQ(engine::Input::mousePosition(), glm::vec2(10, 500));
}

TEST_F(WindowEvents, WheelScrollAddsUpWithinAFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // Two events of 1.5 before one step give 3.0. The second step had no wheel event, so the sum
    // must start again at 0.
    input.handleEvent(wheel);
    input.handleEvent(wheel);
    step();
    EXPECT_FLOAT_EQ(input.state().scrollDelta(), 3.0f);
    step();
    EXPECT_FLOAT_EQ(input.state().scrollDelta(), 0.0f);
}

} // namespace

namespace {

TEST_F(WindowEvents, WithoutDeviceInputOnlyWindowEventsPass) {
    int windowEvents = 0;
    input.setWindowEventHandler([&](const WindowEvent&) { ++windowEvents; });
    input.setDeviceInput(false);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The device key is UP and the injected one DOWN, so the two paths can be told apart after the
    // step.
    key.key.keysym.scancode = SDL_SCANCODE_UP;
    input.handleEvent(key);
    input.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    input.state().pressKey(engine::Key::DOWN); // injection still works
    step();
    EXPECT_FALSE(engine::Input::getKey(engine::Key::UP));
    EXPECT_TRUE(engine::Input::getKey(engine::Key::DOWN));
    EXPECT_EQ(windowEvents, 1);
}

} // namespace

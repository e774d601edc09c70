#include "SdlSession.h"
#include "support/TestRuntime.h"

#include "engine/input/Input.h"

#include <cmath>

using engine::Action;
using engine::Input;
using engine::PadButton;

namespace {

// A runtime with its input service reading SDL events, and a virtual SDL game controller.
class Gamepad : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        SKIP_WITHOUT_SDL(sdl);
        ASSERT_TRUE(input.openDevices().ok());
    }
    void TearDown() override {
        if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
        RuntimeTest::TearDown();
    }

    // Plugs a virtual pad in and lets the input service open it; returns its instance id.
    SDL_JoystickID plugPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        padIndex = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(padIndex, 0) << SDL_GetError();
        SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(padIndex);
        step();
        return id;
    }
    void pushControllerEvent(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    testing_support::SdlSession sdl;
    Input& input = Input::current();
    int padIndex = -1;
};

TEST_F(Gamepad, HotPlugOpensTheControllerAndUnplugReleasesItsButtons) {
    SDL_JoystickID id = plugPad();
    EXPECT_EQ(input.state().padCount(), 1);
    EXPECT_TRUE(log.countContaining(engine::LogLevel::INFO, "gamepad 'Test pad' connected") == 1);

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1), 0);
    step(); // SDL turns the virtual button into a controller event at the next pump
    EXPECT_TRUE(input.state().padPressed(PadButton::A));
    EXPECT_TRUE(input.actionPressed(Action::UI_SUBMIT));
    step();
    EXPECT_TRUE(input.actionHeld(Action::UI_SUBMIT));
    EXPECT_FALSE(input.actionPressed(Action::UI_SUBMIT));

    ASSERT_EQ(SDL_JoystickDetachVirtual(padIndex), 0);
    padIndex = -1;
    step();
    EXPECT_EQ(input.state().padCount(), 0);
    EXPECT_FALSE(input.actionHeld(Action::UI_SUBMIT));
    EXPECT_TRUE(input.actionReleased(Action::UI_SUBMIT));
}

TEST_F(Gamepad, InjectedButtonAndTriggerEventsDriveTheActions) {
    SDL_JoystickID id = plugPad();
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = id;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    pushControllerEvent(e);
    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id;
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767 / 2; // half pulled
    pushControllerEvent(e);
    step();
    EXPECT_TRUE(input.actionPressed(Action::PAUSE));
    // Past the trigger's dead zone, rescaled: (0.5 - 0.1) / 0.9.
    EXPECT_NEAR(input.actionAxis(Action::GAS), 0.4f / 0.9f, 1e-3f);
    EXPECT_FALSE(input.actionHeld(Action::GAS)); // held from half-way past the dead zone

    e.caxis.value = 32767;
    pushControllerEvent(e);
    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = -32768;
    pushControllerEvent(e);
    step();
    EXPECT_FLOAT_EQ(input.actionAxis(Action::GAS), 1.0f);
    EXPECT_TRUE(input.actionPressed(Action::GAS));
    EXPECT_FLOAT_EQ(input.actionAxis(Action::STEER_LEFT, Action::STEER_RIGHT), -1.0f);
}

TEST_F(Gamepad, AccelerometerFromControllerSensorEvents) {
    SDL_JoystickID id = plugPad();
    EXPECT_EQ(input.state().accelerationSource(), engine::AccelerationSource::EMULATED);
    // The pad tilted 30 degrees to the right: its right side is down, so SDL (which reads +g up)
    // sees -g/2 along x; the game reads +0.5.
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.which = id;
    e.csensor.sensor = SDL_SENSOR_ACCEL;
    e.csensor.data[0] = -0.5f * SDL_STANDARD_GRAVITY;
    e.csensor.data[1] = std::sqrt(0.75f) * SDL_STANDARD_GRAVITY;
    e.csensor.data[2] = 0;
    pushControllerEvent(e);
    step();
    EXPECT_EQ(input.state().accelerationSource(), engine::AccelerationSource::GAMEPAD);
    EXPECT_NEAR(Input::acceleration().x, 0.5f, 1e-6f);
    EXPECT_NEAR(Input::acceleration().y, -std::sqrt(0.75f), 1e-6f);
}

} // namespace

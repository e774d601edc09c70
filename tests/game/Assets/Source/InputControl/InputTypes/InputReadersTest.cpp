// The input readers: two-channel ramps of the buttons, smoothed tilt steering, and the autopilot.
#include "support/TestRuntime.h"

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAccelerometer.h"
#include "game/Assets/Source/InputControl/InputTypes/InputAllButtons.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

using namespace Assets::Source::InputControl;
using Assets::Source::DataControl::SettingsData::SettingsDataContainer;
using Assets::Source::InputSystem::Components::UIButton;

// Stands in for the device's motion sensor with a reading the test sets by hand. The reader is
// given a pointer to it, so the tests declare the Tilt first and it outlives the reader.
struct Tilt : Base::IAccelerometerSource {
    glm::vec3 reading{0.0f};
    glm::vec3 acceleration() const override { return reading; }
};

class InputReadersTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        // Published before the first step, because the buttons pick up their sensitivity from this
        // container when they start.
        SettingsDataContainer::instance = &settings;
        auto make = [](const char* name) {
            return engine::GameObject::create(name)->addComponent<UIButton>();
        };
        buttons = {make("SteerLeft"), make("SteerRight"), make("Gas"), make("Brake"), make("Horn")};
        step(); // the buttons take the settings' sensitivity (1)
    }
    // Runs `reader` for `frames` frames, as the input master does.
    void run(Base::BaseInput& reader, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step comes first, so the reader works with the button states and frame time of
            // the frame just run.
            step();
            reader.updateInput();
        }
    }
    SettingsDataContainer settings;
    InputTypes::ButtonSet buttons;
};

TEST_F(InputReadersTest, GasFromRestRampsUpInOneSecondAndBackDownInAnother) {
    InputTypes::InputAllButtons reader(buttons);
    buttons.gas->onPointerDown();
    // At sensitivity 1 a frame adds 1/60, so 30 frames reach 0.5 and the next 30 reach full
    // throttle.
    run(reader, 30);
    EXPECT_NEAR(reader.getInput().driveInput, 0.5f, 1e-5f);
    run(reader, 30);
    EXPECT_NEAR(reader.getInput().driveInput, 1.0f, 1e-5f);
    buttons.gas->onPointerUp();
    run(reader, 60);
    EXPECT_NEAR(reader.getInput().driveInput, 0.0f, 1e-5f);
}

TEST_F(InputReadersTest, BothButtonsOfAPairHeldLongEnoughCancelOut) {
    InputTypes::InputAllButtons reader(buttons);
    for (auto* b :
         {buttons.gas.get(), buttons.brake.get(), buttons.steerLeft.get(), buttons.steerRight.get()})
        b->onPointerDown();
    // A second and a half is longer than the one-second ramp, so both channels sit at their ends
    // and the sum is exactly 1 + (-1) = 0. A shorter run would not show that the channels stop at
    // their limits.
    run(reader, 90);
    EXPECT_EQ(reader.getInput().driveInput, 0.0f);
    EXPECT_EQ(reader.getInput().steerInput, 0.0f);
    EXPECT_EQ(reader.inputRightDrive, 1.0f);
    EXPECT_EQ(reader.inputLeftDrive, -1.0f);
}

TEST_F(InputReadersTest, SteeringButtonsRampEachWayAtTheirOwnSensitivity) {
    InputTypes::InputAllButtons reader(buttons);
    buttons.steerLeft->inputSensitivity = 2.0f; // as set before the reader's frame
    buttons.steerLeft->onPointerDown();
    reader.updateInput(); // the frame time of the last frame (1/60)
    EXPECT_NEAR(reader.getInput().steerInput, -2.0f / 60.0f, 1e-6f);
    buttons.steerLeft->onPointerUp();
    buttons.steerRight->onPointerDown();
    // No frame is stepped here, so the calls reuse the same 1/60 s. The right channel is full
    // after 60 of the 120 calls, and the left one has gone from -2/60 back to 0, otherwise the sum
    // would fall short of 1.
    for (int i = 0; i < 120; ++i)
        reader.updateInput();
    EXPECT_EQ(reader.getInput().steerInput, 1.0f);
}

TEST_F(InputReadersTest, TiltSteeringSettlesOnTheReadingTimesTheSensitivityUnclamped) {
    struct Case {
        float x, sensitivity, settled;
    };
    // The second case goes past 1 to show that tilt is not limited like the buttons, and the third
    // checks sign and sensitivity together: -0.4 × 2 = -0.8.
    for (const Case& c : {Case{0.5f, 1, 0.5f}, Case{1.5f, 1, 1.5f}, Case{-0.4f, 2, -0.8f}}) {
        SCOPED_TRACE(c.x);
        settings.buttonsSensitivity = c.sensitivity;
        Tilt tilt;
        tilt.reading.x = c.x;
        InputTypes::InputAccelerometer reader(buttons, &tilt);
        run(reader, 5);
        // Smoothing over 0.05 s: on its way after a few frames, settled after half a second.
        EXPECT_LT(std::fabs(reader.getInput().steerInput), std::fabs(c.settled));
        run(reader, 30);
        EXPECT_NEAR(reader.getInput().steerInput, c.settled, 1e-3f);
        EXPECT_EQ(reader.catchUpDelay, 0.05f);
    }
}

TEST_F(InputReadersTest, WhilePausedTheTiltAndTheRampsHold) {
    Tilt tilt;
    tilt.reading.x = 1.0f;
    InputTypes::InputAccelerometer reader(buttons, &tilt);
    buttons.gas->onPointerDown();
    // Three frames leave the throttle at about 0.05 and the steering still on its way, so a value
    // that ignored the pause would visibly move on.
    run(reader, 3);
    const auto held = reader.getInput();
    // A time scale of zero makes the frame time zero while frames and reader updates still run.
    engine::Time::setTimeScale(0.0f);
    run(reader, 10);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(reader.getInput().steerInput, held.steerInput);
    EXPECT_EQ(reader.getInput().driveInput, held.driveInput);
}

TEST_F(InputReadersTest, WithoutADeviceTiltSteeringIsStraight) {
    // A null source is a permitted input: the reader then gives zero steering.
    InputTypes::InputAccelerometer reader(buttons, nullptr);
    run(reader, 10);
    EXPECT_EQ(reader.getInput().steerInput, 0.0f);
}

TEST_F(InputReadersTest, TheHornCountsWithinTwoHundredthsOfASecondOfTheClick) {
    InputTypes::InputAllButtons reader(buttons);
    buttons.horn->onPointerClick();
    reader.updateInput();
    EXPECT_TRUE(reader.getInput().isUsingHorn);
    // Two frames are 0.033 s, past the 0.02 s window; a single frame of 0.017 s would still be
    // inside it.
    run(reader, 2);
    EXPECT_FALSE(reader.getInput().isUsingHorn);
}

} // namespace

// The tilt module: pitch from the drive input, roll from the sideways movement, and the gear
// change's nose lift, whose end ends the gear change.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Modules/TiltModule.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::InputControl::Base::Controls;
using Assets::Source::Vehicles::Modules::TiltModule;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;

using TiltModuleTest = CarTest;

TEST_F(TiltModuleTest, ThrottlePitchesTheNoseUpBrakingDown) {
    Vehicle* car = buildCar({.raceMaster = false});
    step();
    auto* tilt = static_cast<TiltModule*>(car->tiltModule);
    for (auto [drive, pitch] : {std::pair{-1.0f, 0.4f}, std::pair{1.0f, -0.4f}, std::pair{0.0f, 0.0f}}) {
        tilt->updateModule(Controls(drive, 0, false));
        EXPECT_FLOAT_EQ(tilt->pitchTarget(), pitch);
    }
}

TEST_F(TiltModuleTest, SteeringRollsTheBodyAndTheBodyKeepsTheCarsYaw) {
    Vehicle* car = buildCar();
    announceEdge(6.0f);
    input->next.steerInput = 1.0f;
    step(31);
    auto* tilt = static_cast<TiltModule*>(car->tiltModule);
    EXPECT_NEAR(tilt->rollTarget(), 10.0f * 0.6f / 60.0f, 1e-4f);  // 0.6 units per second sideways
    EXPECT_NEAR(body->eulerAngles().z, tilt->rollTarget(), 1e-3f); // smoothed over one frame time
    EXPECT_NEAR(body->eulerAngles().y, 5.0f, 1e-3f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 5.0f, 1e-3f);
}

TEST_F(TiltModuleTest, RollTargetIsTheSideTiltTimesTheLastFramesMovement) {
    Vehicle* car = buildCar({.raceMaster = false});
    step();
    car->transform()->setPosition({0.05f, 0.075f, 10});
    car->updateHorizontalVelocityDelta();
    auto* tilt = static_cast<TiltModule*>(car->tiltModule);
    tilt->updateModule(Controls());
    EXPECT_FLOAT_EQ(tilt->rollTarget(), 0.5f);
}

TEST_F(TiltModuleTest, AtSixtyFramesPerSecondTheGearChangeEndsInThe42ndFrameAfterTheUpShift) {
    Vehicle* car = buildCar({.speedLimit = 100});
    // Coasting at about 22 on the dashboard: the first gear choice (0 → 2) is the up-shift.
    int upShiftFrame = -1;
    for (int frame = 1; frame < 10 && upShiftFrame < 0; ++frame) {
        step();
        if (car->CurrentRealGear() == 2) upShiftFrame = frame;
    }
    ASSERT_GT(upShiftFrame, 0);
    ASSERT_TRUE(car->IsChangingGear());
    auto* tilt = static_cast<TiltModule*>(car->tiltModule);
    float highest = 0.0f;
    int framesAfter = 0;
    while (car->IsChangingGear() && framesAfter < 100) {
        step();
        ++framesAfter;
        highest = std::max(highest, tilt->_tiltFwAutoInput);
    }
    EXPECT_EQ(framesAfter, 42);
    EXPECT_GE(highest, 0.66f);
    EXPECT_LE(highest, 0.75f);
    EXPECT_EQ(tilt->_tiltFwAutoInput, 0.0f);
    EXPECT_EQ(car->CurrentRealGear(), 2); // no other shift meanwhile
}

TEST_F(TiltModuleTest, DuringTheLiftThePitchTargetIsTheLiftNotTheThrottle) {
    Vehicle* car = buildCar({.raceMaster = false});
    step();
    auto* tilt = static_cast<TiltModule*>(car->tiltModule);
    car->IsChangingGear(true);
    tilt->updateModule(Controls(1.0f, 0, false)); // rises from 0
    tilt->updateModule(Controls(1.0f, 0, false));
    EXPECT_NEAR(tilt->pitchTarget(), 2.0f / 60.0f, 1e-5f); // last frame's lift, positive like braking
    car->IsChangingGear(false);
    tilt->updateModule(Controls(1.0f, 0, false));
    EXPECT_FLOAT_EQ(tilt->pitchTarget(), -0.4f);
    EXPECT_EQ(tilt->_tiltFwAutoInput, 0.0f);
}

} // namespace
} // namespace car_test

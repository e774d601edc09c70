// The built-in driver: full throttle, and the centre of the nearest lane.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/InputControl/InputTypes/InputAutopilot.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::InputControl::InputTypes::InputAutopilot;

using InputAutopilotTest = CarTest;

TEST_F(InputAutopilotTest, LanesAreSpacedAcrossTheRoadAroundItsCentre) {
    InputAutopilot pilot({3.5f, 4, 1.0f});
    EXPECT_FLOAT_EQ(pilot.laneCentre(0), -5.25f);
    EXPECT_FLOAT_EQ(pilot.laneCentre(1), -1.75f);
    EXPECT_FLOAT_EQ(pilot.laneCentre(2), 1.75f);
    EXPECT_FLOAT_EQ(pilot.laneCentre(3), 5.25f);
    EXPECT_EQ(pilot.targetLane(), -1);
    pilot.updateInput(); // no race, no car: throttle, no steering
    EXPECT_EQ(pilot.getInput().driveInput, 1.0f);
    EXPECT_EQ(pilot.getInput().steerInput, 0.0f);
}

TEST_F(InputAutopilotTest, HoldsTheThrottleAndSettlesInTheNearestLane) {
    gameData.translateSpeed = 4.0f; // the content's sideways speed
    struct Case {
        float startX, laneX;
    };
    for (const Case& c : {Case{0.0f, 1.75f}, Case{-4.0f, -5.25f}, Case{-1.0f, -1.75f}}) {
        SCOPED_TRACE(c.startX);
        auto* car = buildCar({.autopilot = true});
        announceEdge(6.0f);
        car->transform()->setPosition({c.startX, 0.075f, 10});
        step(120);
        EXPECT_NEAR(car->transform()->position().x, c.laneX, 0.01f);
        EXPECT_GT(car->RawDrivingSpeed(), 20.0f); // two seconds of full throttle, gear changes included
        EXPECT_TRUE(car->IsGivingGas());
        for (auto* root : {car->gameObject(), race->gameObject(), InputMaster::instance->gameObject()})
            engine::destroyImmediate(root);
    }
}

} // namespace
} // namespace car_test

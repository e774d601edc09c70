// The motion module and the wheels: every wheel spins with the road speed, the front ones turn.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Components/WheelObject.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Components::AXLE;
using Assets::Source::Vehicles::Components::WheelObject;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;

using MotionModuleTest = CarTest;

TEST_F(MotionModuleTest, EveryWheelSpinsFrontWheelsAlsoTurnAndRightWheelsStayTurnedOver) {
    Vehicle* car = buildCar();
    step();
    gameData.tilesMoveSpeed = 10.0f;
    input->next = {0.0f, 0.5f, false};
    step(); // the input master's steering is what the wheels turn with
    const auto& axles = car->carWheels.axles;
    ASSERT_EQ(axles.size(), 2u);
    ASSERT_EQ(axles[0].axleType, AXLE::FRONT);
    for (const auto& axle : axles) {
        for (const auto& wheel : {axle.leftWheel, axle.rightWheel}) {
            SCOPED_TRACE(wheel->gameObject()->name());
            // 1500 degrees per second at raw speed 10: a 25 degree step per frame at 60 fps.
            EXPECT_NEAR(std::fabs(wheel->wheelRotation.x), 10.0f * 150.0f / 60.0f, 1e-3f);
            EXPECT_EQ(wheel->wheelRotation.x > 0, wheel->inverseSpinDirection);
            const glm::vec3 anchor = wheel->rootTransform->eulerAngles();
            const bool front = axle.axleType == AXLE::FRONT;
            EXPECT_NEAR(std::remainder(anchor.y, 360.0f), front ? 10.0f : 0.0f,
                        1e-3f); // 20° × 0.5, world yaw
            EXPECT_NEAR(std::remainder(anchor.z, 360.0f), wheel->inverseSpinDirection ? 0.0f : 180.0f, 1e-3f);
        }
    }
}

TEST_F(MotionModuleTest, TheWheelTurnIsAWorldYawNotRelativeToTheCar) {
    Vehicle* car = buildCar();
    announceEdge(6.0f);
    input->next.steerInput = 1.0f;
    step(5);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 5.0f, 1e-3f);
    EXPECT_NEAR(car->carWheels.axles[0].leftWheel->rootTransform->eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(MotionModuleTest, AWheelWithoutAnchorIsReportedAndDoesNotTurn) {
    engine::GameObject* g = engine::GameObject::create("Wheel");
    auto* wheel = g->addComponent<WheelObject>();
    step();
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Root transform is null"), 1u);
    wheel->turnWheel(20.0f);
    wheel->spinWheel(10.0f);
    EXPECT_NEAR(g->transform()->eulerAngles().x, 360.0f - 25.0f, 1e-2f);
}

} // namespace
} // namespace car_test

// The handling module: sideways speed from the handling rating and the car's steering yaw.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Modules/HandlingModule.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Modules::HandlingModule;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;

using HandlingModuleTest = CarTest;

TEST_F(HandlingModuleTest, FullSteeringMovesTheCarByTheHandlingFactorTimesTheTranslateSpeed) {
    struct Case {
        uint16_t handling;
        float steer;
        float unitsPerSecond;
    };
    const std::vector<Case> cases{{50, 1.0f, 0.6f}, {50, -0.5f, -0.3f}, {100, 1.0f, 0.8f}, {0, 1.0f, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handling);
        Vehicle* car = buildCar({.handling = c.handling});
        announceEdge(6.0f);
        step();
        EXPECT_EQ(car->CurrentHandlingVal(), c.handling);
        const float x = car->transform()->position().x;
        input->next.steerInput = c.steer;
        step(60);
        EXPECT_NEAR(car->transform()->position().x - x, c.unitsPerSecond, 1e-4f);
        EXPECT_FLOAT_EQ(car->SteerValue(), c.steer);
        // The yaw is set, not added: it holds at the steering times 5 degrees.
        EXPECT_NEAR(std::remainder(car->transform()->eulerAngles().y, 360.0f), 5.0f * c.steer, 1e-3f);
        for (auto* root : {car->gameObject(), race->gameObject(), InputMaster::instance->gameObject()})
            engine::destroyImmediate(root);
    }
}

} // namespace
} // namespace car_test

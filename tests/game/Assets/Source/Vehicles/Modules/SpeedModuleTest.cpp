// The speed module: throttle by the gear's ratio, brake, coasting, and the clamp before coasting.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Modules/SpeedModule.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::InputControl::Base::Controls;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;

// The speed module on its own: the car is built without a race, so only the test runs the module,
// one call per frame time of the fixture.
class SpeedModuleTest : public CarTest {
  protected:
    Vehicle* startCar(const CarOptions& options) {
        CarOptions o = options;
        o.raceMaster = false;
        Vehicle* c = buildCar(o);
        step();
        return c;
    }
    void drive(Vehicle* c, float driveInput, int frames) {
        for (int i = 0; i < frames; ++i)
            c->speedModule->updateModule(Controls(driveInput, 0, false));
    }
};

TEST_F(SpeedModuleTest, SetUpMapsTheRatingsAndStartsAtTheMinimum) {
    struct Case {
        uint16_t limit, braking;
        float speedFactor, brakingFactor;
    };
    for (const Case& c : {Case{100, 50, 20.0f, 1.0f}, Case{50, 0, 15.0f, 0.5f}, Case{60, 100, 16.0f, 1.5f}}) {
        SCOPED_TRACE(c.limit);
        gameData.tilesMoveSpeed = 77.0f;
        Vehicle* car = startCar({.speedLimit = c.limit, .braking = c.braking});
        auto* speed = car->speedModuleDirect;
        EXPECT_EQ(car->MaximalRawCarSpeed(), c.limit); // the limit, not the current rating
        EXPECT_FLOAT_EQ(speed->speedUpgradeFactor(), c.speedFactor);
        EXPECT_FLOAT_EQ(speed->brakingUpgradeFactor(), c.brakingFactor);
        EXPECT_EQ(car->CurrentBrakingVal(), c.braking);
        EXPECT_EQ(car->RawDrivingSpeed(), 10.0f);
        engine::destroyImmediate(car->gameObject());
    }
}

// A speed upgrade makes the car accelerate harder: the factor is mapped from the limit plus the
// points the rating was raised above its default. A car at its default accelerates as before, and
// the top speed stays the limit.
TEST_F(SpeedModuleTest, TheAccelerationFollowsTheSpeedUpgradesAndTheTopSpeedStaysTheLimit) {
    struct Case {
        uint16_t speedDefault, speed, limit;
        float speedFactor;
    };
    const Case cases[] = {
        {30, 30, 60, 16.0f}, // the default car, never upgraded: as the limit alone made it
        {30, 35, 60, 16.5f}, // one upgrade of 5 points
        {30, 60, 60, 19.0f}, // every upgrade
        {62, 100, 100, 23.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " of " << c.speedDefault << ".." << c.limit);
        Vehicle* car = startCar({.speedLimit = c.limit, .speedDefault = c.speedDefault, .speed = c.speed});
        EXPECT_FLOAT_EQ(car->speedModuleDirect->speedUpgradeFactor(), c.speedFactor);
        EXPECT_EQ(car->MaximalRawCarSpeed(), c.limit);
        // One second of full throttle in raw gear 1 (ratio 1.5) gains 1.5 x the factor.
        car->CurrentRawGear(1);
        drive(car, 1.0f, 60);
        EXPECT_NEAR(car->RawDrivingSpeed(), std::min(10.0f + 1.5f * c.speedFactor, float(c.limit)), 1e-3f);
        engine::destroyImmediate(car->gameObject());
    }
}

TEST_F(SpeedModuleTest, FullThrottleGrowsByTwentyTimesTheRatioPerSecondUpToTheTop) {
    Vehicle* car = startCar({.speedLimit = 100});
    car->CurrentRawGear(1); // ratio 1.5
    drive(car, 1.0f, 60);
    EXPECT_NEAR(car->RawDrivingSpeed(), 10.0f + 20.0f * 1.5f, 1e-3f);
    EXPECT_TRUE(car->IsGivingGas());
    drive(car, 1.0f, 180);
    EXPECT_EQ(car->RawDrivingSpeed(), 100.0f); // clamped, and no coasting while giving gas
}

TEST_F(SpeedModuleTest, FullBrakeLosesItsRatingPlusTheCoastingAndStopsAtTheMinimum) {
    Vehicle* car = startCar({.braking = 50});
    car->RawDrivingSpeed(40.0f);
    drive(car, -1.0f, 60);
    EXPECT_NEAR(car->RawDrivingSpeed(), 40.0f - 1.0f - 0.1f, 1e-3f);
    EXPECT_TRUE(car->IsBraking());
    drive(car, -1.0f, 60 * 60);
    // The clamp puts it back to 10 and the frame's coasting takes it just below.
    EXPECT_NEAR(car->RawDrivingSpeed(), 10.0f - 0.1f / 60.0f, 1e-5f);
}

TEST_F(SpeedModuleTest, CoastingLosesTheDropIntensityPerSecond) {
    Vehicle* car = startCar({});
    car->RawDrivingSpeed(30.0f);
    drive(car, 0.0f, 120);
    EXPECT_NEAR(car->RawDrivingSpeed(), 30.0f - 0.2f, 1e-4f);
    EXPECT_FALSE(car->IsBraking());
    EXPECT_FALSE(car->IsGivingGas());
}

TEST_F(SpeedModuleTest, DuringAGearChangeThrottleHoldsTheSpeedAndBrakingOnlyCoasts) {
    Vehicle* car = startCar({});
    car->CurrentRawGear(1);
    car->RawDrivingSpeed(30.0f);
    car->IsChangingGear(true);
    drive(car, 1.0f, 30);
    EXPECT_EQ(car->RawDrivingSpeed(), 30.0f);
    drive(car, -1.0f, 60);
    EXPECT_NEAR(car->RawDrivingSpeed(), 30.0f - 0.1f, 1e-4f);
}

TEST_F(SpeedModuleTest, TheRealSpeedIsTheRawSpeedTimesTheMultiplier) {
    Vehicle* car = startCar({});
    car->RawDrivingSpeed(50.0f);
    EXPECT_FLOAT_EQ(car->speedModuleDirect->getRealDrivingSpeed(), 110.0f);
    gameData.rawToRealSpeedMultiplier = 3.0f; // read at each call
    EXPECT_FLOAT_EQ(car->RealDrivingSpeed(), 150.0f);
}

TEST_F(SpeedModuleTest, GasAndBrakeTogetherCancelOut) {
    Vehicle* car = buildCar();
    input->next.driveInput = 0.0f; // what the ramps give once both buttons are held long enough
    step(5);
    EXPECT_FALSE(car->IsBraking());
    EXPECT_FALSE(car->IsGivingGas());
}

} // namespace
} // namespace car_test

// The gearbox: its band table, the gear chosen from the dashboard, and the gear change.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::InputControl::Base::Controls;
using Assets::Source::Vehicles::Modules::GearboxModule;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;
using testing::ElementsAre;
using testing::FloatNear;

class GearboxModuleTest : public CarTest {
  protected:
    Vehicle* startCar() {
        Vehicle* c = buildCar({.speedLimit = 100, .raceMaster = false});
        step();
        return c;
    }
    // The gear choice of one frame with the dashboard at `speed`.
    void shownSpeed(Vehicle* c, uint16_t speed) {
        c->carDashboard.actualRealSpeed = speed;
        c->gearboxModule->updateModule(Controls());
    }
};

TEST_F(GearboxModuleTest, TheBandsWidenGearByGearUpToTheTopRealSpeed) {
    Vehicle* car = startCar();
    EXPECT_THAT(car->gearboxModuleDirect->_changeGearRawSpeedValues,
                ElementsAre(FloatNear(6.667f, 1e-3f), FloatNear(13.333f, 1e-3f), FloatNear(20.0f, 1e-3f),
                            FloatNear(26.667f, 1e-3f), FloatNear(33.333f, 1e-3f)));
    EXPECT_THAT(car->gearboxModuleDirect->ChangeGearRealSpeedValues(),
                ElementsAre(FloatNear(14.667f, 1e-3f), FloatNear(44.0f, 1e-3f), FloatNear(88.0f, 1e-3f),
                            FloatNear(146.667f, 1e-3f), FloatNear(220.0f, 1e-3f)));
    EXPECT_EQ(&car->GearRatios(), &gameData.gearsRatios); // shared with the configuration
    EXPECT_FALSE(car->IsChangingGear());
}

TEST_F(GearboxModuleTest, TheGearFollowsTheDashboardBandByBand) {
    Vehicle* car = startCar();
    struct Case {
        uint16_t speed;
        int shown, raw; // expected after the frame
    };
    // Band 0 is never picked, a speed on a boundary or at the top keeps the last gears.
    const std::vector<Case> cases{{10, 0, 0}, {30, 2, 1},  {44, 2, 1},  {50, 3, 2},  {100, 4, 3},
                                  {88, 4, 3}, {150, 5, 4}, {220, 5, 4}, {240, 5, 4}, {20, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        shownSpeed(car, c.speed);
        EXPECT_EQ(car->CurrentRealGear(), c.shown);
        EXPECT_EQ(car->CurrentRawGear(), c.raw);
    }
}

TEST_F(GearboxModuleTest, AnUpShiftStartsTheGearChangeADownShiftDoesNot) {
    Vehicle* car = startCar();
    shownSpeed(car, 30); // 0 → 2 counts as an up-shift
    EXPECT_TRUE(car->IsChangingGear());
    car->IsChangingGear(false);
    shownSpeed(car, 20);
    EXPECT_FALSE(car->IsChangingGear());
    shownSpeed(car, 50);
    EXPECT_TRUE(car->IsChangingGear());
}

TEST_F(GearboxModuleTest, WithOneRatioNoGearIsEverChosenAndThatRatioDrives) {
    gameData.gearsRatios = {1.25f};
    Vehicle* car = buildCar({.speedLimit = 100});
    input->next.driveInput = 1.0f;
    step(120);
    EXPECT_EQ(car->CurrentRealGear(), 0);
    EXPECT_EQ(car->CurrentRawGear(), 0);
    EXPECT_GT(car->RawDrivingSpeed(), 10.0f + 20.0f * 1.25f * 1.5f); // about two seconds of ratio 1.25
}

TEST_F(GearboxModuleTest, TheBandSumIsTakenInEightBits) {
    EXPECT_FLOAT_EQ(GearboxModule::getGearFraction(100, 5), 100.0f / 15.0f);
    EXPECT_FLOAT_EQ(GearboxModule::getGearFraction(253, 22), 1.0f); // 1 + … + 22 = 253, still exact
    EXPECT_FLOAT_EQ(GearboxModule::getGearFraction(100, 23), 100.0f / 20.0f); // 276 wraps to 20
    EXPECT_EQ(GearboxModule::getGearFraction(100, 0), 0.0f);
}

} // namespace
} // namespace car_test

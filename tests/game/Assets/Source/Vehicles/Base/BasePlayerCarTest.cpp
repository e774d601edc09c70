// The player car: start-up, stop lights, road edges, gears, dashboard and the crash slide.
#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"

#include "game/Assets/Source/TileControl/Base/BaseTile.h"
#include "game/Assets/Source/Vehicles/Modules/GearboxModule.h"
#include "game/Assets/Source/Vehicles/Modules/SpeedModule.h"
#include "game/Assets/Source/Vehicles/Modules/TiltModule.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

namespace car_test {
namespace {

using Assets::Source::Vehicles::Base::BasePlayerCar;
using Assets::Source::Vehicles::PlayerVehicle::Vehicle;
using engine::LogLevel;

using BasePlayerCarTest = CarTest;

TEST_F(BasePlayerCarTest, StartUpAnnouncesTheCarBuildsTheModulesInOrderAndSetsUpItsBody) {
    Vehicle* car = buildCar();
    // buildCar only wires the scene. The car announces itself and creates its modules in this
    // first frame, so every expectation below depends on it.
    step();
    EXPECT_EQ(race->playerCarReference.get(), car);
    ASSERT_EQ(car->modules.size(), 5u);
    // Comparing whole vectors of pointers pins both the membership and the order of the modules,
    // so a change in the order they are created fails here even when all five are present.
    const std::vector<Assets::Source::Vehicles::Base::IModule*> order{
        car->tiltModule, car->motionModule, car->speedModule, car->handlingModule, car->gearboxModule};
    EXPECT_EQ(car->modules, order);
    // The direct field and the module field have different static types, so both are reduced to a
    // raw address to show that they name the same object rather than two separate modules.
    EXPECT_EQ(static_cast<void*>(car->speedModuleDirect), static_cast<void*>(car->speedModule));
    EXPECT_EQ(static_cast<void*>(car->gearboxModuleDirect), static_cast<void*>(car->gearboxModule));
    EXPECT_TRUE(car->gameObject()->compareTag("PlayerVehicleTag"));
    EXPECT_EQ(car->gameObject()->layer(), 10);
    EXPECT_TRUE(car->IsControllable());
    const auto* rigidBody = car->getComponent<engine::RigidBody>();
    EXPECT_EQ(rigidBody->mass, 1000.0f);
    EXPECT_FALSE(rigidBody->useGravity);
    // With the height and all rotation frozen, physics can push the body only along x and z.
    // Turning and tilting have to come from the code that writes the transforms.
    EXPECT_EQ(rigidBody->constraints, engine::RigidbodyConstraints::FREEZE_POSITION_Y |
                                          engine::RigidbodyConstraints::FREEZE_ROTATION);
    EXPECT_EQ(car->carLights->carStopLights.get(), stopLights);
    EXPECT_EQ(car->MaximalRawCarSpeed(), 100);
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
    EXPECT_FALSE(log.countContaining(LogLevel::WARNING, ""));
}

// All cases run within one fixture set-up, so the loop builds a complete scene, runs it and
// removes it again for each row. The lists are compared whole, which catches a missing report, an
// additional one and a repeated one over the 30 frames.
TEST_F(BasePlayerCarTest, MissingPartsAreReportedAndTheCarStillRuns) {
    struct Case {
        CarOptions options;
        std::vector<std::string> errors;
    };
    // The last row also fixes the order of the reports: lights, then axles, then body, whatever
    // the order in which the options are written.
    const std::vector<Case> cases{
        {{.lights = false}, {"Car lights are null"}},
        {{.body = false}, {"Vehicle Body Transform is null"}},
        {{.wheels = false}, {"Axles list is null"}},
        {{.body = false, .lights = false, .wheels = false},
         {"Car lights are null", "Axles list is null", "Vehicle Body Transform is null"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Without this, the errors of the previous case would be counted again in this one.
        log.clear();
        Vehicle* car = buildCar(cases[i].options);
        // This has to follow buildCar, because each build installs a new ScriptedInput and
        // repoints input at it. Anything written earlier would go to the reader of the previous
        // case, or through a null pointer in the first.
        input->next = {1.0f, 1.0f, false};
        step(30);
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::ERROR) errors.push_back(line.message);
        EXPECT_EQ(errors, cases[i].errors);
        EXPECT_GT(car->RawDrivingSpeed(), gameData.minimalRawSpeed); // the frame went on
        // The car, the race master and the input master go before the next buildCar creates new
        // ones, so that a case never runs with two of them in the scene.
        engine::destroyImmediate(car->gameObject());
        engine::destroyImmediate(race->gameObject());
        engine::destroyImmediate(InputMaster::instance->gameObject());
    }
}

TEST_F(BasePlayerCarTest, AnAxleWithAMissingWheelIsReported) {
    Vehicle* car = buildCar();
    // Index 1 is the rear axle in the list buildCar makes. The wheel is cleared after the build
    // but before the first frame, in time for the check at start-up, and one missing wheel out of
    // four is enough for exactly one report.
    car->carWheels.axles[1].rightWheel = nullptr;
    step();
    EXPECT_EQ(log.count(LogLevel::ERROR, "Some wheels in axles are null"), 1u);
}

TEST_F(BasePlayerCarTest, WithoutARaceMasterTheAnnouncementFindsNoListener) {
    buildCar({.raceMaster = false});
    step();
    EXPECT_TRUE(log.has(LogLevel::WARNING, "No listeners found for event 'onPlayerRef'"));
}

TEST_F(BasePlayerCarTest, StopLightsShineExactlyWhileBraking) {
    Vehicle* car = buildCar();
    step();
    // buildCar creates the lights inactive, so this shows that a first frame without braking does
    // not switch them on.
    EXPECT_FALSE(stopLights->activeSelf());
    input->next.driveInput = -1.0f;
    step(2); // the braking flag of one frame switches the lights in the next
    EXPECT_TRUE(car->IsBraking());
    EXPECT_TRUE(stopLights->activeSelf());
    input->next.driveInput = 0.5f;
    step(2);
    EXPECT_FALSE(stopLights->activeSelf());
}

// The setter writes gameData.tilesMoveSpeed and the getter reads it back, so the car keeps no
// separate copy that could drift from the road. No frame runs between writing and reading, so no
// module can change the value. The real speed is the raw one times the multiplier: 12.5 × 2.2 =
// 27.5.
TEST_F(BasePlayerCarTest, RawSpeedIsTheRoadSpeedBothWays) {
    Vehicle* car = buildCar();
    step();
    car->RawDrivingSpeed(33.0f);
    EXPECT_EQ(gameData.tilesMoveSpeed, 33.0f);
    gameData.tilesMoveSpeed = 12.5f;
    EXPECT_EQ(car->RawDrivingSpeed(), 12.5f);
    EXPECT_FLOAT_EQ(car->RealDrivingSpeed(), 12.5f * 2.2f);
}

TEST_F(BasePlayerCarTest, CoastingAtTheMinimumShows21OnTheDashboard) {
    Vehicle* car = buildCar();
    step(10);
    // Clamped to 10, then the coasting loss of the frame: 9.998 × 2.2 truncates to 21, not 22.
    EXPECT_LT(car->RawDrivingSpeed(), gameData.minimalRawSpeed);
    EXPECT_EQ(car->carDashboard.actualRealSpeed, 21);
}

// No tile announces an edge here, and the car then behaves as if the road had a half width of
// zero: 20 frames of full steering leave x at exactly 0 and count as touching the edge.
TEST_F(BasePlayerCarTest, WithoutAnEdgePointTheCarIsHeldAtTheCentre) {
    Vehicle* car = buildCar();
    input->next.steerInput = 1.0f;
    step(20);
    EXPECT_EQ(car->transform()->position().x, 0.0f);
    EXPECT_TRUE(car->WasBumperHit());
}

TEST_F(BasePlayerCarTest, TheRoadEdgeHoldsTheCarInsideItsHalfWidth) {
    struct Case {
        float startX;
        float expectedX;
        bool bumper;
    };
    // With a half width of 6, a car at 2 is left alone. One at exactly 6 is not moved but already
    // counts as a hit, so the comparison includes the limit. 7.5 is pulled back to 6 and -9 to -6,
    // keeping the side the car was on.
    const std::vector<Case> cases{
        {2.0f, 2.0f, false},  {6.0f, 6.0f, true},   {7.5f, 6.0f, true},
        {-6.0f, -6.0f, true}, {-9.0f, -6.0f, true},
    };
    Vehicle* car = buildCar();
    step();
    announceEdge(-6.0f); // the side of the point does not matter: its distance from the centre does
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        // Only x varies. The height and z repeat the position buildCar gives the car, and the
        // limit is applied by the frame that follows.
        car->transform()->setPosition({c.startX, 0.075f, 10});
        step();
        EXPECT_FLOAT_EQ(car->transform()->position().x, c.expectedX);
        EXPECT_EQ(car->WasBumperHit(), c.bumper);
    }
}

TEST_F(BasePlayerCarTest, SteeringIntoTheEdgeKeepsTheCarStraight) {
    Vehicle* car = buildCar();
    step();
    announceEdge(3.0f);
    input->next.steerInput = 1.0f;
    // At 60 frames a second, 330 frames are 5.5 s, so the car spends about half a second pressed
    // against the edge before it is checked.
    step(330); // 0.6 units per second reaches the edge at 3 in 5 s
    EXPECT_FLOAT_EQ(car->transform()->position().x, 3.0f);
    ASSERT_TRUE(car->WasBumperHit());
    step();
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity and the angle measures any turn at
    // all.
    EXPECT_NEAR(engine::math::angleBetween(car->transform()->rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f);
    // Steering is still held at 1 while the car is put back in the centre. The hit flag clears and
    // the heading returns to 5 degrees, which shows that the edge, not a lack of input, had kept
    // the car straight.
    car->transform()->setPosition({0, 0.075f, 10});
    step(2);
    EXPECT_FALSE(car->WasBumperHit());
    EXPECT_NEAR(car->transform()->eulerAngles().y, 5.0f, 1e-3f);
}

TEST_F(BasePlayerCarTest, OnlyAHigherShownGearStartsAGearChange) {
    Vehicle* car = buildCar({.raceMaster = false}); // no frames of the race: the gears stay as set
    step();
    struct Case {
        uint8_t from, to;
        bool starts;
    };
    for (const Case& c : {Case{2, 3, true}, Case{3, 2, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(int(c.from) * 10 + c.to);
        car->CurrentRealGear(c.from);
        // Setting the starting gear can itself begin a change when it is higher than the gear
        // before it, so the flag is cleared to leave only the effect of the second call.
        car->IsChangingGear(false);
        car->CurrentRealGear(c.to);
        EXPECT_EQ(car->IsChangingGear(), c.starts);
        // The new gear is stored in every case, including those that start no change.
        EXPECT_EQ(car->CurrentRealGear(), c.to);
    }
}

TEST_F(BasePlayerCarTest, ACrashSlidesTheCarBackwardsEvenAfterTheRaceIsOver) {
    Vehicle* car = buildCar();
    // The crash has to find a camera riding on the car in order to let go of it, so one with the
    // tag is attached here, raised by 1.2.
    engine::GameObject* camera = engine::GameObject::create("MainCamera");
    camera->setTag("MainCamera");
    camera->transform()->setParent(car->transform(), false);
    camera->transform()->setLocalPosition({0, 1.2f, 0});
    input->next = {1.0f, 1.0f, false};
    step(30);
    // Taken before the crash for the comparison after the slide. The input set above stays in
    // force throughout, so an unchanged speed also shows that the driver no longer has any effect.
    const float speed = car->RawDrivingSpeed();

    car->initializeHitAccident(7.0f);
    EXPECT_FALSE(car->IsControllable());
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    // Read after the camera has been detached. If it were still following, the 10 units of the
    // slide would show up in its position.
    const glm::vec3 cameraAt = camera->transform()->position();
    const float z = car->transform()->position().z;
    step(60);
    EXPECT_NEAR(car->transform()->position().z, z - 10.0f, 1e-3f); // 3 + 7 units per second
    EXPECT_NEAR(engine::math::angleBetween(car->transform()->rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(car->RawDrivingSpeed(), speed); // modules stopped, the road keeps its last speed
    EXPECT_EQ(camera->transform()->position(), cameraAt);

    race->SetGameOver();
    car->initializeHitAccident(1.0f); // only the move-back speed changes
    const float z2 = car->transform()->position().z;
    // Half a second at 3 + 1 = 4 units per second gives the 2 units expected below, so the slide
    // goes on after the race has ended and uses the newer speed.
    step(30);
    EXPECT_NEAR(car->transform()->position().z, z2 - 2.0f, 1e-3f);
}

TEST_F(BasePlayerCarTest, DisablingAndEnablingLeavesOneHandlerPerEvent) {
    Vehicle* car = buildCar();
    step();
    using Assets::Source::TileControl::Base::BaseTile;
    // The event is shared by all tiles and may have other listeners, so the counts are compared
    // with this one instead of a fixed number. Disabling must remove exactly one handler, and
    // enabling must add it once: a double subscription would give before + 1.
    const std::size_t before = BaseTile::onTileEdgeRef.listenerCount();
    car->setEnabled(false);
    EXPECT_EQ(BaseTile::onTileEdgeRef.listenerCount(), before - 1);
    car->setEnabled(true);
    EXPECT_EQ(BaseTile::onTileEdgeRef.listenerCount(), before);
}

} // namespace
} // namespace car_test

namespace car_test {
namespace {

// No frame is needed here: outside a Runtime::Batch the component wakes inside addComponent,
// before anyone could assign its lights. buildCar avoids this message by assigning them while its
// batch is still open.
TEST_F(BasePlayerCarTest, ALightSetWithoutStopLightsSaysSoWhenItIsMade) {
    engine::GameObject::create("Car")->addComponent<Assets::Source::Vehicles::Components::CarLights>();
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Stop lights are null"), 1u);
}

} // namespace
} // namespace car_test

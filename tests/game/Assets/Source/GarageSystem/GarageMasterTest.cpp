// The garage master: the showroom it builds, the selection and its wrap-around, the composition
// it writes for the race, and how purchases and upgrades reach its published fields.
#include "game/Assets/Source/GarageSystem/GarageTest.h"

#include "content/DataScene.h"

#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace garage_test {
namespace {

using Assets::Source::GarageSystem::GarageMaster;
using Assets::Source::GarageSystem::Components::GarageCar;
using Assets::Source::GarageSystem::Components::GarageWheel;

using GarageMasterTest = GarageTest;

// Car i of the showroom must belong to catalogue slot i, and entry k at each of the four corners
// to wheel pack k, because the selection indexes address the showroom and the catalogue alike.
// Nothing has been selected yet, so car 0 and pack 0 are the ones expected to be active.
TEST_F(GarageMasterTest, TheShowroomHoldsEveryCarWithEveryWheelPackAndDrawsOnlyTheShownOnes) {
    GarageMaster* master = startGarage();
    const auto& cars = containers().cars;
    ASSERT_EQ(master->garageCars.size(), cars.carsDataSlots.size());
    const std::size_t packs = cars.wheelsDataSlots.size();
    EXPECT_EQ(master->carsParent->transform()->parent(), master->gameObject()->transform());
    for (std::size_t i = 0; i < master->garageCars.size(); ++i) {
        SCOPED_TRACE(i);
        GarageCar* car = master->garageCars[i].get();
        ASSERT_NE(car, nullptr);
        // Named like the template: the composition and the race rely on it.
        EXPECT_EQ(car->gameObject()->name(), cars.carsDataSlots[i].carObject.garageCarPrefab->name());
        EXPECT_EQ(car->transform()->parent(), master->carsParent->transform());
        EXPECT_EQ(car->gameObject()->activeSelf(), i == 0);
        for (const auto* corner : {&car->wheelsFL, &car->wheelsFR, &car->wheelsRL, &car->wheelsRR}) {
            ASSERT_EQ(corner->size(), packs);
            for (std::size_t k = 0; k < packs; ++k) {
                const engine::GameObject* wheel = (*corner)[k].get();
                EXPECT_EQ(wheel->name(), cars.wheelsDataSlots[k].wheelObject.garageWheelPrefab->name());
                EXPECT_NE(wheel->getComponent<GarageWheel>(), nullptr);
                EXPECT_EQ(wheel->activeSelf(), k == 0);
            }
        }
        // A hidden car's renderers have left the draw list; the shown car's are in it.
        for (auto* r : car->gameObject()->getComponentsInChildren<engine::render::MeshRenderer>(true)) {
            // Meshes switched off by their own object or by their direct parent are left out. For
            // the rest, the renderer's state has to follow the car: car 0's may be live, those of
            // the other cars may not.
            if (r->gameObject()->activeSelf() &&
                r->gameObject()->transform()->parent()->gameObject()->activeSelf()) {
                EXPECT_EQ(r->isActiveAndEnabled(), i == 0 && r->gameObject()->activeInHierarchy());
            }
        }
    }
    // The race's behaviour stays out of the showroom: only the look was copied.
    const engine::GameObject* shown = master->garageCars[0]->gameObject();
    EXPECT_EQ(shown->getComponentInChildren<engine::AudioSource>(true), nullptr);
    EXPECT_EQ(shown->getComponentInChildren<engine::BoxCollider>(true), nullptr);
    EXPECT_EQ(shown->getComponentInChildren<engine::render::LineRenderer>(true), nullptr);
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

// Unlike the garage's selections, which go back to 0, an index past the end stops at the last pack
// here. Car 2 is hidden while car 0 is selected, so the checks read each wheel's own active flag,
// which doesn't depend on the car being shown.
TEST_F(GarageMasterTest, VisibleWheelsShowsOnePackAndClampsToTheLast) {
    GarageMaster* master = startGarage();
    GarageCar* car = master->garageCars[2].get();
    const std::size_t packs = car->wheelsFL.size();
    // The cases are written for five packs, so the test stops here if the catalogue holds another
    // number.
    ASSERT_EQ(packs, 5u);
    struct Case {
        uint8_t index;
        std::size_t shown;
    };
    // With five packs the last valid index is 4: 0, 3 and 4 are shown as asked, while 9 and 255,
    // the largest value of the 8-bit index, both end at 4.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 4}, Case{9, 4}, Case{255, 4}}) {
        SCOPED_TRACE(int(c.index));
        car->visibleWheels(c.index);
        for (const auto* corner : {&car->wheelsFL, &car->wheelsFR, &car->wheelsRL, &car->wheelsRR})
            for (std::size_t k = 0; k < packs; ++k)
                EXPECT_EQ((*corner)[k]->activeSelf(), k == c.shown) << k;
    }
}

// The car handler takes a signed step, the wheel and paint handlers take an index. An index out of
// range may stand in the car field until the next frame, which brings it back to 0.
TEST_F(GarageMasterTest, SelectionsWrapAroundToTheFirst) {
    GarageMaster* master = startGarage();
    const auto cars = static_cast<int32_t>(master->garageCars.size());
    struct Case {
        const char* what;
        int32_t stepFromStart; // a car switch from car 0
        uint8_t wheels;
        uint8_t paint;
        uint8_t car, shownWheels, shownPaint;
    };
    // Pack 4 and paint 7 are valid and must survive in the row where the car alone wraps. In the
    // last row pack 9 and paint 200 both become 0, not the last entry.
    const Case cases[] = {
        {"a stored selection past the last car", 9, 0, 0, 0, 0, 0},
        {"the last car", cars - 1, 0, 0, uint8_t(cars - 1), 0, 0},
        {"one past the last car", cars, 4, 7, 0, 4, 7},
        {"a step below car 0 is 255 in 8 bits", -1, 0, 0, 0, 0, 0},
        {"a wheel pack and paint past the last", 0, 9, 200, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before left its own car selected, and the step counts from the current car, so
        // each row starts again from car 0.
        master->carSelectionIndex = 0;
        master->updateCarSelectionIndex(c.stepFromStart);
        // This has to be read before the frame runs: 0 - 1 is kept as 255 in the 8-bit field, and
        // only afterwards is it found to be past the last car and turned into 0.
        if (c.stepFromStart == -1) {
            EXPECT_EQ(master->carSelectionIndex, 255);
        }
        master->updateWheelsSelectionIndex(c.wheels);
        master->updatePaintSelectionIndex(c.paint);
        step();
        EXPECT_EQ(master->carSelectionIndex, c.car);
        EXPECT_EQ(master->wheelsSelectionIndex, c.shownWheels);
        EXPECT_EQ(master->paintSelectionIndex, c.shownPaint);
        for (std::size_t i = 0; i < master->garageCars.size(); ++i)
            EXPECT_EQ(master->garageCars[i]->gameObject()->activeSelf(), i == c.car) << i;
    }
}

// Locked items are written to the composition as well: car 2 and pack 3 are not owned, yet their
// names and the car's ratings appear in it. The lock state is published separately, in the
// master's own fields.
TEST_F(GarageMasterTest, TheCompositionFollowsTheShownCarWheelsAndPaintOwnedOrNot) {
    GarageMaster* master = startGarage();
    master->updateCarSelectionIndex(2); // locked
    master->updateWheelsSelectionIndex(3);
    master->updatePaintSelectionIndex(5);
    step();
    const auto& creator = containers().cars.vehicleCreator;
    EXPECT_EQ(creator.bodyResourceName, "Car_Vandal");
    EXPECT_EQ(creator.wheelResourceName, "Wheels_SplitSpoke");
    EXPECT_EQ(creator.paintResourceName, "Paint_LimeRush");
    EXPECT_EQ(creator.speed, 40);
    EXPECT_EQ(creator.handling, 38);
    EXPECT_EQ(creator.braking, 35);
    EXPECT_FALSE(master->isCurrentCarUnlocked);
    EXPECT_FALSE(master->isCurrentWheelPackUnlocked);
    // The shown car wears the selected paint on a material of its own; the model keeps its own.
    const auto* body = master->shownCar()->bodyMeshObject->getComponent<engine::render::MeshRenderer>();
    EXPECT_EQ(body->sharedMaterial->color(),
              containers().cars.paintDataSlots[5].paintObject.garagePaintColor);
    const auto* model =
        containers().cars.carsDataSlots[2].carObject.garageCarPrefab->transform()->find("Body/BodyMesh");
    // The materials themselves are compared, not their colours. If the showroom car shared the
    // template's material, painting the one would recolour the other.
    EXPECT_NE(model->gameObject()->getComponent<engine::render::MeshRenderer>()->sharedMaterial,
              body->sharedMaterial);
}

// startGarage() can't be used here, since it also creates the garage master and runs its first
// frame. The composition and the ownership must be changed before that frame, which settles the
// starting selection.
TEST_F(GarageMasterTest, TheShownWheelsAndPaintStartAsTheCompositionWhenTheyAreOwned) {
    content::addDataMaster();
    step();
    auto& cars = containers().cars;
    // Pack 2 becomes owned at price 0, so the stored name Wheels_Turbine is accepted and gives
    // index 2.
    cars.wheelsDataSlots[2].wheelSpecs = {true, 0};
    cars.vehicleCreator.wheelResourceName = "Wheels_Turbine";
    cars.vehicleCreator.paintResourceName = "Paint_Crimson"; // not owned: the first paint is shown
    auto* master = engine::GameObject::create("GarageMaster")->addComponent<GarageMaster>();
    step();
    EXPECT_EQ(master->wheelsSelectionIndex, 2);
    EXPECT_EQ(master->paintSelectionIndex, 0);
    // The fallback is written back too: the stored Paint_Crimson gives way to the name of paint 0,
    // so the composition agrees with what is shown.
    EXPECT_EQ(cars.vehicleCreator.paintResourceName, "Paint_PolarWhite");
}

// The purchase changes cash and catalogue inside the call, which is why both are checked before
// any frame runs. The master's published fields are copies and catch up later, the price possibly
// after the lock state.
TEST_F(GarageMasterTest, APurchaseShowsInTheLockFieldsWithinTwoFramesAndInThePriceWithinSevenMore) {
    GarageMaster* master = startGarage();
    setCash(5000);
    master->updateWheelsSelectionIndex(3);
    for (int i = 0; i < 8; ++i)
        step();
    ASSERT_FALSE(master->isCurrentWheelPackUnlocked);
    // The 1500 shown here is also the price sent with the request below, so 5000 - 1500 leaves
    // 3500.
    ASSERT_EQ(master->selectedWheelPrice, 1500);
    // The merchant unlocks the pack at the current selection.
    master->garageMerchant()->receiveBuyRequest({containers().cars.wheelsDataSlots[3].wheelSpecs, 1500});
    EXPECT_EQ(cash(), 3500);
    EXPECT_TRUE(containers().cars.wheelsDataSlots[3].wheelSpecs.isUnlocked);
    step(2);
    EXPECT_TRUE(master->isCurrentWheelPackUnlocked);
    step(7);
    EXPECT_EQ(master->selectedWheelPrice, 0);
}

TEST_F(GarageMasterTest, TheSpeedUpgradeFlagIsSetWithinSevenFramesOfReachingTheLimit) {
    GarageMaster* master = startGarage();
    // Default 30, current 55, limit 60: one upgrade of 5 points lands exactly on the limit.
    setCar(0, 30, 55, 60);
    setCash(100000);
    step(8);
    ASSERT_FALSE(master->isCurrentSpeedUpgradeFull);
    master->receiveUpgradeRequest(Assets::Source::GarageSystem::UPGRADE_TYPE::SPEED);
    // The catalogue holds the new rating at once, while the flag and the master's own speed field
    // are checked only after eight more frames, enough for a refresh.
    EXPECT_EQ(containers().cars.carsDataSlots[0].carSpecs.speed, 60);
    step(8);
    EXPECT_TRUE(master->isCurrentSpeedUpgradeFull);
    EXPECT_EQ(master->speed, 60);
}

} // namespace
} // namespace garage_test

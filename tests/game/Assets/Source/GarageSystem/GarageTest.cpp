/*
 * Prepares each garage test on top of the data fixture: refused purchases are recorded from set-up
 * to tear-down, and helpers start the garage or rewrite a car slot.
 */
#include "game/Assets/Source/GarageSystem/GarageTest.h"

#include "content/DataScene.h"

#include "engine/core/GameObject.h"

namespace garage_test {

using Assets::Source::GarageSystem::GarageMaster;
using Assets::Source::GarageSystem::GarageMerchant;

void GarageTest::SetUp() {
    DataTest::SetUp();
    GarageMerchant::onPurchaseFailed.subscribe<&GarageTest::recordFailure>(this);
}

void GarageTest::TearDown() {
    // The event is static and outlives the fixture, so a subscription left behind would call into
    // a destroyed test object.
    GarageMerchant::onPurchaseFailed.unsubscribe<&GarageTest::recordFailure>(this);
    DataTest::TearDown();
}

GarageMaster* GarageTest::startGarage() {
    content::addDataMaster();
    auto* master = engine::GameObject::create("GarageMaster")->addComponent<GarageMaster>();
    step();
    return master;
}

void GarageTest::setCar(std::size_t index, uint16_t speedDefault, uint16_t speed, uint16_t speedLimit,
                        bool unlocked) {
    auto& specs = containers().cars.carsDataSlots.at(index).carSpecs;
    // An unlocked car gets price 0, as a purchase leaves it; handling and braking keep their
    // values.
    specs = Assets::Source::DataControl::CarsData::Components::CarSpecifications(
        speedDefault, speedLimit, speed, specs.handlingDefaultVal, specs.handlingLimitVal, specs.handling,
        specs.brakingDefaultVal, specs.brakingLimitVal, specs.braking, unlocked, unlocked ? 0 : specs.price);
}

} // namespace garage_test

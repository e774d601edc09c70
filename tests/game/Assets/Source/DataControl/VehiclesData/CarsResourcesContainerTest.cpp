// The car catalogue: reset, the per-frame consistency passes, and what its file saves and restores.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"
#include "support/AllocationCounter.h"

#include "game/Assets/Source/DataControl/VehiclesData/CarsDataObjectBuilder.h"
#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::VehiclesData::CarsResourcesContainer;
using Assets::Source::GarageSystem::Components::GaragePaint;
using engine::LogLevel;
using KestrowUtility::DataSerializer;

// Exercises the car catalogue in memory and through its binary file. Reset, the per-frame passes
// and updateEditor change the slots directly; save and load go through a CarsDataObject record,
// which the tests also write and read themselves to see the file apart from the container. Loading
// fills existing slots by index, and a record without its lists leads to a reset and a new file.
// The fixture's slots are the shared starting point, so several tests rely on its number of cars.
class CatalogueTest : public DataTest {
  protected:
    CarsResourcesContainer& cars() { return containers().cars; }

    // Writes a catalogue file holding `carCount` cars with recognisable values.
    void writeCarsFile(std::size_t carCount) {
        // Starts from the live catalogue so that the wheel and paint lists are present; a record
        // without them would send the load down the recovery path. The car list alone is replaced.
        CarsDataObject record = buildCarsDataObject(cars().carsDataSlots, cars().wheelsDataSlots,
                                                    cars().paintDataSlots, cars().vehicleCreator);
        record.carsSpecifications->clear();
        for (std::size_t i = 0; i < carCount; ++i) {
            // The index shows in the values: car 3 gets ratings of 13 and a price of 300, so a car
            // restored into the wrong slot is noticed.
            const auto v = static_cast<uint16_t>(10 + i);
            // Each rating takes three numbers, here default v, limit 90 and current v, followed by
            // the unlocked flag and the price.
            record.carsSpecifications->emplace_back(v, 90, v, v, 90, v, v, 90, v, true,
                                                    static_cast<uint16_t>(100 * i));
        }
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(DataSerializer::WriteToBinaryFile(carsPath(), record, false).ok());
    }
};

TEST_F(CatalogueTest, ResetRelocksAndRepricesEverythingButTheFirstItems) {
    cars().wheelsDataSlots.resize(4);
    cars().paintDataSlots.resize(4);
    for (auto& w : cars().wheelsDataSlots)
        w.wheelSpecs = WheelSpecifications(true, 7);
    for (auto& p : cars().paintDataSlots)
        p.paintSpecs = PaintSpecifications(true, 7);
    // The first items already have the price expected of them below, so the test does not tell
    // whether reset writes that price or leaves it.
    cars().wheelsDataSlots[0].wheelSpecs.price = 0;
    cars().paintDataSlots[0].paintSpecs.price = 0;
    for (auto& c : cars().carsDataSlots) {
        c.carSpecs.isUnlocked = true;
        // One rating is moved to its limit and another to 0, so reset has to restore the default
        // from both ends.
        c.carSpecs.speed = c.carSpecs.speedLimitVal;
        c.carSpecs.braking = 0;
    }
    // Taken before the reset because car prices, unlike those of wheels and paints, do not follow
    // the 500 per position rule and must survive.
    const uint16_t car3Price = cars().carsDataSlots[3].carSpecs.price;

    cars().resetContainer();

    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cars().wheelsDataSlots[i].wheelSpecs,
                  WheelSpecifications(i == 0, static_cast<uint16_t>(500 * i)));
        EXPECT_EQ(cars().paintDataSlots[i].paintSpecs,
                  PaintSpecifications(i == 0, static_cast<uint16_t>(500 * i)));
    }
    for (std::size_t i = 0; i < cars().carsDataSlots.size(); ++i) {
        const CarSpecifications& s = cars().carsDataSlots[i].carSpecs;
        EXPECT_EQ(s.isUnlocked, i == 0) << "car " << i;
        EXPECT_EQ(s.speed, s.speedDefaultVal) << "car " << i;
        EXPECT_EQ(s.braking, s.brakingDefaultVal) << "car " << i;
    }
    EXPECT_EQ(cars().carsDataSlots[3].carSpecs.price, car3Price);
}

TEST_F(CatalogueTest, ResetPricesStopAtTheTopOfTheRangeForLongLists) {
    // Added slots copy slot 1. The price is 500 times the index: 131 gives 65500, while 132 would
    // give 66000, above the uint16_t maximum of 65535, and would wrap to 464 if it were not
    // capped.
    cars().paintDataSlots.resize(140, cars().paintDataSlots[1]);
    cars().resetContainer();
    EXPECT_EQ(cars().paintDataSlots[131].paintSpecs.price, 65500);
    EXPECT_EQ(cars().paintDataSlots[132].paintSpecs.price, 65535);
}

TEST_F(CatalogueTest, ThePassesMendTheCatalogueOnTheNextFrame) {
    // The passes run as part of the data master's frame, so without it the step below would mend
    // nothing.
    startDataMaster();
    // These references point into the slot list and hold only as long as no slot is added or
    // removed.
    auto& car0 = cars().carsDataSlots[0].carSpecs;
    auto& car2 = cars().carsDataSlots[2].carSpecs;
    auto& car3 = cars().carsDataSlots[3].carSpecs;
    car2.isUnlocked = true;
    car2.price = 2000;
    car3.price = 2000; // locked: keeps its price
    // Three sides of the cap of 100: a limit above it, one exactly on it that must stay, and the
    // largest value the type can hold.
    car3.speedLimitVal = 120;
    car3.handlingLimitVal = 100;
    car3.brakingLimitVal = 65535;
    car0.isUnlocked = false;
    car0.price = 900;
    cars().wheelsDataSlots[0].wheelSpecs = WheelSpecifications(false, 300);
    cars().paintDataSlots[0].paintSpecs = PaintSpecifications(false, 300);
    // Owned but not the first wheel, so its price drops to 0 because of ownership and not because
    // of its position.
    cars().wheelsDataSlots[3].wheelSpecs = WheelSpecifications(true, 1500);

    step();

    EXPECT_EQ(car2.price, 0);
    EXPECT_EQ(car3.price, 2000);
    EXPECT_EQ(car3.speedLimitVal, 100);
    EXPECT_EQ(car3.handlingLimitVal, 100);
    EXPECT_EQ(car3.brakingLimitVal, 100);
    EXPECT_TRUE(car0.isUnlocked);
    EXPECT_EQ(car0.price, 0);
    EXPECT_EQ(cars().wheelsDataSlots[0].wheelSpecs, WheelSpecifications(true, 0));
    EXPECT_EQ(cars().paintDataSlots[0].paintSpecs, PaintSpecifications(true, 0));
    EXPECT_EQ(cars().wheelsDataSlots[3].wheelSpecs, WheelSpecifications(true, 0));
}

TEST_F(CatalogueTest, PaintSlotsTakeTheirTemplatesColour) {
    auto* paint2 = cars().paintDataSlots[2].paintObject.garagePaintPrefab->getComponent<GaragePaint>();
    ASSERT_NE(paint2, nullptr);
    EXPECT_EQ(cars().paintDataSlots[2].paintObject.garagePaintColor, paint2->paintColor);

    paint2->paintColor = {0.1f, 0.2f, 0.3f, 0.4f};
    // Called directly, so the colour is copied without a data master or a frame.
    cars().updateEditor();
    EXPECT_EQ(cars().paintDataSlots[2].paintObject.garagePaintColor, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
}

// One unusable paint slot stops the colour pass for every slot.
TEST_F(CatalogueTest, ColourPassCopiesNothingWhenAnyPaintSlotLacksItsPaint) {
    auto* paint2 = cars().paintDataSlots[2].paintObject.garagePaintPrefab->getComponent<GaragePaint>();
    const glm::vec4 shown = cars().paintDataSlots[2].paintObject.garagePaintColor;
    paint2->paintColor = {0.0f, 1.0f, 0.0f, 1.0f};

    // Slot 2 comes before the broken slot 5, so a pass that copied as it went would already have
    // changed it. All slots therefore have to be checked before the first copy.
    cars().paintDataSlots[5].paintObject.garagePaintPrefab.reset();
    cars().updateEditor();
    EXPECT_EQ(cars().paintDataSlots[2].paintObject.garagePaintColor, shown);

    // The second way to be unusable: the template exists but has been given no GaragePaint
    // component.
    cars().paintDataSlots[5].paintObject.garagePaintPrefab =
        engine::GameObject::createTemplate("Paint_Plain");
    cars().updateEditor();
    EXPECT_EQ(cars().paintDataSlots[2].paintObject.garagePaintColor, shown);
}

// The data master's per-frame pass over all eight containers, with the catalogue's passes at work.
TEST_F(CatalogueTest, ThePerFramePassesAllocateNothing) {
    {
        // Proves that the counter sees allocations at all; otherwise the count of 0 further down
        // would mean nothing. The block ends this scope before the real measurement starts.
        testing_support::AllocationScope probe;
        static char* volatile held = nullptr; // escapes, so the allocation cannot be left out
        held = new char[64];
        delete[] held;
        ASSERT_GT(probe.allocations(), 0u) << "the allocation count does not see operator new";
    }
    // Started before the counted scope, because what start-up allocates is not part of a frame.
    auto* master = startDataMaster();
    // Work for every pass: a limit to lower, an owned item to make free, a first item to reopen, a
    // colour to copy.
    cars().carsDataSlots[1].carSpecs = CarSpecifications(10, 150, 10, 10, 120, 10, 10, 101, 10, true, 900);
    cars().wheelsDataSlots[4].wheelSpecs = WheelSpecifications(true, 2000);
    cars().carsDataSlots[0].carSpecs.isUnlocked = false;
    cars().paintDataSlots[1].paintObject.garagePaintPrefab->getComponent<GaragePaint>()->paintColor = {1, 0,
                                                                                                       1, 1};

    testing_support::AllocationScope scope;
    // The first frame does the mending and the other nine run over a catalogue already in order,
    // so both situations are counted.
    for (int frame = 0; frame < 10; ++frame)
        master->updateContainers();
    // Read before the remaining checks, so that nothing they allocate can enter the count.
    EXPECT_EQ(scope.allocations(), 0u);

    // The passes did their work within the counted frames.
    EXPECT_EQ(cars().carsDataSlots[1].carSpecs.speedLimitVal, 100);
    EXPECT_EQ(cars().wheelsDataSlots[4].wheelSpecs.price, 0);
    EXPECT_TRUE(cars().carsDataSlots[0].carSpecs.isUnlocked);
    EXPECT_EQ(cars().paintDataSlots[1].paintObject.garagePaintColor, glm::vec4(1, 0, 1, 1));
}

TEST_F(CatalogueTest, SaveBringsEachRatingWithinItsDefaultAndLimit) {
    auto& s = cars().carsDataSlots[1].carSpecs;
    // One rating below its default, one above its limit and one just inside the range. The last
    // needs a default below the limit for this car, or the saved value would be lowered too.
    s.speed = static_cast<uint16_t>(s.speedDefaultVal - 5);
    s.handling = static_cast<uint16_t>(s.handlingLimitVal + 5);
    s.braking = static_cast<uint16_t>(s.brakingDefaultVal + 1);
    // A copy, since s refers to the live slot; it shows at the end that the correction went into
    // the file only.
    const CarSpecifications inMemory = s;

    cars().saveContainer();

    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("save", carsPath())));
    // Read without loadContainer, so the values seen are those in the file and not ones corrected
    // while loading.
    const auto read = DataSerializer::ReadFromBinaryFile<CarsDataObject>(carsPath());
    // Two conditions: the read succeeded, and it produced a record. Both are needed before the
    // double dereference below.
    ASSERT_TRUE(read.ok() && read->has_value()) << read.error();
    const CarSpecifications& saved = (*(*read)->carsSpecifications)[1];
    EXPECT_EQ(saved.speed, inMemory.speedDefaultVal);
    EXPECT_EQ(saved.handling, inMemory.handlingLimitVal);
    EXPECT_EQ(saved.braking, inMemory.braking);
    EXPECT_EQ(s, inMemory); // the catalogue itself is not changed by saving
}

TEST_F(CatalogueTest, AFileWithFewerCarsRestoresThoseAndLeavesTheRest) {
    writeCarsFile(5);
    // Index 5 is the first slot the five-car file does not cover, so loading has to leave it
    // exactly as it is.
    const CarSpecifications sixth = cars().carsDataSlots[5].carSpecs;

    cars().loadContainer();

    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
    for (std::size_t i = 0; i < 5; ++i) {
        const CarSpecifications& s = cars().carsDataSlots[i].carSpecs;
        EXPECT_EQ(s.speedDefaultVal, 10 + i);
        EXPECT_EQ(s.speedLimitVal, 90);
        EXPECT_EQ(s.price, 100 * i);
        EXPECT_TRUE(s.isUnlocked);
    }
    EXPECT_EQ(cars().carsDataSlots[5].carSpecs, sixth);
}

TEST_F(CatalogueTest, AFileWithMoreCarsRestoresTheCatalogueAndIgnoresTheExtra) {
    writeCarsFile(6);
    // Done after the file was written: the file holds six cars and the catalogue now five, so the
    // file's last one has no slot and must not create one.
    cars().carsDataSlots.pop_back();

    cars().loadContainer();

    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
    ASSERT_EQ(cars().carsDataSlots.size(), 5u);
    // The last remaining slot takes the file's car of the same index, 10 + 4 = 14; the extra car
    // would show 15.
    EXPECT_EQ(cars().carsDataSlots[4].carSpecs.speedDefaultVal, 14);
}

TEST_F(CatalogueTest, LoadTakesTheSavedComposition) {
    cars().vehicleCreator.bodyResourceName = "Car_Tempest";
    cars().vehicleCreator.speed = 77;
    cars().saveContainer();
    // Emptied so that everything checked after the load can have come only from the file. The
    // wheel name was not set here; it is the one the fixture's composition had when it was saved.
    cars().vehicleCreator = {};

    cars().loadContainer();

    EXPECT_EQ(cars().vehicleCreator.bodyResourceName, "Car_Tempest");
    EXPECT_EQ(cars().vehicleCreator.wheelResourceName, "Wheels_StockSteel");
    EXPECT_EQ(cars().vehicleCreator.speed, 77);
}

TEST_F(CatalogueTest, AFileWithoutTheCatalogueListsTakesTheRecoveryPath) {
    CarsDataObject record;
    record.carsSpecifications.emplace(); // the wheel and paint lists are missing (null)
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(carsPath(), record, false).ok());
    // Shows that recovery also resets the catalogue: the car has to be locked again afterwards.
    cars().carsDataSlots[2].carSpecs.isUnlocked = true;

    cars().loadContainer();

    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("create", carsPath())));
    EXPECT_FALSE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
    EXPECT_FALSE(cars().carsDataSlots[2].carSpecs.isUnlocked);
    // Recovery replaces the incomplete file as well, so the new one must hold a wheel entry for
    // every slot.
    const auto reread = DataSerializer::ReadFromBinaryFile<CarsDataObject>(carsPath());
    ASSERT_TRUE(reread.ok() && reread->has_value());
    EXPECT_EQ((*reread)->wheelsSpecifications->size(), cars().wheelsDataSlots.size());
}

TEST_F(CatalogueTest, InitialisationReportsAnEmptySlotList) {
    cars().initializeContainer();
    EXPECT_EQ(CarsResourcesContainer::instance, &cars());
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u);

    cars().wheelsDataSlots.clear();
    cars().initializeContainer();
    // The complete catalogue logged no error in the first run, so this single report comes from
    // the emptied wheel list.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Some array from resources is null. Not allowed!"), 1u);
}

} // namespace
} // namespace data_test

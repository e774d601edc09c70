// Streams of other versions of the save-data classes (fixtures/variants, written by
// BinaryFormatter): members our classes lack are skipped and members the stream lacks keep their
// defaults, so each stream loads with exactly the values the reference peer loads from it.

#include <gtest/gtest.h>

#include <algorithm>

#include "SaveTestSupport.h"
#include "fuzz/SaveReaderChecks.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
using SaveTest::variantsDir;

class SaveVariant : public testing::TestWithParam<std::string> {};

TEST_P(SaveVariant, LoadsWithThePeersValues) {
    const auto dump = KestrowUtility::dumpSaveFile(variantsDir() / GetParam());
    ASSERT_TRUE(dump.ok()) << dump.error();
    EXPECT_TRUE(dump.warning().empty()) << dump.warning();
    EXPECT_EQ(*dump, SaveTest::readText(variantsDir() / (GetParam() + ".json")));
    // And whatever it holds saves and reads back unchanged, like any accepted stream.
    EXPECT_EQ(SaveReaderChecks::check(SaveTest::readBytes(variantsDir() / GetParam())), "");
}

TEST_P(SaveVariant, ThePeerStillLoadsTheStoredValues) {
    REQUIRE_PEER();
    const SaveTest::CommandResult read =
        SaveTest::Peer::get().run({"read", (variantsDir() / GetParam()).string()});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, SaveTest::readText(variantsDir() / (GetParam() + ".json")));
}

INSTANTIATE_TEST_SUITE_P(BinaryFormatter, SaveVariant, testing::ValuesIn(SaveTest::variantNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             return param.param.substr(0, param.param.size() - 4);
                         });

TEST(SaveVariants, AllFourShapesAreThere) {
    EXPECT_EQ(SaveTest::variantNames(),
              (std::vector<std::string>{"cars_extra.dat", "cars_missing.dat", "profile_extra.dat",
                                        "profile_missing.dat"}));
}

TEST(SaveVariants, AProfileWithExtraMembersKeepsItsOwnValues) {
    // The stream also holds bonusCash, nickname, lastPlayed and a whole VehicleCreatorModule.
    const auto profile =
        DataSerializer::ReadFromBinaryFile<ProfileDataObject>(variantsDir() / "profile_extra.dat");
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(**profile, ProfileDataObject(1234, 5678, 4321));
}

TEST(SaveVariants, AProfileLackingAMemberReadsItAsZero) {
    const auto profile =
        DataSerializer::ReadFromBinaryFile<ProfileDataObject>(variantsDir() / "profile_missing.dat");
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(**profile, ProfileDataObject(2500, 0, 700));
}

TEST(SaveVariants, CarsLackingMembersGetDefaultsWhereTheyLackThem) {
    const auto cars = DataSerializer::ReadFromBinaryFile<CarsDataObject>(variantsDir() / "cars_missing.dat");
    ASSERT_TRUE(cars.ok()) << cars.error();
    const auto& module = (*cars)->vehicleCreationModule;
    ASSERT_TRUE(module);
    EXPECT_EQ(module->bodyResourceName, "Car_Vandal");
    EXPECT_EQ(module->paintResourceName, std::nullopt); // a string the class lacks is null
    EXPECT_EQ(module->braking, 0);
    ASSERT_TRUE((*cars)->carsSpecifications);
    ASSERT_EQ((*cars)->carsSpecifications->size(), 3u);
    const auto& car = (*(*cars)->carsSpecifications)[1];
    EXPECT_EQ(car.speed, 41);
    EXPECT_EQ(car.price, 0);
    EXPECT_EQ(car.brakingLimitVal, 0);
    EXPECT_EQ(car.brakingDefaultVal, 23);
    ASSERT_TRUE((*cars)->paintsSpecification);
    EXPECT_FALSE((*(*cars)->paintsSpecification)[1].isUnlocked);
    EXPECT_EQ((*(*cars)->paintsSpecification)[0].price, 1250);
}

} // namespace

// Every stream the BinaryFormatter peer wrote (copied into fixtures/ from the peer's own folder)
// reads back with the peer's values, and writing those values again gives the peer's bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTestSupport.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
using SaveTest::fixturesDir;

// rfind with position 0 can match only at index 0, so this is a prefix test. A name without the
// prefix is read as CarsDataObject.
bool isProfile(const std::string& name) {
    return name.rfind("profile_", 0) == 0;
}

// The parameter is a bare file name with its extension, such as "cars_basic.dat"; the tests join
// it to fixturesDir() themselves.
class SaveFixture : public testing::TestWithParam<std::string> {};

TEST_P(SaveFixture, DumpEqualsThePeersDump) {
    const auto dump = KestrowUtility::dumpSaveFile(fixturesDir() / GetParam());
    ASSERT_TRUE(dump.ok()) << dump.error();
    // A read can succeed and still carry a warning, for instance about bytes after the end of the
    // stream, so ok() alone would not show that the whole file was understood.
    EXPECT_TRUE(dump.warning().empty()) << dump.warning();
    // The expected text lies beside the stream under the full name plus ".json", as in
    // "cars_basic.dat.json". The comparison is exact, so spacing and line ends in the dump count
    // too.
    EXPECT_EQ(*dump, SaveTest::readText(fixturesDir() / (GetParam() + ".json")));
}

TEST_P(SaveFixture, RewritingTheValuesGivesThePeersBytes) {
    const std::vector<uint8_t> bytes = SaveTest::readBytes(fixturesDir() / GetParam());
    std::vector<uint8_t> again;
    if (isProfile(GetParam())) {
        const auto profile = DataSerializer::deserialize<ProfileDataObject>(bytes);
        ASSERT_TRUE(profile.ok()) << profile.error();
        // A stream whose root is null reads successfully as an empty optional, so this must hold
        // before the double dereference below: the first star opens the result, the second the
        // optional.
        ASSERT_TRUE(profile->has_value());
        again = DataSerializer::serialize(**profile);
    } else {
        const auto cars = DataSerializer::deserialize<CarsDataObject>(bytes);
        ASSERT_TRUE(cars.ok()) << cars.error();
        ASSERT_TRUE(cars->has_value());
        again = DataSerializer::serialize(**cars);
    }
    // Equal strings are shared by value, so the `_distinct` stream (two string objects with one
    // value) is written back as its shared twin.
    const std::string expected =
        GetParam() == "cars_same_strings_distinct.dat" ? "cars_same_strings.dat" : GetParam();
    EXPECT_EQ(again, SaveTest::readBytes(fixturesDir() / expected));
}

// The folder listing decides which tests exist, so a missing fixture would just mean fewer tests.
// The list in TheParameterisedTestsSeeEveryFixture guards against that.
INSTANTIATE_TEST_SUITE_P(Peer, SaveFixture, testing::ValuesIn(SaveTest::fixtureNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             // GoogleTest allows no dot in a test name, so the four characters of
                             // ".dat" are cut: "cars_255.dat" has 12 and becomes "cars_255". A
                             // name shorter than four characters would wrap the unsigned length.
                             return param.param.substr(0, param.param.size() - 4);
                         });

TEST(SaveFixtures, TheParameterisedTestsSeeEveryFixture) {
    // The tests above run over whatever is in the folder; make sure that is the peer's full set.
    const std::vector<std::string> expected = {
        "cars_255.dat",          "cars_basic.dat",
        "cars_bench.dat",        "cars_empty_arrays.dat",
        "cars_null_arrays.dat",  "cars_null_creator.dat",
        "cars_same_strings.dat", "cars_same_strings_distinct.dat",
        "cars_strings.dat",      "profile_extremes.dat",
        "profile_fresh.dat",
    };
    const std::vector<std::string> names = SaveTest::fixtureNames();
    // Only missing names are reported; extra files in the folder pass. EXPECT rather than ASSERT
    // lets one run list all that are missing.
    for (const std::string& name : expected)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// The check runs one way: whatever the peer has must be here with equal bytes, while a file that
// exists only here goes unnoticed.
TEST(SaveFixtures, TheCopiesEqualThePeersOwnFixtures) {
    const std::filesystem::path peers = SaveTest::peerSourceDir() / "fixtures";
    if (!std::filesystem::is_directory(peers))
        GTEST_SKIP() << "the reference peer is not beside the repository (no " << peers.string()
                     << "); the copies in " << fixturesDir().string() << " are used as they are";
    std::vector<std::string> theirs;
    for (const auto& entry : std::filesystem::directory_iterator(peers))
        theirs.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order; sorting makes failures come out in the same order
    // on every machine.
    std::sort(theirs.begin(), theirs.end());
    for (const std::string& name : theirs) {
        SCOPED_TRACE(name);
        // ASSERT ends the test here, so the comparison below does not try to read a copy that is
        // missing.
        ASSERT_TRUE(std::filesystem::exists(fixturesDir() / name)) << "copy it from " << peers.string();
        EXPECT_EQ(SaveTest::readBytes(fixturesDir() / name), SaveTest::readBytes(peers / name))
            << "refresh it from " << peers.string();
    }
}

TEST(SaveFixtures, ProfileExtremesHoldTheInt32Limits) {
    const auto profile =
        DataSerializer::ReadFromBinaryFile<ProfileDataObject>(fixturesDir() / "profile_extremes.dat");
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(**profile, ProfileDataObject(-500, 2147483647, -2147483648));
}

TEST(SaveFixtures, CarsStringsKeepUnicodeAndTheEmptyName) {
    const auto cars = DataSerializer::ReadFromBinaryFile<CarsDataObject>(fixturesDir() / "cars_strings.dat");
    ASSERT_TRUE(cars.ok()) << cars.error();
    const auto& module = (*cars)->vehicleCreationModule;
    ASSERT_TRUE(module.has_value());
    // The literal is split because a hex escape takes in every hex digit that follows: "\xaf"
    // directly before "c" would be read as one escape, \xafc, and the same goes for "\xb8" before
    // "d".
    EXPECT_EQ(module->bodyResourceName, "\xc3\x9cn\xc3\xaf"
                                        "c\xc3\xb8"
                                        "d\xc3\xa9-\xe8\xbb\x8a"); // Ünïcødé-車
    // Comparing an optional with a string fails when the optional is empty, so this tells an empty
    // name from a null one.
    EXPECT_EQ(module->wheelResourceName, std::string());
    ASSERT_TRUE(module->paintResourceName.has_value());
    EXPECT_EQ(module->paintResourceName->size(), 142u);
    // Sizes count UTF-8 bytes, not characters. The last character takes four, so it starts at 142
    // - 4 = 138.
    EXPECT_EQ(module->paintResourceName->substr(138), "\xf0\x9f\x9a\x97"); // U+1F697
}

TEST(SaveFixtures, NullMembersStayNullAndEmptyArraysStayEmpty) {
    const auto nulls =
        DataSerializer::ReadFromBinaryFile<CarsDataObject>(fixturesDir() / "cars_null_arrays.dat");
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    EXPECT_TRUE((*nulls)->vehicleCreationModule.has_value());
    // A null array is an empty optional, while an array of length zero is an optional holding an
    // empty vector. The two streams in this test pin both sides of that difference.
    EXPECT_FALSE((*nulls)->carsSpecifications.has_value());
    EXPECT_FALSE((*nulls)->wheelsSpecifications.has_value());
    EXPECT_FALSE((*nulls)->paintsSpecification.has_value());

    const auto empty =
        DataSerializer::ReadFromBinaryFile<CarsDataObject>(fixturesDir() / "cars_empty_arrays.dat");
    ASSERT_TRUE(empty.ok()) << empty.error();
    ASSERT_TRUE((*empty)->carsSpecifications.has_value());
    EXPECT_TRUE((*empty)->carsSpecifications->empty());
    ASSERT_TRUE((*empty)->paintsSpecification.has_value());
    EXPECT_TRUE((*empty)->paintsSpecification->empty());

    const auto noCreator =
        DataSerializer::ReadFromBinaryFile<CarsDataObject>(fixturesDir() / "cars_null_creator.dat");
    ASSERT_TRUE(noCreator.ok()) << noCreator.error();
    EXPECT_FALSE((*noCreator)->vehicleCreationModule.has_value());
    ASSERT_TRUE((*noCreator)->carsSpecifications.has_value());
    EXPECT_EQ((*noCreator)->carsSpecifications->size(), 1u);
}

TEST(SaveFixtures, Cars255KeepsEveryCarInOrder) {
    const auto cars = DataSerializer::ReadFromBinaryFile<CarsDataObject>(fixturesDir() / "cars_255.dat");
    ASSERT_TRUE(cars.ok()) << cars.error();
    const auto& list = *(*cars)->carsSpecifications;
    ASSERT_EQ(list.size(), 255u);
    for (uint16_t i = 0; i < 255; ++i) {
        // The values fixtures.sh gives car i.
        EXPECT_EQ(list[i].speed, i);
        // With the speed equal to i and this value 1000 higher, two fields read in the wrong order
        // would show up at once.
        EXPECT_EQ(list[i].handling, 1000 + i);
        EXPECT_EQ(list[i].isUnlocked, i % 2 == 0);
        // The product is an int and the cast brings it back to the field's width. The largest is
        // 254 * 257 = 65278, so nothing wraps.
        EXPECT_EQ(list[i].price, static_cast<uint16_t>(i * 257));
        // Runs from 65535 down to 65281, values that a signed 16-bit read would turn negative.
        EXPECT_EQ(list[i].brakingLimitVal, 65535 - i);
    }
}

} // namespace

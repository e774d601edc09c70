// Both directions against the BinaryFormatter peer (mono peer.exe): for the same values our
// writer produces the peer's bytes, and the peer reads our files back to the same dump. Skipped
// when Mono is not installed.

#include <gtest/gtest.h>

#include <climits>

#include "SaveTestSupport.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using Assets::Source::Vehicles::Components::VehicleCreatorModule;
using KestrowUtility::DataSerializer;
using SaveTest::Peer;

// Aggregate-initialises a car field by field, bypassing the constructor's range rules, so that
// any combination of values can be saved.
CarSpecifications car(uint16_t value, bool unlocked) {
    CarSpecifications c;
    c.speed = c.handling = c.braking = c.price = value;
    c.speedDefaultVal = c.speedLimitVal = c.handlingDefaultVal = c.handlingLimitVal = value;
    c.brakingDefaultVal = c.brakingLimitVal = value;
    c.isUnlocked = unlocked;
    return c;
}

// An empty optional stands for a null string, which is a different value from "", so the cases can
// test both.
VehicleCreatorModule module(std::optional<std::string> body, std::optional<std::string> wheel,
                            std::optional<std::string> paint) {
    return VehicleCreatorModule{std::move(body), std::move(wheel), std::move(paint), 120, 85, 90};
}

// Varies the fields with the index, so a car that is dropped, repeated or out of place changes
// both the bytes and the dump. With i = 3 the arguments are 3, 60003, 9, 10, 500, 3, 0, 65535,
// 65532, true, 51.
std::vector<CarSpecifications> manyCars(int count) {
    std::vector<CarSpecifications> cars;
    for (int i = 0; i < count; ++i) {
        CarSpecifications c(static_cast<uint16_t>(i), static_cast<uint16_t>(60000 + i % 5000),
                            static_cast<uint16_t>(3 * i), 10, 500, static_cast<uint16_t>(i), 0, 65535,
                            static_cast<uint16_t>(65535 - i), i % 3 == 0, static_cast<uint16_t>(i * 17));
        cars.push_back(c);
    }
    return cars;
}

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct CarsCase {
    const char* name;
    CarsDataObject value;
};

std::vector<CarsCase> carsCases() {
    const std::string longName(300, 'x');   // two-byte length prefix
    const std::string hugeName(20000, 'L'); // three-byte length prefix
    // A std::nullopt array is a null member, an empty vector an array of length 0. Names repeat
    // because the format can write a string once and refer back to it, and the byte comparison
    // fails if the two writers choose differently. The Unicode literals are split because a hex
    // escape takes in every hex digit after it, and c and d are hex digits. The NUL is added as
    // its own std::string because a literal converted to a string stops at the first NUL.
    return {
        {"extremes",
         {module("Body_01", "Wheel_01", "Paint_01"),
          std::vector{car(0, false), car(65535, true), car(1, true)},
          std::vector{WheelSpecifications(true, 0), WheelSpecifications(false, 65535)},
          std::vector{PaintSpecifications(false, 65535), PaintSpecifications(true, 0)}}},
        {"unicode_and_escapes",
         {module("\xc3\x9cn\xc3\xaf"
                 "c\xc3\xb8"
                 "d\xc3\xa9 \xe8\xbb\x8a \xf0\x9f\x9a\x97", // Ünïcødé 車 🚗
                 "quote\" backslash\\ slash/ tab\t newline\n bell\x07 del\x7f",
                 "\xef\xbf\xbf\xf4\x8f\xbf\xbf nul:" + std::string(1, '\0') + ":"), // U+FFFF U+10FFFF
          std::vector<CarSpecifications>{}, std::vector<WheelSpecifications>{},
          std::vector<PaintSpecifications>{}}},
        {"empty_names_shared", {module("", "", ""), std::nullopt, std::nullopt, std::nullopt}},
        {"null_names",
         {module(std::nullopt, std::nullopt, std::nullopt), std::vector{car(7, true)}, std::nullopt,
          std::vector{PaintSpecifications(true, 3)}}},
        {"mixed_null_empty_equal",
         {module(std::nullopt, "", "Std_01"), std::nullopt, std::nullopt, std::nullopt}},
        {"three_equal_names",
         {module("Std_01", "Std_01", "Std_01"), std::nullopt, std::nullopt, std::nullopt}},
        {"all_null", {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"only_arrays",
         {std::nullopt, std::vector{car(5, false)}, std::vector{WheelSpecifications(true, 9)},
          std::vector<PaintSpecifications>{}}},
        {"long_names", {module(longName, hugeName, longName), std::nullopt, std::nullopt, std::nullopt}},
        {"cars_255",
         {module("Body_255", "Wheel_255", "Paint_255"), manyCars(255),
          std::vector<WheelSpecifications>(255, WheelSpecifications(true, 1)),
          std::vector<PaintSpecifications>(3, PaintSpecifications(false, 2))}},
        {"cars_1000", {module("Body", "Wheel", "Paint"), manyCars(1000), std::nullopt, std::nullopt}},
    };
}

void PrintTo(const CarsCase& c, std::ostream* os) {
    *os << c.name;
}

class SavePeerCars : public testing::TestWithParam<CarsCase> {};

// Saves one value with both writers and compares the files, then crosses the readers over: the
// peer reads our file and our reader loads the peer's. When the bytes match, a later failure
// points to a reader.
TEST_P(SavePeerCars, WriterBytesEqualThePeersAndThePeerReadsThemBack) {
    // The macro uses GTEST_SKIP, which returns from the enclosing function, so it has to stand in
    // the test body itself, ahead of any Peer::run.
    REQUIRE_PEER();
    const CarsDataObject& value = GetParam().value;
    SaveTest::ScratchDir dir;
    const auto ours = dir / "ours.dat";
    const auto values = dir / "values.json";
    const auto theirs = dir / "theirs.dat";

    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(ours, value).ok());
    // The dump doubles as the input of the peer's write-cars.
    const std::string dump = KestrowUtility::dumpJson(value);
    SaveTest::writeText(values, dump);

    const SaveTest::CommandResult written = Peer::get().run({"write-cars", theirs.string(), values.string()});
    // Fatal, because without theirs.dat the readBytes below would throw and hide the peer's own
    // message.
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(SaveTest::readBytes(ours), SaveTest::readBytes(theirs));

    const SaveTest::CommandResult read = Peer::get().run({"read", ours.string()});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, dump);
    // The peer reports bytes left over after the end record on stderr, so silence here also shows
    // that our writer adds nothing after it.
    EXPECT_EQ(read.err, "");

    // Our reader gets the peer's file rather than ours, so a mistake shared by our writer and
    // reader cannot cancel out.
    const auto back = DataSerializer::ReadFromBinaryFile<CarsDataObject>(theirs);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(**back == value);
}

INSTANTIATE_TEST_SUITE_P(Values, SavePeerCars, testing::ValuesIn(carsCases()),
                         [](const testing::TestParamInfo<CarsCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(SavePeerProfile, WriterBytesEqualThePeersAndThePeerReadsThemBack) {
    REQUIRE_PEER();
    // Each member is negative at least once, which checks the sign in every position: INT_MIN is
    // stored as 00 00 00 80 and -1 as FF FF FF FF.
    const ProfileDataObject cases[] = {
        {0, 0, 0}, {INT_MIN, INT_MAX, -1}, {500, 12345, 678}, {-1, INT_MIN, INT_MAX}};
    for (const ProfileDataObject& value : cases) {
        SCOPED_TRACE(KestrowUtility::dumpJson(value));
        SaveTest::ScratchDir dir;
        const auto ours = dir / "ours.dat";
        const auto theirs = dir / "theirs.dat";
        ASSERT_TRUE(DataSerializer::WriteToBinaryFile(ours, value).ok());
        const SaveTest::CommandResult written = Peer::get().run(
            {"write-profile", theirs.string(), std::to_string(value.cash),
             std::to_string(value.highestScoreOneWay), std::to_string(value.highestScoreTwoWays)});
        ASSERT_EQ(written.exitCode, 0) << written.err;
        EXPECT_EQ(SaveTest::readBytes(ours), SaveTest::readBytes(theirs));
        const SaveTest::CommandResult read = Peer::get().run({"read", ours.string()});
        ASSERT_EQ(read.exitCode, 0) << read.err;
        EXPECT_EQ(read.out, KestrowUtility::dumpJson(value));
    }
}

// Streams that are not what BinaryFormatter writes but that it accepts: both readers must agree.
TEST(SavePeerVariants, StreamsThePeerAcceptsReadTheSameInBoth) {
    REQUIRE_PEER();
    const std::vector<uint8_t> basic = SaveTest::readBytes(SaveTest::fixturesDir() / "cars_basic.dat");
    const std::string library(SaveTest::StreamBuilder::kGameData);

    std::vector<uint8_t> renamed; // the library renamed, as check.sh does
    {
        std::string text(basic.begin(), basic.end());
        // The length prefix is part of the pattern because it must change with the name: the
        // library name has 63 characters (3F), and replacing the 8 of GameData with the 13 of
        // Other.Library gives 68 (44).
        const std::string from = std::string(1, '\x3f') + library;
        const std::string to = std::string(1, '\x44') + "Other.Library" + library.substr(8);
        // Class records name their library by id, so one replacement is enough. If the text were
        // not found, replace would throw std::out_of_range.
        text.replace(text.find(from), from.size(), to);
        renamed.assign(text.begin(), text.end());
    }
    SaveTest::StreamBuilder reordered; // members in another order
    // Values follow the order the class record declares, so 3, 1, 2 mean two-way 3, cash 1 and
    // one-way 2. A reader that went by position would load cash as 3.
    reordered.header()
        .library()
        .classRecord(1, "Assets.Source.DataControl.Components.ProfileDataObject",
                     {{"highestScoreTwoWays", 0, 8}, {"cash", 0, 8}, {"highestScoreOneWay", 0, 8}})
        .i32(3)
        .i32(1)
        .i32(2)
        .end();
    SaveTest::StreamBuilder referencedElement; // a struct element written as a reference, not inline
    // The wheels member refers to array 3, whose first element refers forward to object 4. The
    // second element is inline with false and 7, and its record -5 also supplies the layout that
    // classWithId(4, -5) reuses for true and 65535. The wheels are therefore {true, 65535} and
    // {false, 7}, and the first can be filled only after the second has been read.
    referencedElement.header()
        .library()
        .classRecord(
            1, "Assets.Source.DataControl.Components.CarsDataObject",
            {{"vehicleCreationModule", 4, 0, "Assets.Source.Vehicles.Components.VehicleCreatorModule"},
             {"carsSpecifications", 4, 0,
              "Assets.Source.DataControl.CarsData.Components.CarSpecifications[]"},
             {"wheelsSpecifications", 4, 0,
              "Assets.Source.DataControl.CarsData.Components.WheelSpecifications[]"},
             {"paintsSpecification", 4, 0,
              "Assets.Source.DataControl.CarsData.Components.PaintSpecifications[]"}})
        .null()
        .null()
        .reference(3)
        .null()
        .structArray(3, 2, "Assets.Source.DataControl.CarsData.Components.WheelSpecifications")
        .reference(4)
        .classRecord(-5, "Assets.Source.DataControl.CarsData.Components.WheelSpecifications",
                     {{"isUnlocked", 0, 1}, {"price", 0, 14}})
        .u8(0)
        .u16(7)
        .classWithId(4, -5)
        .u8(1)
        .u16(65535)
        .end();
    SaveTest::StreamBuilder unknownMembers; // members the classes lack, of several kinds
    // Each unknown value must be skipped by its exact size, or the next member is read from the
    // wrong place: eight bytes for ratio, a string record for nickname, one byte for initial, a
    // null record for anything, eight bytes for lastPlayed. Cash is then 77 and two-way -3, while
    // one-way, which the record lacks, stays 0.
    unknownMembers.header()
        .library()
        .classRecord(1, "Assets.Source.DataControl.Components.ProfileDataObject",
                     {{"ratio", 0, 6},
                      {"cash", 0, 8},
                      {"nickname", 1},
                      {"initial", 0, 3},
                      {"anything", 2},
                      {"lastPlayed", 0, 9},
                      {"highestScoreTwoWays", 0, 8}})
        .raw(std::vector<uint8_t>(8, 0x40))
        .i32(77)
        .string(2, "Ace")
        .u8('Q')
        .null()
        .raw(std::vector<uint8_t>(8, 0x01))
        .i32(-3)
        .end();
    SaveTest::StreamBuilder absentMembers; // a module with only two of its members
    // The root declares only the module and leaves out the three arrays. The module itself arrives
    // as a later record behind reference 3, with braking 9 and wheel name Wheels_X.
    absentMembers.header()
        .library()
        .classRecord(
            1, "Assets.Source.DataControl.Components.CarsDataObject",
            {{"vehicleCreationModule", 4, 0, "Assets.Source.Vehicles.Components.VehicleCreatorModule"}})
        .reference(3)
        .classRecord(3, "Assets.Source.Vehicles.Components.VehicleCreatorModule",
                     {{"braking", 0, 14}, {"wheelResourceName", 1}})
        .u16(9)
        .string(4, "Wheels_X")
        .end();
    std::vector<uint8_t> trailing = SaveTest::StreamBuilder::profile(1, 2, 3);
    // These bytes come after the end record that profile writes, so the object is already complete
    // and both readers accept it with a warning.
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});

    const std::pair<const char*, std::vector<uint8_t>> variants[] = {
        {"renamed library", renamed},
        {"reordered members", reordered.bytes},
        {"referenced struct element", referencedElement.bytes},
        {"unknown members", unknownMembers.bytes},
        {"absent members", absentMembers.bytes},
        {"trailing bytes", trailing},
    };
    for (const auto& [name, bytes] : variants) {
        SCOPED_TRACE(name);
        SaveTest::ScratchDir dir;
        SaveTest::writeBytes(dir / "variant.dat", bytes);
        const auto ours = KestrowUtility::dumpSaveFile(dir / "variant.dat");
        ASSERT_TRUE(ours.ok()) << ours.error();
        const SaveTest::CommandResult theirs = Peer::get().run({"read", (dir / "variant.dat").string()});
        // A fatal failure leaves the whole test, so the variants after this one do not run.
        ASSERT_EQ(theirs.exitCode, 0) << theirs.err;
        EXPECT_EQ(*ours, theirs.out);
        // Both warn about bytes after MessageEnd, and only then.
        EXPECT_EQ(ours.warning().empty(), theirs.err.empty()) << ours.warning() << " / " << theirs.err;
    }
}

} // namespace

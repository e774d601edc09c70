// The reader against broken and hostile streams: every one must fail with a message that says
// what is wrong — no crash, no hang, no huge allocation (the asan preset runs these too).

#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "fuzz/SaveReaderChecks.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/NrbfFormat.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
using SaveTest::StreamBuilder;
using Member = StreamBuilder::Member;

// Feeds damaged and unusual NRBF streams to DataSerializer::deserialize and dumpSaveData and pins
// down which are refused, with what message, and which are read, with what values. Streams are
// written record by record with StreamBuilder, or made by cutting and changing saved fixtures.
// brokenStreams() pairs each bad stream with a piece of its error text, and one test runs the
// whole table through both readers and the dump. Further tests cover cut files, changed bytes and
// the size and object limits, and the SaveLenientInput tests cover the accepted oddities. A record
// that declares members must be followed by their values in the declared order, so the order of
// the builder calls is the layout under test.
constexpr const char* kProfile = "Assets.Source.DataControl.Components.ProfileDataObject";
constexpr const char* kCars = "Assets.Source.DataControl.Components.CarsDataObject";
constexpr const char* kModule = "Assets.Source.Vehicles.Components.VehicleCreatorModule";
constexpr const char* kCar = "Assets.Source.DataControl.CarsData.Components.CarSpecifications";
constexpr const char* kWheel = "Assets.Source.DataControl.CarsData.Components.WheelSpecifications";
constexpr const char* kPaint = "Assets.Source.DataControl.CarsData.Components.PaintSpecifications";

// Each entry is name, BinaryTypeEnum, PrimitiveTypeEnum and class name; type 4 is a class, and an
// array of a class is written as the class name plus []. The order matters twice: values after
// carsRoot() fill these members in turn, and the tests on missing members pick entries 0 and 2 by
// index.
const std::vector<Member> kCarsMembers = {
    {"vehicleCreationModule", 4, 0, kModule},
    {"carsSpecifications", 4, 0, std::string(kCar) + "[]"},
    {"wheelsSpecifications", 4, 0, std::string(kWheel) + "[]"},
    {"paintsSpecification", 4, 0, std::string(kPaint) + "[]"},
};
// Type 1 is a string and takes no further information; type 0 is a primitive, here 14 for UInt16,
// so each rating takes two bytes. The three strings come first, which is why module() writes the
// names before the ratings.
const std::vector<Member> kModuleMembers = {
    {"bodyResourceName", 1}, {"wheelResourceName", 1}, {"paintResourceName", 1},
    {"speed", 0, 14},        {"handling", 0, 14},      {"braking", 0, 14},
};
// A Boolean (1) and a UInt16 (14), so the values of one item are one byte followed by two.
const std::vector<Member> kShopItemMembers = {{"isUnlocked", 0, 1}, {"price", 0, 14}};

// Header, library and the CarsDataObject record; the four member values come next.
StreamBuilder carsRoot() {
    StreamBuilder b;
    // The record ends just before its first value. A caller that goes on with another top-level
    // record must first write four values, or that record is taken for a member.
    b.header().library().classRecord(1, kCars, kCarsMembers);
    return b;
}

// A VehicleCreatorModule record with id 3 and all its values.
StreamBuilder& module(StreamBuilder& b, std::function<void(StreamBuilder&)> names) {
    // The id is fixed at 3, so callers point vehicleCreationModule at it with reference(3) and can
    // add only one module to a stream.
    b.classRecord(3, kModule, kModuleMembers);
    // The callback must write exactly three name values: a string, a reference or a null each.
    // With fewer, the reader would take the first rating byte for a record type.
    names(b);
    // Speed is 1, handling 2 and braking 3, so a reader that loses its place shows up as a wrong
    // rating.
    return b.u16(1).u16(2).u16(3);
}

// Builds a profile root with any member list, so a declaration can be wrong while the rest of the
// stream is in order. The values are passed as raw bytes and must match the declared types, unless
// the declaration itself is meant to be refused first; then they may be empty.
std::vector<uint8_t> profileWithMembers(const std::vector<Member>& members,
                                        const std::vector<uint8_t>& values) {
    StreamBuilder b;
    b.header().library().classRecord(1, kProfile, members).raw(values).end();
    return b.bytes;
}

// Packs the values as consecutive four-byte integers, ready to serve as the values of Int32
// members.
std::vector<uint8_t> int32s(std::initializer_list<int32_t> values) {
    StreamBuilder b;
    for (int32_t v : values)
        b.i32(v);
    return b.bytes;
}

// The profile stream with its first record after the library replaced by `record`.
std::vector<uint8_t> topLevel(const std::vector<uint8_t>& record) {
    // The header names object 1 as the root, so the records passed in use id 1 where the fault is
    // meant to lie in the record and not in a missing root.
    StreamBuilder b;
    b.header().library().raw(record).end();
    return b.bytes;
}

// One row of the table: a stream and the text that its refusal must contain.
struct BrokenStream {
    // Shown in the trace when a case fails; for the generated record type cases it is also the
    // expected message.
    std::string name;
    std::vector<uint8_t> bytes;
    std::string expected;          // part of the error message; the name itself when empty
    std::string dumpExpected = {}; // when the dump's message differs (it first looks at the root class)
};

// Builds the whole table in memory. Each stream aims at one fault and keeps what comes before it
// well formed, so that the reader gets as far as the check being tested.
std::vector<BrokenStream> brokenStreams() {
    // String lengths in the table are written seven bits per byte, lowest bits first, with the
    // high bit meaning that more follows. So ff ff ff 07 is 21 + 3 set bits, or 16777215, while ff
    // ff ff ff 7f sets 35 bits and cannot fit in 31.
    std::vector<BrokenStream> cases = {
        {"empty", {}, "the stream is empty"},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'r', 'e', 'a', 'm'}, "not an NRBF stream"},
        {"version 2.0", StreamBuilder().header(1, 2, 0).end().bytes, "unsupported stream version 2.0"},
        {"header only", StreamBuilder().header().bytes, "without a MessageEnd record"},
        {"no objects", StreamBuilder().header().end().bytes, "root object id 1, which is not in the stream"},
        {"root id not present",
         [] {
             // The object in the stream has id 1 and is complete; only the header's root id 7
             // points nowhere.
             StreamBuilder b;
             b.header(7).library().profileClass().i32(1).i32(2).i32(3).end();
             return b.bytes;
         }(),
         "root object id 7"},
        {"object id 0",
         [] {
             // Header and record agree on id 0, so looking up the root would succeed; the refusal
             // has to come from the id itself.
             StreamBuilder b;
             b.header(0).library().profileClass(0).i32(1).i32(2).i32(3).end();
             return b.bytes;
         }(),
         "object id 0 is not valid"},
        {"no MessageEnd",
         [] {
             auto bytes = StreamBuilder::profile(1, 2, 3);
             // MessageEnd is a single byte, so dropping the last byte leaves a complete object
             // with no end mark.
             bytes.pop_back();
             return bytes;
         }(),
         "without a MessageEnd record"},
        {"MessageEnd inside an object", carsRoot().null().end().raw({0, 0, 0}).bytes,
         "MessageEnd inside object id 1"},
        {"ObjectNull after the root",
         [] {
             // The three integers complete the profile, so the null after them belongs to no
             // member and stands at the top level.
             StreamBuilder b;
             b.header().library().profileClass().i32(1).i32(2).i32(3).null().end();
             return b.bytes;
         }(),
         "ObjectNull (10) at the top level"},
        {"MemberReference at the top level", topLevel(StreamBuilder().reference(1).bytes),
         "MemberReference (9) at the top level"},

        // Lengths and counts beyond what remains, or beyond the limits.
        {"string length over 31 bits",
         topLevel(StreamBuilder().u8(6).i32(1).raw({0xff, 0xff, 0xff, 0xff, 0x7f}).bytes),
         "not a valid 31-bit count"},
        {"string longer than the stream",
         topLevel(StreamBuilder().u8(6).i32(1).raw({0xff, 0xff, 0xff, 0x07}).bytes),
         "claims 16777215 bytes, only"},
        {"huge member count", topLevel(StreamBuilder().u8(5).i32(1).str(kProfile).i32(0x7fffffff).bytes),
         "claims 2147483647 members"},
        {"negative member count", topLevel(StreamBuilder().u8(5).i32(1).str(kProfile).i32(-1).bytes),
         "claims -1 members"},
        {"huge array length", topLevel(StreamBuilder().structArray(1, 0x7fffffff, kCar).bytes),
         "array length 2147483647 is out of range"},
        {"negative array length", topLevel(StreamBuilder().structArray(1, -5, kCar).bytes),
         "array length -5"},
        {"array longer than the limit",
         [] {
             // 65537 is one more than the largest length allowed, so this case checks the exact
             // boundary.
             StreamBuilder b;
             b.header().library().structArray(1, 65537, kCar);
             // Each ObjectNull is one byte of value 10, so 65537 of them give every claimed
             // element a record. The length is then plausible for the bytes that remain, and only
             // the fixed limit can refuse it.
             b.bytes.resize(b.bytes.size() + 65537, 10); // enough ObjectNull records to fill it
             return b.end().bytes;
         }(),
         "array length 65537 is out of range (0..65536)"},
        {"jagged array",
         topLevel(StreamBuilder().u8(7).i32(1).u8(1).i32(1).i32(0).u8(4).str(kCar).i32(2).bytes),
         "unsupported array shape"},
        {"rank-2 array",
         topLevel(StreamBuilder().u8(7).i32(1).u8(0).i32(2).i32(0).u8(4).str(kCar).i32(2).bytes),
         "unsupported array shape"},
        {"invalid BinaryTypeEnum", profileWithMembers({{"cash", 9}}, {}), "invalid BinaryTypeEnum value 9"},
        {"invalid PrimitiveTypeEnum", profileWithMembers({{"cash", 0, 18}}, {}),
         "invalid PrimitiveTypeEnum value 18"},
        {"invalid UTF-8 in a name", topLevel(StreamBuilder().string(1, "bad \xc0\xaf").bytes),
         "not valid UTF-8"},
        {"encoded surrogate", topLevel(StreamBuilder().string(1, "\xed\xa0\x80").bytes), "not valid UTF-8"},

        // Ids, libraries and references.
        {"duplicate object id",
         [] {
             // The reference and three nulls complete the root, and the module follows as object
             // 3. Its first two names are both strings with id 5, and the second one is the
             // duplicate.
             StreamBuilder b = carsRoot();
             b.reference(3).null().null().null();
             module(b, [](StreamBuilder& s) { s.string(5, "a").string(5, "b").null(); });
             return b.end().bytes;
         }(),
         "object id 5 is used twice"},
        {"too many libraries",
         [] {
             StreamBuilder b;
             b.header();
             // Ids 2 to 399 make 398 libraries, past the limit of 256. The ids all differ, so the
             // duplicate id check cannot fire first.
             for (int id = 2; id < 400; ++id)
                 b.library(id, "L");
             return b.end().bytes;
         }(),
         "more than 256 libraries"},
        {"duplicate library id", StreamBuilder().header().library().library().end().bytes,
         "library id 2 is defined twice"},
        {"undefined library",
         [] {
             // No library record is written, although the class record refers to library 2.
             StreamBuilder b;
             b.header().profileClass().i32(1).i32(2).i32(3).end();
             return b.bytes;
         }(),
         "names library id 2, which has not been defined"},
        {"ClassWithId before its metadata",
         [] {
             // Object 1 says it has the same layout as object -9, which no record has defined, so
             // the reader cannot know which values follow.
             StreamBuilder b;
             b.header().library().classWithId(1, -9).end();
             return b.bytes;
         }(),
         "class metadata of object id -9"},
        {"dangling reference", carsRoot().null().reference(99).null().null().end().bytes,
         "object id 99, which is not in the stream"},
        {"cycle: the module is the root", carsRoot().reference(1).null().null().null().end().bytes,
         "vehicleCreationModule must be a 'Assets.Source.Vehicles.Components.VehicleCreatorModule', but "
         "object id 1"},
        {"cycle: an element is its own array",
         [] {
             // The nulls place reference(3) in the third member, the wheels. Array 3 then holds a
             // reference to itself as its only element; the type check refuses an array where a
             // wheel must be, so the cycle is not followed.
             StreamBuilder b = carsRoot();
             b.null().null().reference(3).null().structArray(3, 1, kWheel).reference(3).end();
             return b.bytes;
         }(),
         "wheelsSpecifications[0] must be a '" + std::string(kWheel) + "', but object id 3 (an array)"},
        {"objects nested too deeply",
         [] {
             // Type 2 lets cash hold any object, so each record can carry the next one as its
             // value.
             StreamBuilder b;
             b.header().library().classRecord(1, kProfile, {{"cash", 2}});
             // Ids 102 to 149 add 48 objects, each inside the one before; with the root that is 49
             // levels against a limit of 32. The stream has no closing records because the depth
             // check must fire before the end is reached.
             for (int id = 2; id < 50; ++id)
                 b.classWithId(id + 100, 1);
             return b.bytes;
         }(),
         "nested more than 32 deep"},

        // Well-formed streams of the wrong shape.
        {"unknown root class",
         [] {
             // The members and values are those of a real profile and only the last letter of the
             // class name differs, so the refusal rests on the name.
             StreamBuilder b;
             b.header()
                 .library()
                 .classRecord(1, "Assets.Source.DataControl.Components.ProfileDataObjecX",
                              {{"cash", 0, 8}, {"highestScoreOneWay", 0, 8}, {"highestScoreTwoWays", 0, 8}})
                 .i32(1)
                 .i32(2)
                 .i32(3)
                 .end();
             return b.bytes;
         }(),
         "must be a 'Assets.Source.DataControl.Components.ProfileDataObject', but object id 1 (a class "
         "instance of "
         "'Assets.Source.DataControl.Components.ProfileDataObjecX')",
         "its root object is a 'Assets.Source.DataControl.Components.ProfileDataObjecX'"},
        {"root is a string", topLevel(StreamBuilder().string(1, "hello").bytes), "object id 1 (a string)",
         "its root object is not a class instance"},
        {"a skipped member declared as a foreign class",
         [] {
             // The value of stats is null and the profile has no such member, yet the declared
             // class alone is enough to refuse the stream.
             StreamBuilder b;
             b.header().library().classRecord(1, kProfile, {{"cash", 0, 8}, {"stats", 4, 0, "Game.Stats"}});
             return b.i32(1).null().end().bytes;
         }(),
         "member ProfileDataObject.stats is declared as class 'Game.Stats', which is not a save-data class"},
        {"an object of a foreign class beside the root",
         [] {
             // The root is complete and nothing refers to object 2, so this shows that objects the
             // result would not use are checked as well.
             StreamBuilder b;
             b.header().library().profileClass().i32(1).i32(2).i32(3);
             return b.classRecord(2, "Game.Stats", {{"races", 0, 8}}).i32(4).end().bytes;
         }(),
         "the stream holds an object of class 'Game.Stats', which is not a save-data class"},
        {"a skipped array of a foreign class",
         [] {
             // All four members are null, so array 3 is not referenced, and it has no elements.
             // Its declared element class is still checked.
             StreamBuilder b = carsRoot();
             b.null().null().null().null();
             return b.structArray(3, 0, "Game.Stats").end().bytes;
         }(),
         "array id 3 holds elements of class 'Game.Stats', which is not a save-data class"},
        {"duplicate member",
         profileWithMembers({{"cash", 0, 8}, {"cash", 0, 8}, {"highestScoreTwoWays", 0, 8}},
                            int32s({1, 2, 3})),
         "has the member 'cash' twice"},
        {"wrong primitive type",
         profileWithMembers({{"cash", 0, 8}, {"highestScoreOneWay", 0, 8}, {"highestScoreTwoWays", 0, 9}},
                            StreamBuilder().i32(1).i32(2).i32(3).i32(0).bytes),
         "highestScoreTwoWays is declared as Int64 instead of Int32"},
        {"string member declared as a number",
         [] {
             // The first name is declared as UInt16 and given a two-byte value, so the record
             // parses and the fault shows only when the member is matched with the string it
             // should be.
             StreamBuilder b = carsRoot();
             b.reference(3)
                 .null()
                 .null()
                 .null()
                 .classRecord(3, kModule,
                              {{"bodyResourceName", 0, 14},
                               {"wheelResourceName", 1},
                               {"paintResourceName", 1},
                               {"speed", 0, 14},
                               {"handling", 0, 14},
                               {"braking", 0, 14}})
                 .u16(0)
                 .null()
                 .null()
                 .u16(1)
                 .u16(2)
                 .u16(3)
                 .end();
             return b.bytes;
         }(),
         "bodyResourceName is declared as UInt16 instead of String"},
        {"string member holding a class",
         [] {
             // The name refers back to object 1, the root: the id exists but is a class instance.
             // This also makes a loop from root to module and back, which the type check stops.
             StreamBuilder b = carsRoot();
             b.reference(3).null().null().null();
             module(b, [](StreamBuilder& s) { s.reference(1).null().null(); });
             return b.end().bytes;
         }(),
         "bodyResourceName must be a string, but object id 1"},
        {"array of the wrong class",
         [] {
             // The array has length 0, so there is no element to object to; the element class in
             // the array record must be compared as well.
             StreamBuilder b = carsRoot();
             b.null().reference(3).null().null().structArray(3, 0, kWheel).end();
             return b.bytes;
         }(),
         "carsSpecifications must be an array of '" + std::string(kCar) + "'"},
        {"array member holding a string",
         [] {
             // Object 3 exists but is a string, so the reference resolves and the refusal comes
             // from the kind of object found.
             StreamBuilder b = carsRoot();
             b.null().null().null().reference(3).string(3, "paint").end();
             return b.bytes;
         }(),
         "paintsSpecification must be an array, but object id 3 (a string)"},
        {"null struct element",
         [] {
             // The array has room for one paint and holds a null there. Array members may be null
             // as a whole, but their elements may not.
             StreamBuilder b = carsRoot();
             b.null().null().null().reference(3).structArray(3, 1, kPaint).null().end();
             return b.bytes;
         }(),
         "paintsSpecification[0] is null"},
        {"wheel where a paint belongs",
         [] {
             // The array declares paints, while its one element is a complete wheel record with
             // values for both of its members. The stream therefore reads to the end, and the
             // mismatch lies in the element's class. BinaryFormatter gives objects stored inline
             // as values negative ids, hence -4.
             StreamBuilder b = carsRoot();
             b.null()
                 .null()
                 .null()
                 .reference(3)
                 .structArray(3, 1, kPaint)
                 .classRecord(-4, kWheel, kShopItemMembers)
                 .u8(1)
                 .u16(5)
                 .end();
             return b.bytes;
         }(),
         "paintsSpecification[0] must be a '" + std::string(kPaint) + "'"},
    };

    // Record types BinaryFormatter does not write for these classes, at the top level and as a value.
    for (uint8_t type : {2, 3, 4, 8, 13, 14, 15, 16, 17, 21, 22, 0x2a, 0xff}) {
        // The description of the type is built by the reader's own helper, so the case name can
        // double as the expected message and the last field stays empty. Thirteen types in two
        // places add 26 cases.
        const std::string name = KestrowUtility::Nrbf::describeRecordType(type);
        // The two integers after the type byte keep the stream from ending right there, so the
        // failure is about the type and not about missing bytes.
        cases.push_back(
            {name + " at the top level", topLevel(StreamBuilder().u8(type).i32(1).i32(1).bytes), ""});
        // Here the type byte stands where the value of the root's first member,
        // vehicleCreationModule, should begin.
        cases.push_back({name + " as a member value", carsRoot().u8(type).i32(1).i32(1).end().bytes, ""});
    }
    return cases;
}

// Runs each stream through all three entry points. The ASSERT checks come before error() is read
// and end the whole test at the first stream that is accepted; a wrong message is only recorded,
// and the loop goes on.
TEST(SaveHostileInput, EachBrokenStreamFailsWithItsMessage) {
    for (const BrokenStream& c : brokenStreams()) {
        SCOPED_TRACE(c.name);
        const auto profile = DataSerializer::deserialize<ProfileDataObject>(c.bytes);
        const auto cars = DataSerializer::deserialize<CarsDataObject>(c.bytes);
        const auto dump = KestrowUtility::dumpSaveData(c.bytes);
        // A case built for one class must also fail as the other.
        ASSERT_FALSE(profile.ok());
        // The class asked for must not matter: a profile stream is no car catalogue, and a broken
        // one is neither.
        ASSERT_FALSE(cars.ok());
        ASSERT_FALSE(dump.ok());
        // The messages for unsupported record types are the case names themselves.
        const std::string expected = c.expected.empty() ? c.name : c.expected;
        // One of the two messages is enough. A cars stream read as a profile can be refused for
        // its root class, before the faulty member is looked at, and the other way round.
        const bool mentioned = profile.error().find(expected) != std::string::npos ||
                               cars.error().find(expected) != std::string::npos;
        EXPECT_TRUE(mentioned) << "profile: " << profile.error() << "\ncars: " << cars.error();
        // The dump falls back to the same text unless the case gives its own, as the two cases
        // with a wrong root do.
        const std::string dumpExpected = c.dumpExpected.empty() ? expected : c.dumpExpected;
        EXPECT_NE(dump.error().find(dumpExpected), std::string::npos) << dump.error();
    }
}

// Cuts each fixture at lengths from 0 to one byte short of the full file and expects a refusal
// each time. The dump takes no class argument, so one loop serves fixtures of either class.
TEST(SaveHostileInput, EveryPrefixOfEveryFixtureFailsCleanly) {
    for (const std::string& name : SaveTest::fixtureNames()) {
        const std::vector<uint8_t> bytes = SaveTest::readBytes(SaveTest::fixturesDir() / name);
        // For a fixture of 10000 bytes this tries each length up to 2999, then multiples of 11
        // from 3003, and from 9960 on each length again, because the last 40 cuts are exempt from
        // sampling.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // Past the first 3000 bytes the large fixtures only repeat the same records: sample
            // them, but keep every cut near the end.
            if (length >= 3000 && length % 11 != 0 && length + 40 < bytes.size()) continue;
            // The span only views the fixture's bytes, so thousands of cuts need no copies; the
            // vector has to outlive it.
            const std::span<const uint8_t> prefix(bytes.data(), length);
            const auto result = KestrowUtility::dumpSaveData(prefix);
            ASSERT_FALSE(result.ok()) << name << " cut at " << length;
            ASSERT_FALSE(result.error().empty());
            // A cut stream always reads as one that ends too early.
            if (length > 0) {
                // Length 0 is left out because an empty stream has its own message, "the stream is
                // empty".
                ASSERT_NE(result.error().find("the stream ends"), std::string::npos)
                    << name << " cut at " << length << ": " << result.error();
            }
        }
    }
}

// Not every change has to be refused: the test asks that a refusal carries a message and that a
// stream the cars reader accepts can also be dumped.
TEST(SaveHostileInput, SingleByteChangesNeverCrash) {
    // Every byte of cars_basic changed to a few telling values; whatever reads must dump.
    const std::vector<uint8_t> original = SaveTest::readBytes(SaveTest::fixturesDir() / "cars_basic.dat");
    int accepted = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (uint8_t v : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            // A fresh copy for each value keeps the changes from adding up, so each stream differs
            // from the fixture in one byte.
            std::vector<uint8_t> bytes = original;
            // Writing the value already there would test the intact fixture and count it as an
            // accepted change.
            if (bytes[i] == v) continue;
            bytes[i] = v;
            const auto cars = DataSerializer::deserialize<CarsDataObject>(bytes);
            if (cars.ok()) {
                ++accepted; // a value byte changed: still a valid stream
                ASSERT_TRUE(KestrowUtility::dumpSaveData(bytes).ok());
            } else {
                ASSERT_FALSE(cars.error().empty());
            }
        }
    }
    // The value bytes (ratings, prices) are free to change; the rest is structure.
    EXPECT_GT(accepted, 0);
}

TEST(SaveHostileInput, OversizedStreamsAreRefusedBeforeParsing) {
    std::vector<uint8_t> bytes = StreamBuilder::profile(1, 2, 3);
    // One byte over the limit: 4194305 bytes. The front is still a valid profile, and bytes after
    // the end are otherwise only warned about, so the size is the one reason to refuse.
    bytes.resize(KestrowUtility::Nrbf::kMaxStreamBytes + 1, 0);
    const auto result = DataSerializer::deserialize<ProfileDataObject>(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("more than the 4194304"), std::string::npos) << result.error();
}

TEST(SaveHostileInput, TooManyObjectsAreRefused) {
    // 300000 one-character strings: small enough a file, but more objects than any save has.
    StreamBuilder b;
    b.header().library();
    // The string ids run from 3 to 300002, which avoids library id 2. Each record takes 7 bytes
    // (type, four-byte id, length, one character), about 2.1 million in all and below the stream
    // size limit, so the limit of 262144 objects is what stops the read.
    for (int id = 2; id < 300002; ++id)
        b.string(id + 1, "s");
    const auto result = DataSerializer::deserialize<CarsDataObject>(b.end().bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("more than 262144 objects"), std::string::npos) << result.error();
}

// ---- what is accepted although BinaryFormatter would not write it ----------------------------------

TEST(SaveLenientInput, NullRootReadsAsEmptyAndTheDumpRefusesItAsTheGameDoes) {
    // A null record in place of the root is a success for deserialize, with an empty optional
    // inside the result. Callers must therefore test both layers: ok() first, then has_value().
    const std::vector<uint8_t> bytes = StreamBuilder().header().null().end().bytes;
    const auto profile = DataSerializer::deserialize<ProfileDataObject>(bytes);
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_FALSE(profile->has_value());
    const auto cars = DataSerializer::deserialize<CarsDataObject>(bytes);
    ASSERT_TRUE(cars.ok()) << cars.error();
    EXPECT_FALSE(cars->has_value());
    // The game moves such a file aside ("the file holds no profile"); the dump does not show it.
    const auto dump = KestrowUtility::dumpSaveData(bytes);
    // The dump has no object to choose a class from, so what is an empty success for the readers
    // is an error here.
    ASSERT_FALSE(dump.ok());
    EXPECT_EQ(dump.error(),
              "not a save file: its root object is null, so it holds no profile and no car catalogue");
}

TEST(SaveHostileInput, ATopLevelNullBeforeTheRootIsRefusedByEveryReader) {
    // Written out, and with one stray ObjectNull byte in front of the root of a real profile.
    std::vector<uint8_t> stray = StreamBuilder::profile(500, 0, 0);
    // The header is one type byte and four 32-bit integers, so the root's type byte sits at offset
    // 86.
    const std::size_t rootRecord = 17 + 69; // after the header (17 bytes) and the library record
    // Confirms that offset 86 really holds the start of the root record (type 5) before a byte is
    // inserted there. If the library record in the builder changed its length, the null would land
    // inside another record and test something else.
    ASSERT_EQ(stray[rootRecord], 0x05);
    stray.insert(stray.begin() + rootRecord, 0x0a);
    StreamBuilder built;
    // Here the null comes before the library record, so the two streams also show that a library
    // in between makes no difference: the object record after the null is what is refused.
    built.header().null().library().profileClass().i32(1).i32(2).i32(3).end();
    for (const std::vector<uint8_t>& bytes : {built.bytes, stray}) {
        const auto profile = DataSerializer::deserialize<ProfileDataObject>(bytes);
        ASSERT_FALSE(profile.ok());
        EXPECT_NE(profile.error().find("an object record follows a top-level ObjectNull"), std::string::npos)
            << profile.error();
        EXPECT_FALSE(DataSerializer::deserialize<CarsDataObject>(bytes).ok());
        EXPECT_FALSE(KestrowUtility::dumpSaveData(bytes).ok());
        // An empty string means that the shared reader checks found nothing to object to in how
        // this stream is handled.
        EXPECT_EQ(SaveReaderChecks::check(bytes), "");
    }
}

TEST(SaveLenientInput, TrailingBytesAreIgnoredWithAWarning) {
    std::vector<uint8_t> bytes = StreamBuilder::profile(10, 20, 30);
    // The four bytes follow MessageEnd, so they are outside the stream. They lead to a warning on
    // a successful result, where a missing end would be an error.
    bytes.insert(bytes.end(), {1, 2, 3, 4});
    const auto profile = DataSerializer::deserialize<ProfileDataObject>(bytes);
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(**profile, ProfileDataObject(10, 20, 30));
    EXPECT_EQ(profile.warning(), "4 byte(s) after the end of the stream (ignored)");
}

TEST(SaveLenientInput, ClassesMatchByNameWhateverTheLibraryAndMembersInAnyOrder) {
    StreamBuilder b;
    // The library has id 5 and a foreign name, and the class record refers to it through its last
    // argument. The values follow the order of this record: 3 for two ways, 1 for cash, 2 for one
    // way.
    b.header()
        .library(5, "Some.Other.Library, Version=1.2.3.4")
        .classRecord(1, kProfile,
                     {{"highestScoreTwoWays", 0, 8}, {"cash", 0, 8}, {"highestScoreOneWay", 0, 8}}, 5)
        .i32(3)
        .i32(1)
        .i32(2)
        .end();
    const auto profile = DataSerializer::deserialize<ProfileDataObject>(b.bytes);
    ASSERT_TRUE(profile.ok()) << profile.error();
    // The constructor takes cash, one way, two ways, so 1, 2, 3 proves that the values were
    // matched by member name and not by position.
    EXPECT_EQ(**profile, ProfileDataObject(1, 2, 3));
}

TEST(SaveLenientInput, MembersTheRecordLacksAreSkippedWhateverTheirType) {
    // As BinaryFormatter reads a stream of a newer version of the class: unknown members of every
    // kind between the known ones, their values (objects included) read and then dropped.
    StreamBuilder b;
    // The unknown members have different widths: one byte for the Boolean, eight each for the
    // Int64 and the Double, one for the character Q. A wrong width would shift every later value,
    // so the known members placed between them reveal it. lastCar uses a save-data class because a
    // foreign one would be refused even in a skipped member.
    b.header()
        .library()
        .classRecord(1, kProfile,
                     {{"nitro", 0, 1},
                      {"cash", 0, 8},
                      {"lastPlayed", 0, 9},
                      {"nickname", 1},
                      {"highestScoreOneWay", 0, 8},
                      {"ratio", 0, 6},
                      {"lastCar", 4, 0, kModule},
                      {"anything", 2},
                      {"highestScoreTwoWays", 0, 8},
                      {"initial", 0, 3}})
        .u8(1)
        .i32(-7)
        .raw(std::vector<uint8_t>(8, 0xee))
        .string(2, "Ace")
        .i32(70)
        .raw(std::vector<uint8_t>(8, 0x11))
        .reference(3)
        .null()
        .i32(80)
        .u8('Q');
    // Supplies object 3 for the skipped lastCar. Its first name refers to string 2, which arrived
    // as the value of the skipped nickname, so objects read in skipped members must still count as
    // present.
    module(b, [](StreamBuilder& s) { s.reference(2).null().null(); });
    const auto profile = DataSerializer::deserialize<ProfileDataObject>(b.end().bytes);
    ASSERT_TRUE(profile.ok()) << profile.error();
    EXPECT_EQ(**profile, ProfileDataObject(-7, 70, 80));
}

TEST(SaveLenientInput, MembersTheStreamLacksKeepTheirDefaults) {
    // Each case brings its own check, because what must keep its default differs from stream to
    // stream.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(const CarsDataObject&)> check;
    };
    const Case cases[] = {
        {"a class with no members at all",
         [] {
             // The record declares no members, so no values follow and the end mark comes directly
             // after it.
             StreamBuilder b;
             b.header().library().classRecord(1, kCars, {});
             return b.end().bytes;
         }(),
         [](const CarsDataObject& cars) { EXPECT_TRUE(cars == CarsDataObject{}); }},
        {"a module without its names and ratings",
         [] {
             StreamBuilder b;
             // Only the first of the four root members is declared, so a single reference
             // completes the root.
             b.header().library().classRecord(1, kCars, {kCarsMembers[0]}).reference(3);
             b.classRecord(3, kModule, {{"handling", 0, 14}}).u16(61);
             return b.end().bytes;
         }(),
         [](const CarsDataObject& cars) {
             // An ASSERT that fails in a lambda returns from the lambda only; it keeps the lines
             // below from reading a module that is not there, and the loop then goes on with its
             // other checks.
             ASSERT_TRUE(cars.vehicleCreationModule);
             EXPECT_EQ(cars.vehicleCreationModule->bodyResourceName, std::nullopt);
             EXPECT_EQ(cars.vehicleCreationModule->speed, 0);
             EXPECT_EQ(cars.vehicleCreationModule->handling, 61);
             EXPECT_FALSE(cars.carsSpecifications);
         }},
        {"shop items that lack their price",
         [] {
             StreamBuilder b;
             b.header().library().classRecord(1, kCars, {kCarsMembers[2]}).reference(3);
             // The first wheel defines the layout with isUnlocked alone, so its value is a single
             // byte.
             b.structArray(3, 2, kWheel).classRecord(-4, kWheel, {{"isUnlocked", 0, 1}}).u8(1);
             // The second wheel, -5, reuses the layout of -4 and so lacks the price too; its one
             // byte is 0 for locked.
             return b.classWithId(-5, -4).u8(0).end().bytes;
         }(),
         [](const CarsDataObject& cars) {
             ASSERT_TRUE(cars.wheelsSpecifications);
             // The size has to be right before elements 0 and 1 are read below.
             ASSERT_EQ(cars.wheelsSpecifications->size(), 2u);
             EXPECT_TRUE((*cars.wheelsSpecifications)[0].isUnlocked);
             EXPECT_EQ((*cars.wheelsSpecifications)[0].price, 0);
             EXPECT_FALSE((*cars.wheelsSpecifications)[1].isUnlocked);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cars = DataSerializer::deserialize<CarsDataObject>(c.bytes);
        ASSERT_TRUE(cars.ok()) << cars.error();
        ASSERT_TRUE(cars->has_value());
        c.check(**cars);
        const auto dump = KestrowUtility::dumpSaveData(c.bytes);
        ASSERT_TRUE(dump.ok()) << dump.error();
        // The dump must equal the JSON of the object just read, so members missing from the stream
        // appear there with the same defaults.
        EXPECT_EQ(*dump, KestrowUtility::dumpJson(**cars));
    }
}

TEST(SaveLenientInput, LibrariesMayComeBetweenValues) {
    // A library record in front of a member value, and the names shared by reference.
    StreamBuilder b = carsRoot();
    b.reference(3).null().null().null();
    // The library record stands where the first name is expected and must not be counted as a
    // value. The string behind it fills the body name, and the two references to id 7 fill the
    // wheel and paint names.
    module(b, [](StreamBuilder& s) {
        s.library(40, "Late.Library").string(7, "Std").reference(7).reference(7);
    });
    const auto cars = DataSerializer::deserialize<CarsDataObject>(b.end().bytes);
    ASSERT_TRUE(cars.ok()) << cars.error();
    const auto& m = *(*cars)->vehicleCreationModule;
    EXPECT_EQ(m.bodyResourceName, "Std");
    EXPECT_EQ(m.paintResourceName, "Std");
    // Braking is the last value of the module, so 3 shows that the extra library record shifted
    // nothing after it.
    EXPECT_EQ(m.braking, 3);
}

} // namespace

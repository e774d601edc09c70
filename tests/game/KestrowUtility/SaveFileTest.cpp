// Saving and loading through files: round trips, safe replacement, append mode, and the errors
// for files that are missing, unreadable, or of the wrong kind.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "SaveTestSupport.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

using Assets::Source::DataControl::CarsData::Components::CarSpecifications;
using Assets::Source::DataControl::CarsData::Components::PaintSpecifications;
using Assets::Source::DataControl::CarsData::Components::WheelSpecifications;
using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Makes a save with the given number of identical cars, so the count alone sets its size. The
// wheel and paint lists are not filled in; the test of the largest save adds them itself.
CarsDataObject garage(std::size_t cars) {
    CarsDataObject data;
    data.vehicleCreationModule = {{"Body_01"}, {"Wheel_01"}, {"Paint_01"}, 100, 60, 70};
    data.carsSpecifications.emplace(cars,
                                    CarSpecifications(100, 200, 150, 60, 150, 90, 70, 160, 100, true, 5000));
    return data;
}

// Saves one object of each kind and compares the profile's file with the serializer's output byte
// for byte, so that nothing is added before or after the stream.
TEST(SaveFile, WrittenFilesReadBackAndHoldExactlyTheStream) {
    SaveTest::ScratchDir dir;
    const ProfileDataObject profile(500, 1200, 800);
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(dir / "ProfileData.dat", profile).ok());
    const CarsDataObject cars = garage(3);
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(dir / "CarsData.dat", cars).ok());

    EXPECT_EQ(SaveTest::readBytes(dir / "ProfileData.dat"), DataSerializer::serialize(profile));
    const auto profileBack = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(dir / "ProfileData.dat");
    ASSERT_TRUE(profileBack.ok()) << profileBack.error();
    // The result is checked before it is opened; one star reaches what the result holds and the
    // second the object itself.
    EXPECT_EQ(**profileBack, profile);
    const auto carsBack = DataSerializer::ReadFromBinaryFile<CarsDataObject>(dir / "CarsData.dat");
    ASSERT_TRUE(carsBack.ok()) << carsBack.error();
    EXPECT_TRUE(**carsBack == cars);
    // No temporary file is left behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"CarsData.dat", "ProfileData.dat"}));
}

// Writing 255 cars and then one over the same path would leave the tail of the longer stream if
// the file were overwritten in place without being shortened. The reader would then warn about
// extra bytes, so the warning must be empty.
TEST(SaveFile, ReplacingALargerFileLeavesNoOldBytes) {
    SaveTest::ScratchDir dir;
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(dir / "save.dat", garage(255)).ok());
    const CarsDataObject small = garage(1);
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(dir / "save.dat", small).ok());
    EXPECT_EQ(SaveTest::readBytes(dir / "save.dat"), DataSerializer::serialize(small));
    const auto back = DataSerializer::ReadFromBinaryFile<CarsDataObject>(dir / "save.dat");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(back.warning().empty());
}

// Each path is blocked in a different way. The message must give the path and the reason, and the
// folder must look as it did before.
TEST(SaveFile, FailedWritesNameThePathAndLeaveNothingBehind) {
    SaveTest::ScratchDir dir;
    SaveTest::writeText(dir / "plain-file", "x");
    // A folder with something in it stands where the save should go. The file inside must survive,
    // which shows that the folder was not cleared to make room.
    fs::create_directories(dir / "occupied" / "ProfileData.dat");
    SaveTest::writeText(dir / "occupied" / "ProfileData.dat" / "inside", "keep me");
    struct Case {
        fs::path path;
        std::string reason;
    };
    const Case cases[] = {
        {dir / "missing" / "ProfileData.dat", "No such file or directory"},
        {dir / "plain-file" / "ProfileData.dat", "Not a directory"},
        {dir / "occupied" / "ProfileData.dat", "it is a folder, not a regular file"}, // in the way
        {dir.path() / "", "names a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto result = DataSerializer::WriteToBinaryFile(c.path, ProfileDataObject(1, 2, 3));
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(contains(result.error(), "'" + c.path.string() + "'")) << result.error();
        EXPECT_TRUE(contains(result.error(), c.reason)) << result.error();
    }
    // The folder named missing is not listed, so a failed save does not create the folders on its
    // path.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"occupied", "plain-file"}));
    EXPECT_EQ(SaveTest::readText(dir / "occupied" / "ProfileData.dat" / "inside"), "keep me");
    // Counts what lies beside the blocked target, where a forgotten temporary file would be found.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "occupied"), fs::directory_iterator()), 1);
}

// Restores the file size limit and SIGXFSZ handling of the process when it goes out of scope.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, not for one file, so keep the object's scope as short
    // as possible.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _previous = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        // Starts from the saved limits and lowers just the soft one. An ordinary process cannot
        // raise its hard limit again, so lowering that too would make the restoring fail.
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previous);
    }

  private:
    rlimit _saved{};
    void (*_previous)(int) = nullptr;
};

// The write runs out of room partway through, after which the old save must still be there in
// full. This is why the new bytes go to a temporary file and take over the save's name only once
// they are complete.
TEST(SaveFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    SaveTest::ScratchDir dir;
    const auto path = dir / "CarsData.dat";
    const CarsDataObject old = garage(2);
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(path, old).ok());
    const std::vector<uint8_t> oldBytes = SaveTest::readBytes(path);

    // Declared outside the block so that the limit is lifted again before the result is checked;
    // otherwise the checks and the test program's own output would run under it.
    engine::Result<void> result = engine::Result<void>::success();
    {
        // With 4096 bytes allowed, the first part of the stream fits and the rest does not, so the
        // failure comes in the middle of the write.
        FileSizeLimit limit(4096); // the 255-car stream is about 9 KB
        result = DataSerializer::WriteToBinaryFile(path, garage(255));
    }
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(contains(result.error(), "cannot save '" + path.string() + "'")) << result.error();
    EXPECT_TRUE(contains(result.error(), "File too large")) << result.error();
    EXPECT_EQ(SaveTest::readBytes(path), oldBytes);
    // The partly written temporary file must have been removed as well.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"CarsData.dat"});
}

// A value that could be written but not read back would cost the player the save, so the writer
// refuses it before it touches the existing file.
TEST(SaveFile, ValuesTheReaderWouldRefuseAreNotSaved) {
    SaveTest::ScratchDir dir;
    const auto path = dir / "CarsData.dat";
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(path, garage(1)).ok());
    const std::vector<uint8_t> oldBytes = SaveTest::readBytes(path);

    CarsDataObject badName = garage(1);
    // The byte 0xff cannot occur anywhere in valid UTF-8, so this name is refused whatever comes
    // before it.
    badName.vehicleCreationModule->paintResourceName = "Paint_\xff";
    // 65537 is one more than the limit, and the same count less one is accepted further down, so
    // the two cases fix the boundary from both sides.
    const std::pair<CarsDataObject, std::string> cases[] = {
        {garage(65537), "carsSpecifications has 65537 entries; a save file holds at most 65536"},
        {badName, "vehicleCreationModule.paintResourceName is not valid UTF-8"},
    };
    for (const auto& [value, message] : cases) {
        const auto result = DataSerializer::WriteToBinaryFile(path, value);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(contains(result.error(), message)) << result.error();
    }
    EXPECT_EQ(SaveTest::readBytes(path), oldBytes);
    // The largest save the writer accepts must also be within the reader's limits.
    CarsDataObject largest = garage(65536);
    largest.wheelsSpecifications.emplace(65536, WheelSpecifications(true, 1));
    largest.paintsSpecification.emplace(65536, PaintSpecifications(false, 2));
    const auto written = DataSerializer::WriteToBinaryFile(path, largest);
    ASSERT_TRUE(written.ok()) << written.error();
    const auto back = DataSerializer::ReadFromBinaryFile<CarsDataObject>(path);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(**back == largest);
}

// Appending to a missing file creates it, and a second append puts a complete stream after the
// first. Reading stops at the end of the first stream, so the older values 1, 2, 3 come back and
// not the newer ones.
TEST(SaveFile, AppendAddsASecondStreamThatReadingIgnores) {
    SaveTest::ScratchDir dir;
    const auto path = dir / "ProfileData.dat";
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(path, ProfileDataObject(1, 2, 3), true).ok());
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(path, ProfileDataObject(4, 5, 6), true).ok());
    std::vector<uint8_t> expected = DataSerializer::serialize(ProfileDataObject(1, 2, 3));
    const std::vector<uint8_t> second = DataSerializer::serialize(ProfileDataObject(4, 5, 6));
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(SaveTest::readBytes(path), expected);

    const auto back = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(path);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(**back, ProfileDataObject(1, 2, 3));
    // The 217 bytes are the length of the second profile stream, so a change to how a profile is
    // written changes this number too. The extra bytes are reported as a warning and do not make
    // the read fail.
    EXPECT_EQ(back.warning(), "'" + path.string() + "': 217 byte(s) after the end of the stream (ignored)");

    // Appending does not create missing folders either.
    const auto missingFolder =
        DataSerializer::WriteToBinaryFile(dir / "no" / "x.dat", ProfileDataObject(), true);
    ASSERT_FALSE(missingFolder.ok());
    EXPECT_TRUE(contains(missingFolder.error(), "No such file or directory")) << missingFolder.error();
}

// Every file is read as cars data and must fail with its path and a reason that fits the stage at
// which it failed: opening, the kind of file, its size, the format, or the class of the stored
// object.
TEST(SaveFile, UnreadableFilesFailWithThePathAndTheReason) {
    SaveTest::ScratchDir dir;
    SaveTest::writeText(dir / "empty.dat", "");
    SaveTest::writeText(dir / "text.dat", "not a stream at all\n");
    // A valid stream of the wrong class, so it passes the format checks and fails when the root
    // object is compared with the class that was asked for.
    SaveTest::writeBytes(dir / "profile.dat", DataSerializer::serialize(ProfileDataObject(1, 2, 3)));
    fs::create_directory(dir / "folder.dat");
    fs::resize_file(dir / "empty.dat", 0);
    {
        SaveTest::writeText(dir / "huge.dat", "");
        // 4 shifted left by 20 is 4194304, the largest size allowed, and one byte more must be
        // refused.
        fs::resize_file(dir / "huge.dat", (4u << 20) + 1); // sparse, so cheap
    }
    // The file text.dat begins with the letter n, which is byte 0x6e, and the message quotes that
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"missing.dat", "cannot open '" + (dir / "missing.dat").string() + "': No such file or directory"},
        {"folder.dat",
         "cannot read '" + (dir / "folder.dat").string() + "': it is a folder, not a regular file"},
        {"huge.dat", "larger than the 4194304 bytes a save file may have"},
        {"empty.dat", "'" + (dir / "empty.dat").string() +
                          "' is not a valid NRBF stream: offset 0x0: the stream is empty"},
        {"text.dat", "not an NRBF stream: it starts with byte 0x6e"},
        {"profile.dat",
         "is not a valid CarsDataObject stream: the cars data must be a "
         "'Assets.Source.DataControl.Components.CarsDataObject', but object id 1 (a class instance of "
         "'Assets.Source.DataControl.Components.ProfileDataObject') was found"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        const auto result = DataSerializer::ReadFromBinaryFile<CarsDataObject>(dir / name);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(contains(result.error(), message)) << result.error();
        EXPECT_TRUE(contains(result.error(), (dir / name).string())) << result.error();
        if (name != "profile.dat") { // the dump reads a profile happily
            // The dump must refuse the same files and name the path as well, so that both ways of
            // reading a save report a bad one.
            const auto dump = KestrowUtility::dumpSaveFile(dir / name);
            ASSERT_FALSE(dump.ok());
            EXPECT_TRUE(contains(dump.error(), (dir / name).string())) << dump.error();
        }
    }
}

} // namespace

// Save files that are links or special files, keeping unreadable files aside, and clearing the
// temporary files of killed processes. Nothing a link names is ever made, moved or replaced,
// unless it is a regular file that a save is written through to.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "game/KestrowUtility/DataSerializer.h"
#include "game/KestrowUtility/SaveDump.h"
#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveFileKeeping.h"
#include "support/FifoWatchdog.h"
#include "support/TreeSnapshot.h"

namespace {

using Assets::Source::DataControl::Components::ProfileDataObject;
using KestrowUtility::DataSerializer;
namespace SaveFile = KestrowUtility::SaveFile;
namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The chain runs from ProfileData.dat to a/hop to a/b/real.dat. Saving by the first name must
// replace the contents of the last file and leave both links in place; replacing the link itself
// would cut the player's save off from the file it names.
TEST(SaveFileLinks, WritesGoThroughAChainOfLinksToARegularFileAndTheLinksStay) {
    SaveTest::ScratchDir dir;
    fs::create_directories(dir / "a" / "b");
    fs::create_symlink("a/hop", dir / "ProfileData.dat");
    fs::create_symlink("b/real.dat", dir / "a" / "hop"); // relative to the link's own folder
    // The real file has to exist beforehand, since a link to a missing file is refused. Its first
    // values differ from the later ones, so the comparison shows that the second save arrived.
    ASSERT_TRUE(
        DataSerializer::WriteToBinaryFile(dir / "a" / "b" / "real.dat", ProfileDataObject(1, 2, 3)).ok());
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(dir / "ProfileData.dat", ProfileDataObject(4, 5, 6)).ok());

    EXPECT_TRUE(fs::is_symlink(dir / "ProfileData.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "a" / "hop"));
    EXPECT_EQ(SaveTest::readBytes(dir / "a" / "b" / "real.dat"),
              DataSerializer::serialize(ProfileDataObject(4, 5, 6)));
    const auto back = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(dir / "ProfileData.dat");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(**back, ProfileDataObject(4, 5, 6));
    // The temporary files were made beside the real file and are gone.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"ProfileData.dat", "a"}));
    EXPECT_EQ(testing_support::snapshotTree(dir / "a").size(), 3u) << "hop, b and b/real.dat, nothing else";
}

// Tries a missing file, a loop, a missing folder, a folder and a device or FIFO as the target of a
// link. Each save must fail with a reason, keep the link and change nothing in the folder outside.
TEST(SaveFileLinks, ALinkToAnythingButARegularFileIsNeverWrittenThrough) {
    SaveTest::ScratchDir dir;
    fs::create_directories(dir / "outside" / "folder");
    // The helper's result depends on the user: run as root it is a device, otherwise a FIFO, and
    // the expected message further down follows the same split.
    const bool device = testing_support::makeDeviceLike(dir / "outside" / "device");
    ASSERT_TRUE(device);
    const fs::path outside = dir / "outside";
    fs::create_symlink(outside / "new.dat", dir / "to-nothing.dat");
    fs::create_symlink(dir / "loop-b.dat", dir / "loop-a.dat");
    fs::create_symlink(dir / "loop-a.dat", dir / "loop-b.dat");
    fs::create_symlink(outside / "no-folder" / "x.dat", dir / "to-no-folder.dat");
    fs::create_symlink(outside / "folder", dir / "to-folder.dat");
    fs::create_symlink(outside / "device", dir / "to-device.dat");
    // Taken once everything outside is in place, so that equality at the end means the saves made,
    // changed or removed nothing there, including new.dat, which the first link names.
    const auto before = testing_support::snapshotTree(outside);
    const std::string link = " is a symbolic link to ";
    const std::pair<std::string, std::string> cases[] = {
        {"to-nothing.dat", link + "'" + (outside / "new.dat").string() + "', which does not exist"},
        {"loop-a.dat", "is a chain of symbolic links that does not end"},
        {"to-no-folder.dat",
         link + "'" + (outside / "no-folder" / "x.dat").string() + "', which does not exist"},
        {"to-folder.dat", "', which is a folder"},
        {"to-device.dat", ::geteuid() == 0 ? "', which is a device" : "', which is a FIFO"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        const auto written = DataSerializer::WriteToBinaryFile(dir / name, ProfileDataObject(1, 1, 1));
        ASSERT_FALSE(written.ok());
        EXPECT_TRUE(contains(written.error(), "cannot save '" + (dir / name).string() + "'"))
            << written.error();
        EXPECT_TRUE(contains(written.error(), message)) << written.error();
        EXPECT_TRUE(fs::is_symlink(dir / name));
        // The function that works out where a save should go gives the same reason by itself, so
        // the refusal does not depend on an attempt to write.
        const auto target = SaveFile::writeTarget(dir / name);
        ASSERT_FALSE(target.ok());
        EXPECT_TRUE(contains(target.error(), message)) << target.error();
    }
    EXPECT_EQ(testing_support::snapshotTree(outside), before);
    // The full listing also shows that no temporary file was left beside the links.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"loop-a.dat", "loop-b.dat", "outside", "to-device.dat",
                                        "to-folder.dat", "to-no-folder.dat", "to-nothing.dat"}));
}

// Reading, dumping and appending must each turn a FIFO down, whether it is named directly or
// through a link.
TEST(SaveFileSpecialFiles, AreRefusedWithoutWaitingOnThem) {
    SaveTest::ScratchDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0644), 0);
    fs::create_symlink(dir / "fifo.dat", dir / "link-to-fifo.dat");
    // Opening a FIFO for reading normally blocks until a writer appears, so a mistake here would
    // hang the test. The watchdog is started before the first read, and the time it reports at the
    // end must stay below two seconds.
    testing_support::FifoWatchdog watchdog(dir / "fifo.dat");
    const std::pair<std::string, std::string> cases[] = {
        {"fifo.dat", "it is a FIFO, not a regular file"},
        {"link-to-fifo.dat", "it is a FIFO, not a regular file"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        const auto read = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(dir / name);
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(contains(read.error(), message)) << read.error();
        const auto dump = KestrowUtility::dumpSaveFile(dir / name);
        ASSERT_FALSE(dump.ok());
        EXPECT_TRUE(contains(dump.error(), message)) << dump.error();
        const auto appended = DataSerializer::WriteToBinaryFile(dir / name, ProfileDataObject(), true);
        ASSERT_FALSE(appended.ok());
    }
    // This device gives zero bytes without end, so a dump that tried to read up to the end of the
    // file would not return.
    const auto device = KestrowUtility::dumpSaveFile("/dev/zero");
    ASSERT_FALSE(device.ok());
    EXPECT_TRUE(contains(device.error(), "it is not a regular file")) << device.error();
    EXPECT_LT(watchdog.stop(), std::chrono::seconds(2)) << "a read waited on the FIFO";
}

// Sets aside eight files in turn with a limit of three copies. Copies 1 to 5 must be gone at the
// end and 6 to 8 still there.
TEST(SaveFileKeepAside, KeepsTheBytesUnderANewNameAndOnlyTheNewestCopies) {
    SaveTest::ScratchDir dir;
    const fs::path file = dir / "CarsData.dat";
    // The name fits the pattern of a kept copy, but it is a folder, so clearing out old copies
    // must pass over it. The notes below fit the prefix only and have no number after it.
    fs::create_directory(dir / "CarsData.dat.broken-5"); // a folder of that name stays whatever happens
    SaveTest::writeText(dir / "CarsData.dat.broken-notes", "not one of ours");
    std::vector<fs::path> made;
    for (int n = 1; n <= 8; ++n) {
        SaveTest::writeText(file, "copy " + std::to_string(n));
        const auto aside = SaveFile::keepAside(file, 3);
        ASSERT_TRUE(aside.ok()) << aside.error();
        EXPECT_EQ(SaveTest::readText(*aside), "copy " + std::to_string(n));
        // The file is moved and not copied, so its old name is free for a new save.
        EXPECT_FALSE(fs::exists(file));
        made.push_back(*aside);
    }
    // The last three stay (each sorts after the ones before it), the folder and the notes too.
    std::size_t left = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        // With eight copies made, the indexes from 5 upward must exist, which are copies 6, 7 and
        // 8.
        EXPECT_EQ(fs::exists(made[i]), i >= made.size() - 3) << made[i];
        left += fs::exists(made[i]);
    }
    EXPECT_EQ(left, 3u);
    EXPECT_TRUE(fs::is_directory(dir / "CarsData.dat.broken-5"));
    EXPECT_EQ(SaveTest::readText(dir / "CarsData.dat.broken-notes"), "not one of ours");

    const auto missing = SaveFile::keepAside(dir / "nothing.dat");
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(contains(missing.error(), "cannot move '" + (dir / "nothing.dat").string() + "' aside"))
        << missing.error();
}

// When the damaged save is reached through a link, the link is what gets renamed. The file it
// names keeps its place and its bytes, and the clearing of old copies stays in the link's folder.
TEST(SaveFileKeepAside, MovesTheLinkItselfAndLeavesWhatItNames) {
    SaveTest::ScratchDir dir;
    fs::create_directories(dir / "real" / "CarsData.dat.broken-1"); // not one of the data folder's copies
    SaveTest::writeText(dir / "real" / "profile.dat", "damaged");
    fs::create_symlink(dir / "real" / "profile.dat", dir / "ProfileData.dat");
    const auto before = testing_support::snapshotTree(dir / "real");
    const auto aside = SaveFile::keepAside(dir / "ProfileData.dat");
    ASSERT_TRUE(aside.ok()) << aside.error();
    EXPECT_EQ(aside->parent_path(), dir.path());
    EXPECT_TRUE(aside->filename().string().starts_with("ProfileData.dat.broken-")) << *aside;
    EXPECT_TRUE(fs::is_symlink(*aside));
    EXPECT_EQ(fs::read_symlink(*aside), dir / "real" / "profile.dat");
    // Asks about the name itself. A plain exists would follow a link, and would also report false
    // for one whose target was missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "ProfileData.dat")));
    EXPECT_EQ(testing_support::snapshotTree(dir / "real"), before);
}

// A temporary file carries the process id of its writer, so one whose process has ended can be
// removed, while one of a running process may belong to a save in progress.
TEST(SaveFileTemporaries, OnlyThoseOfEndedProcessesAreRemoved) {
    SaveTest::ScratchDir dir;
    const pid_t child = fork();
    // The child leaves through _exit, which skips the exit handlers and the buffered output it
    // shares with the test program.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child keeps its process id and would still seem to exist.
    // Afterwards the id belongs to no process, unless the system hands it out again.
    waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const std::string mine = std::to_string(::getpid());
    // The form is a dot, the save's name, .tmp-, the process id, a dash and a number. The order of
    // the list matters, because the expected result below is everything after the first two names.
    const std::vector<std::string> names = {
        ".save.dat.tmp-" + ended + "-0",  // removed
        ".save.dat.tmp-" + ended + "-17", // removed
        ".save.dat.tmp-" + mine + "-0",   // this process runs
        ".save.dat.tmp-1-4",              // so does init
        ".other.dat.tmp-" + ended + "-0", // another file's
        ".save.dat.tmp-" + ended + "-x",  // not a name we make
        ".save.dat.tmp-" + ended,
    };
    for (const std::string& name : names)
        SaveTest::writeText(dir / name, "half");
    const std::vector<fs::path> removed = SaveFile::removeStaleTemporaries(dir / "save.dat");
    EXPECT_EQ(removed.size(), 2u);
    // Seven names less the two removed leave five, sorted here to match the order in which the
    // folder is listed.
    std::vector<std::string> expected(names.begin() + 2, names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.entries(), expected);
}

} // namespace

// What the persistent containers do with save files that are not plain, readable files of ours:
// files of other versions of the classes, damaged files (kept aside, never written over), links,
// FIFOs, and the temporary files of a game that was killed while saving.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/DataControl/Base/PersistentFile.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/core/GameObject.h"
#include "support/FifoWatchdog.h"
#include "support/Immutable.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace data_test {
namespace {

namespace fs = std::filesystem;
using Assets::Source::DataControl::Base::PersistentFile;
using Assets::Source::DataControl::Components::ProfileDataObject;
using engine::LogLevel;
using KestrowUtility::DataSerializer;

// A file that is missing or cannot be opened reads as an empty string, because the failed stream
// gives an iterator already at its end. Comparing with a non-empty text therefore also shows that
// the file exists.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the file is flushed and closed at the end of the statement and the
// next launch finds all the bytes. Former contents are cut off first.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A failed read is reported here as a test failure. A failed read and an absent profile both give
// -1, -1, -1, which no test expects, so the caller's comparison fails as well.
ProfileDataObject profileIn(const fs::path& path) {
    const auto read = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(path);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() && read->has_value() ? **read : ProfileDataObject(-1, -1, -1);
}

class DataRecoveryTest : public DataTest {
  protected:
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(tempDir.path()))
            names.push_back(entry.path().filename().string());
        // The order of a directory listing is unspecified; sorting makes the result the same on
        // every run.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Matches on the start of the name, so "ProfileData.dat" finds "ProfileData.dat.broken-..."
    // but neither the save itself nor its temporary files, whose names begin with a dot.
    std::vector<std::string> keptAside(const std::string& file) const {
        std::vector<std::string> names;
        for (const std::string& name : entries())
            if (name.starts_with(file + ".broken-")) names.push_back(name);
        return names;
    }
};

TEST_F(DataRecoveryTest, SaveFilesOfOtherClassVersionsLoadWithThePeersValues) {
    struct Case {
        const char* fixture;
        ProfileDataObject expected;
    };
    for (const Case& c : {Case{"save:variants/profile_extra.dat", {1234, 5678, 4321}},
                          Case{"save:variants/profile_missing.dat", {2500, 0, 700}}}) {
        SCOPED_TRACE(c.fixture);
        // In the second round the files of the first are still in place, and copy_file without
        // this option throws when the target exists.
        fs::copy_file(fixture(c.fixture), profilePath(), fs::copy_options::overwrite_existing);
        fs::copy_file(fixture("save:variants/cars_missing.dat"), carsPath(),
                      fs::copy_options::overwrite_existing);
        // Drops what the round before logged, so that the load reports below can only come from
        // this launch.
        log.clear();
        launch([&] {
            const auto& profile = containers().profile;
            EXPECT_EQ(
                ProfileDataObject(profile.userCash, profile.highestScoreOneWay, profile.highestScoreTwoWays),
                c.expected);
            // The catalogue file has 3 of the 6 cars, without prices: those read as 0.
            const auto& car = containers().cars.carsDataSlots[1].carSpecs;
            EXPECT_EQ(car.speed, 41);
            EXPECT_EQ(car.handlingLimitVal, 82);
            // Slot 4 lies past the three cars of the file, so it has a real price and not the 0 of
            // a car that was read without one.
            EXPECT_EQ(containers().cars.carsDataSlots[4].carSpecs.price, 25000);
            EXPECT_EQ(containers().cars.vehicleCreator.paintResourceName, std::nullopt);
        });
        EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("load", profilePath())));
        EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
        // Every message contains the empty text, so this counts all warnings: a file of another
        // class version loads without one.
        EXPECT_EQ(log.countContaining(LogLevel::WARNING, ""), 0u);
    }
    EXPECT_TRUE(keptAside("ProfileData.dat").empty());
}

// Each round damages the save that the launch before left behind, so seven launches set seven
// copies aside. Five stay, which means #1 and #2 have been removed, and the last launch leaves a
// fresh profile with the start values.
TEST_F(DataRecoveryTest, TheNewestFiveUnreadableCopiesAreKept) {
    launch();
    for (int n = 1; n <= 7; ++n) {
        writeBytes(profilePath(), "damaged #" + std::to_string(n));
        launch();
    }
    const std::vector<std::string> aside = keptAside("ProfileData.dat");
    ASSERT_EQ(aside.size(), 5u);
    std::vector<std::string> kept;
    for (const std::string& name : aside)
        kept.push_back(readBytes(tempDir.path() / name));
    // The copies come in the order of their names; sorting by content keeps the check independent
    // of how the suffixes are formed.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"damaged #3", "damaged #4", "damaged #5", "damaged #6",
                                              "damaged #7"}));
    EXPECT_EQ(profileIn(profilePath()), ProfileDataObject(500, 0, 0));
}

TEST_F(DataRecoveryTest, AFileThatCannotBeKeptAsideIsNotWrittenOverAndTheGameRunsOnStartValues) {
    // A damaged profile that cannot be renamed: immutable, which stops root too.
    launch([&] { containers().profile.userCash = 7000; });
    // The bytes have to be written before the file is made immutable, since after that this write
    // would fail too.
    writeBytes(profilePath(), "damaged profile");
    testing_support::Immutable fixed(profilePath());
    if (!fixed.made()) GTEST_SKIP() << "cannot mark a file immutable here (needs CAP_LINUX_IMMUTABLE)";
    // The first launch could save its profile normally and report it; without clearing, the count
    // of zero profile reports below would include that.
    log.clear();

    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 500);
        containers().profile.userCash = 900;
        // A second load in the same run (the master enabled again) says nothing new.
        engine::GameObject* master = engine::findObject("DataMaster");
        ASSERT_NE(master, nullptr);
        // Switching the master off saves and switching it on loads again. With the load at launch
        // and the save at the end of the run, the profile is refused four writes: create, save,
        // create, save.
        master->setActive(false);
        master->setActive(true);
    });

    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "Profile data could not be loaded"), 1u);
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "could not be kept aside"), 1u);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u); // no write was even tried
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "<b>profile</b>"), 0u);
    // The catalogue is still saved: a blocked profile does not hold up the other file.
    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("save", carsPath())));
    // Every write the profile skipped counts as a failed save: create, save, create, save.
    EXPECT_EQ(PersistentFile::writeFailures(), 4);
    EXPECT_EQ(readBytes(profilePath()), "damaged profile");
}

TEST_F(DataRecoveryTest, TemporaryFilesOfGamesThatNoLongerRunAreRemovedAtStart) {
    // A process that has ended: its id is free.
    const pid_t child = fork();
    // _exit leaves the child at once, without running the exit handlers or flushing the buffers it
    // inherited from the test process.
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child stays in the process table and its id still counts as
    // taken.
    waitpid(child, nullptr, 0);
    // The names are built as a dot, the save's name, ".tmp-", the process id and a number. The id
    // decides whether the file may be removed.
    const std::string dead = ".ProfileData.dat.tmp-" + std::to_string(child) + "-3";
    const std::string deadCars = ".CarsData.dat.tmp-" + std::to_string(child) + "-0";
    const std::string running = ".ProfileData.dat.tmp-1-0"; // init runs for as long as the machine
    const std::string other = ".ProfileData.dat.tmp-notes"; // not a name we make
    for (const std::string& name : {dead, deadCars, running, other})
        writeBytes(tempDir.path() / name, "half a save");

    launch();
    const std::vector<std::string> names = entries();
    EXPECT_EQ(std::count(names.begin(), names.end(), dead), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), deadCars), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), running), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), other), 1);
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "a temporary save file of a game that did not finish"), 2u);
    EXPECT_EQ(log.countContaining(LogLevel::INFO, (tempDir.path() / dead).string()), 1u);
}

TEST_F(DataRecoveryTest, ALinkToASaveIsWrittenThroughAndALinkToNothingIsKeptAside) {
    fs::create_directory(tempDir.path() / "elsewhere");
    const fs::path target = tempDir.path() / "elsewhere" / "profile.dat";
    ASSERT_TRUE(DataSerializer::WriteToBinaryFile(target, ProfileDataObject(3300, 1, 2)).ok());
    // A relative target is resolved from the directory of the link, not from the working directory
    // of the test.
    fs::create_symlink("elsewhere/profile.dat", profilePath()); // relative, as people make them
    const fs::path dangling = tempDir.path() / "elsewhere" / "cars.dat";
    fs::create_symlink(dangling, carsPath());

    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 3300);
        containers().profile.userCash = 3400;
    });

    // Still a link: a save that renamed its temporary file over this path would have left a
    // regular file here.
    EXPECT_TRUE(fs::is_symlink(profilePath()));
    EXPECT_EQ(fs::read_symlink(profilePath()), "elsewhere/profile.dat");
    EXPECT_EQ(profileIn(target).cash, 3400);
    // The link to nothing was kept aside as a link, and the catalogue made a file of its own here;
    // nothing was made where the link pointed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dangling)));
    // symlink_status does not follow links, so this holds only if the path is itself a file and no
    // longer a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(carsPath())));
    const std::vector<std::string> aside = keptAside("CarsData.dat");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::read_symlink(tempDir.path() / aside[0]), dangling);
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "'" + carsPath() + "' is a symbolic link to '" +
                                                         dangling.string() +
                                                         "', which does not exist; the link is kept as"),
              1u);
    for (const auto& entry : fs::directory_iterator(tempDir.path() / "elsewhere"))
        EXPECT_EQ(entry.path().filename(), "profile.dat") << entry.path();
}

TEST_F(DataRecoveryTest, AFifoInPlaceOfTheSaveFileIsSetAsideWithoutWaitingOnIt) {
    launch();
    fs::remove(profilePath());
    ASSERT_EQ(mkfifo(profilePath().c_str(), 0644), 0);
    // Opening a FIFO to read normally blocks until somebody opens it to write, so the watchdog has
    // to be in place before the launch.
    testing_support::FifoWatchdog watchdog(profilePath());
    launch();
    EXPECT_LT(watchdog.stop(), std::chrono::seconds(2)) << "the load waited on the FIFO";

    const std::vector<std::string> aside = keptAside("ProfileData.dat");
    ASSERT_EQ(aside.size(), 1u);
    struct stat info {};
    // lstat looks at the entry without opening it; reading it as the other tests do could block.
    // The type shows that the FIFO itself was moved, not replaced by a copy.
    ASSERT_EQ(::lstat((tempDir.path() / aside[0]).c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "it is a FIFO, not a regular file"), 1u);
    EXPECT_EQ(profileIn(profilePath()), ProfileDataObject(500, 0, 0));
}

} // namespace
} // namespace data_test

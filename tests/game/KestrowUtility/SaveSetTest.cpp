// Saving both save files as one set: every file or none, a set cut short after its record is
// finished at the next start, and a record that is not ours renames nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "SaveTestSupport.h"
#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveSet.h"
#include "support/TreeSnapshot.h"

namespace {

namespace SaveFile = KestrowUtility::SaveFile;
namespace fs = std::filesystem;

// Passed to finishPendingSet as the names a record may list. The record naming something.else is
// refused below because that name is not among them.
const std::string kNames[] = {"ProfileData.dat", "CarsData.dat"};

std::vector<uint8_t> bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Each test starts in its own scratch folder holding the old pair, so "old" or "new" in a file's
// text tells whether it was replaced.
class SaveSetTest : public ::testing::Test {
  protected:
    // Must stay repeatable: one test calls it again by hand to put the old contents back between
    // two passes.
    void SetUp() override {
        SaveTest::writeText(dir / "ProfileData.dat", "old profile");
        SaveTest::writeText(dir / "CarsData.dat", "old cars");
    }
    std::vector<SaveFile::FileWrite> newPair() const {
        return {{dir / "ProfileData.dat", bytes("new profile")}, {dir / "CarsData.dat", bytes("new cars")}};
    }
    // What a game killed after recording its set leaves: both temporary files complete, the record.
    std::vector<SaveFile::Staged> cutShortAfterTheRecord() const {
        std::vector<SaveFile::Staged> staged;
        // The record is a heading line, one line per file with its name, a tab and its temporary
        // file's name, then "end". A record without that last line counts as cut off and is
        // refused.
        std::string record = "laneweaver save set 1\n";
        for (const SaveFile::FileWrite& f : newPair()) {
            auto s = SaveFile::stage(f.path, f.bytes);
            // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
            // has to return a vector.
            EXPECT_TRUE(s.ok()) << s.error();
            // Bare file names, not paths: a record whose temporary name holds a path is refused.
            record += f.path.filename().string() + "\t" + s->temporary.filename().string() + "\n";
            staged.push_back(*s);
        }
        // Written only once both files are staged, so the record never names a temporary file that
        // is not there yet.
        SaveTest::writeText(dir / SaveFile::kPendingSetName, record + "end\n");
        return staged;
    }
    std::pair<std::string, std::string> pair() const {
        return {SaveTest::readText(dir / "ProfileData.dat"), SaveTest::readText(dir / "CarsData.dat")};
    }

    SaveTest::ScratchDir dir;
};

TEST_F(SaveSetTest, ReplacesBothFilesAndLeavesNothingElse) {
    const auto saved = SaveFile::replaceTogether(dir.path(), newPair());
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(pair(), std::make_pair(std::string("new profile"), std::string("new cars")));
    // The exact listing also proves that no temporary file and no record stay behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"CarsData.dat", "ProfileData.dat"}));
}

TEST_F(SaveSetTest, WhenOneFileCannotBeWrittenNeitherChanges) {
    // A regular file cannot be renamed over a directory. CarsData.dat is second in newPair(), so
    // the first file's new bytes could already be in place if the set were not handled as a whole.
    fs::remove(dir / "CarsData.dat");
    fs::create_directory(dir / "CarsData.dat"); // in the way
    const auto saved = SaveFile::replaceTogether(dir.path(), newPair());
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("cannot save '" + (dir / "CarsData.dat").string() + "'"), std::string::npos)
        << saved.error();
    EXPECT_EQ(SaveTest::readText(dir / "ProfileData.dat"), "old profile");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"CarsData.dat", "ProfileData.dat"}));
}

TEST_F(SaveSetTest, ASetCutShortAfterItsRecordIsFinishedAtTheNextStart) {
    // Killed before any rename, and killed after the first one.
    for (const bool firstRenamed : {false, true}) {
        SCOPED_TRACE(firstRenamed);
        // Without this the second pass would start from the new pair the first one left, and the
        // check on the contents would pass even if nothing were finished.
        SetUp();
        const std::vector<SaveFile::Staged> staged = cutShortAfterTheRecord();
        if (firstRenamed) {
            // Uses up ProfileData.dat's temporary file while the record still lists both, so
            // finishing has to accept an entry that is already done.
            ASSERT_TRUE(SaveFile::commit(staged[0]).ok());
        }
        const SaveFile::FinishedSet finished = SaveFile::finishPendingSet(dir.path(), kNames);
        EXPECT_TRUE(finished.found);
        EXPECT_TRUE(finished.problem.empty()) << finished.problem;
        // Counts only the files this call put in place: two when no rename had happened, one when
        // ProfileData.dat was already renamed.
        EXPECT_EQ(finished.files.size(), firstRenamed ? 1u : 2u);
        EXPECT_EQ(pair(), std::make_pair(std::string("new profile"), std::string("new cars")));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"CarsData.dat", "ProfileData.dat"}));
    }
    // Nothing recorded: nothing to finish.
    EXPECT_FALSE(SaveFile::finishPendingSet(dir.path(), kNames).found);
}

TEST_F(SaveSetTest, ARecordThatIsNotOursRenamesNothingAndIsKeptAside) {
    testing_support::TempDir outside;
    SaveTest::writeText(outside / "victim", "someone else's");
    // This file really exists under the name the records use, so a record wrongly accepted would
    // show up as changed contents in ProfileData.dat.
    SaveTest::writeText(dir / ".ProfileData.dat.tmp-1-0", "a temporary file of ours");
    const std::string escape = (outside / "victim").string();
    const std::string records[] = {
        "laneweaver save set 1\nProfileData.dat\t.ProfileData.dat.tmp-1-0\n",    // cut off
        "laneweaver save set 1\nsomething.else\t.something.else.tmp-1-0\nend\n", // not a save file
        "laneweaver save set 1\nProfileData.dat\t../" + escape + "\nend\n",      // a path, not a name
        "laneweaver save set 1\nProfileData.dat\t.ProfileData.dat.tmp-1-0\nProfileData.dat\t"
        ".ProfileData.dat.tmp-1-0\nend\n", // twice
        "hello\n",
    };
    // Taken before the first record and compared after the last case, so it covers the link as
    // well.
    const auto outsideBefore = testing_support::snapshotTree(outside.path());
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        SaveTest::writeText(dir / SaveFile::kPendingSetName, record);
        const SaveFile::FinishedSet finished = SaveFile::finishPendingSet(dir.path(), kNames);
        EXPECT_TRUE(finished.found);
        EXPECT_NE(finished.problem.find("is not a record of a save of ours"), std::string::npos)
            << finished.problem;
        EXPECT_TRUE(finished.files.empty());
        EXPECT_EQ(pair(), std::make_pair(std::string("old profile"), std::string("old cars")));
        // The refused record no longer has its name, so the next start does not meet it again.
        EXPECT_FALSE(fs::exists(dir / SaveFile::kPendingSetName));
    }
    // A link in the record's place is moved aside itself.
    fs::create_symlink(outside / "victim", dir / SaveFile::kPendingSetName);
    const SaveFile::FinishedSet linked = SaveFile::finishPendingSet(dir.path(), kNames);
    EXPECT_NE(linked.problem.find("is not a regular file"), std::string::npos) << linked.problem;
    EXPECT_EQ(testing_support::snapshotTree(outside.path()), outsideBefore);
    // Refusing a record neither renames nor deletes the temporary file it names.
    EXPECT_EQ(SaveTest::readText(dir / ".ProfileData.dat.tmp-1-0"), "a temporary file of ours");
}

} // namespace

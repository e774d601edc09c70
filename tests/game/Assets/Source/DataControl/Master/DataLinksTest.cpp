// Save files that are symbolic links to what is not a save: a device, a folder, another program's
// file, nothing, a loop. Whatever the link leads to stays exactly as it was, where it was; the link
// itself is kept aside in the data folder and that part of the progress starts afresh there.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "support/TempDir.h"
#include "support/TreeSnapshot.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace data_test {
namespace {

namespace fs = std::filesystem;
using Assets::Source::DataControl::Components::ProfileDataObject;
using engine::LogLevel;

struct LinkCase {
    const char* name;
    // Makes what the links lead to in the outside folder and returns the link target.
    std::function<fs::path(const fs::path& outside)> make;
    const char* problem; // in the warning about the link
};

const LinkCase kCases[] = {
    {"ToADeviceLikeFile",
     [](const fs::path& o) {
         EXPECT_TRUE(testing_support::makeDeviceLike(o / "null"));
         return o / "null";
     },
     ::geteuid() == 0 ? "which is a device" : "which is a FIFO"},
    {"ToAFolder",
     [](const fs::path& o) {
         fs::create_directories(o / "folder");
         std::ofstream(o / "folder" / "inside.txt") << "keep me";
         return o / "folder";
     },
     "which is a folder"},
    {"ToAnotherProgramsFile",
     [](const fs::path& o) {
         fs::create_directories(o / "other" / "program");
         std::ofstream(o / "other" / "program" / "settings.ini") << "[not a save]\n";
         return o / "other" / "program" / "settings.ini";
     },
     "is not a valid NRBF stream"},
    {"ToNothing", [](const fs::path& o) { return o / "missing" / "save.dat"; }, "which does not exist"},
    {"InALoop",
     [](const fs::path& o) {
         fs::create_symlink(o / "loop-b", o / "loop-a");
         fs::create_symlink(o / "loop-a", o / "loop-b");
         return o / "loop-a";
     },
     "a chain of symbolic links that does not end"},
};

class DataLinksTest : public DataTest, public ::testing::WithParamInterface<LinkCase> {
  protected:
    std::vector<fs::path> keptAside(const std::string& file) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(tempDir.path()))
            if (e.path().filename().string().starts_with(file + ".broken-")) out.push_back(e.path());
        return out;
    }
};

TEST_P(DataLinksTest, NothingOutsideTheDataFolderIsTouchedAndTheLinkIsKeptAside) {
    testing_support::TempDir outside;
    const fs::path target = GetParam().make(outside.path());
    fs::create_symlink(target, profilePath());
    fs::create_symlink(target, carsPath());
    const auto before = testing_support::snapshotTree(outside.path());

    // Two runs: the first finds the links, the second the game's own files; both save.
    launch([&] { containers().profile.userCash = 1234; });
    launch([&] { EXPECT_EQ(containers().profile.userCash, 1234); });

    EXPECT_EQ(testing_support::snapshotTree(outside.path()), before);
    for (const std::string& file : {profilePath(), carsPath()}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        const std::vector<fs::path> aside = keptAside(fs::path(file).filename().string());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::read_symlink(aside[0]), target);
        EXPECT_EQ(log.countContaining(LogLevel::WARNING, "'" + file + "'"), 1u);
    }
    EXPECT_GE(log.countContaining(LogLevel::WARNING, GetParam().problem), 1u);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u);
    const auto profile = KestrowUtility::DataSerializer::ReadFromBinaryFile<ProfileDataObject>(profilePath());
    ASSERT_TRUE(profile.ok() && profile->has_value()) << profile.error();
    EXPECT_EQ((*profile)->cash, 1234);
}

INSTANTIATE_TEST_SUITE_P(Links, DataLinksTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

class DataLinkChangeTest : public DataTest {};

TEST_F(DataLinkChangeTest, ALinkThatStopsLeadingToASaveWhileTheGameRunsIsKeptAsideBeforeTheSave) {
    testing_support::TempDir outside;
    const fs::path target = outside / "profile.dat";
    ASSERT_TRUE(
        KestrowUtility::DataSerializer::WriteToBinaryFile(target, ProfileDataObject(2000, 0, 0)).ok());
    fs::create_symlink(target, profilePath());
    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 2000); // read through the link
        containers().profile.userCash = 2500;
        // Meanwhile the link is pointed at a device-like file.
        fs::remove(profilePath());
        ASSERT_TRUE(testing_support::makeDeviceLike(outside / "null"));
        fs::create_symlink(outside / "null", profilePath());
    });
    const auto before = testing_support::snapshotTree(outside.path());
    const std::vector<uint8_t> old = KestrowUtility::DataSerializer::serialize(ProfileDataObject(2000, 0, 0));
    EXPECT_EQ(before.at("profile.dat").content, std::string(old.begin(), old.end()));
    EXPECT_TRUE(before.at("null").kind == "device" || before.at("null").kind == "fifo");
    const auto profile = KestrowUtility::DataSerializer::ReadFromBinaryFile<ProfileDataObject>(profilePath());
    ASSERT_TRUE(profile.ok() && profile->has_value()) << profile.error();
    EXPECT_EQ((*profile)->cash, 2500);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(profilePath())));
}

} // namespace
} // namespace data_test

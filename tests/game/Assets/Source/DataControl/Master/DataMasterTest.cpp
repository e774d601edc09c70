// The data master's start, load, save and recovery path, played as whole application runs over
// one data folder.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/DataScene.h"
#include "engine/core/Scene.h"
#include "game/Assets/Source/DataControl/Base/PersistentFile.h"
#include "game/Assets/Source/DataControl/Components/CarsDataObject.h"
#include "game/Assets/Source/DataControl/Components/ProfileDataObject.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsDataObjectBuilder.h"
#include "game/KestrowUtility/DataSerializer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::DataControl::Components::CarsDataObject;
using Assets::Source::DataControl::Components::ProfileDataObject;
using Assets::Source::DataControl::Master::DataMaster;
using engine::LogLevel;
using KestrowUtility::DataSerializer;

// These two messages tell which way a start went. They are compared by equality, so they must
// match the logged text exactly.
constexpr const char* FIRST_LAUNCH = "First launch. Resetting all data containers.";
constexpr const char* LATER_LAUNCH = "Data will be loaded from disk.";

// The -1 record stands for a profile that could not be read, so a caller's comparison with real
// values fails as well. A read that succeeds but holds no value records no failure here and shows
// only through that record. EXPECT is used because ASSERT cannot return from a function with a
// result.
ProfileDataObject readProfile(const std::string& path) {
    const auto read = DataSerializer::ReadFromBinaryFile<ProfileDataObject>(path);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() && read->has_value() ? **read : ProfileDataObject(-1, -1, -1);
}

// Falls back to a default record when nothing was read, so callers assert that the three lists are
// there before they look into them.
CarsDataObject readCars(const std::string& path) {
    const auto read = DataSerializer::ReadFromBinaryFile<CarsDataObject>(path);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() && read->has_value() ? **read : CarsDataObject{};
}

// Replaces the whole content. The stream closes on return, so the next launch finds all the bytes
// on disk.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened reads as no bytes, the same as an empty file; where the difference
// matters, check that the file exists.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names of the kept-aside copies of `file` in the data folder, sorted.
std::vector<std::string> keptAsideIn(const std::filesystem::path& folder, const std::string& file) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(file + ".broken-"))
            names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted to give a stable result.
    std::sort(names.begin(), names.end());
    return names;
}

class DataMasterTest : public DataTest {
  protected:
    std::vector<std::string> keptAside(const std::string& file) const {
        return keptAsideIn(tempDir.path(), file);
    }
};

// Follows the log of a first run: the launch message, then the profile's create report, then the
// cars' one, and no load at all. The files are read after the run has ended.
TEST_F(DataMasterTest, FirstLaunchResetsThenCreatesBothFilesFromTheResetState) {
    launch([&] { EXPECT_EQ(containers().profile.getUserCash(), 500); });

    const long first = indexOf(LogLevel::INFO, FIRST_LAUNCH);
    const long profileCreated = indexOf(LogLevel::INFO, profileReport("create", profilePath()));
    const long carsCreated = indexOf(LogLevel::INFO, carsReport("create", carsPath()));
    // indexOf gives -1 for a missing line. Once this one is found, the two greater-than checks
    // below also prove that the other lines exist.
    ASSERT_GE(first, 0);
    EXPECT_GT(profileCreated, first);
    EXPECT_GT(carsCreated, profileCreated);
    EXPECT_FALSE(log.has(LogLevel::INFO, LATER_LAUNCH));
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "[Load report]"), 0u);
    EXPECT_EQ(engine::Prefs::getString("run0"), "check");

    EXPECT_EQ(readProfile(profilePath()), ProfileDataObject(500, 0, 0));
    const CarsDataObject cars = readCars(carsPath());
    ASSERT_TRUE(cars.carsSpecifications && cars.wheelsSpecifications && cars.paintsSpecification);
    ASSERT_EQ(cars.carsSpecifications->size(), 6u);
    for (std::size_t i = 0; i < cars.carsSpecifications->size(); ++i)
        EXPECT_EQ((*cars.carsSpecifications)[i].isUnlocked, i == 0) << "car " << i;
    for (std::size_t i = 0; i < cars.wheelsSpecifications->size(); ++i) {
        // The reset price grows with the index: wheel 0 costs 0, wheel 1 costs 500, wheel 2 costs
        // 1000. Only wheel 0 is unlocked.
        EXPECT_EQ((*cars.wheelsSpecifications)[i].price, 500 * i) << "wheel " << i;
        EXPECT_EQ((*cars.wheelsSpecifications)[i].isUnlocked, i == 0) << "wheel " << i;
    }
    ASSERT_TRUE(cars.vehicleCreationModule);
    EXPECT_EQ(cars.vehicleCreationModule->bodyResourceName, "Car_Sparrow");
}

// The fixture catalogue's own state, as opposed to the state a reset makes of it.
void expectFixtureCatalogueState(const CarsDataObject& cars) {
    // A failed ASSERT returns from this helper only, so the calling test still runs its remaining
    // steps.
    ASSERT_TRUE(cars.carsSpecifications && cars.wheelsSpecifications && cars.paintsSpecification);
    ASSERT_EQ(cars.carsSpecifications->size(), 3u);
    // Each slot value checked from here on differs from what a reset gives: speed 45 against 30
    // for car 0, wheel price 777 against 1000, paint price 1234 against 500. A record therefore
    // cannot pass both this helper and expectResetCatalogueState. Keep it that way when the
    // fixture changes.
    EXPECT_EQ((*cars.carsSpecifications)[0].speed, 45);
    EXPECT_TRUE((*cars.carsSpecifications)[1].isUnlocked);
    EXPECT_EQ((*cars.carsSpecifications)[1].speed, 50);
    EXPECT_EQ((*cars.carsSpecifications)[2].handling, 44);
    EXPECT_TRUE((*cars.wheelsSpecifications)[1].isUnlocked);
    EXPECT_EQ((*cars.wheelsSpecifications)[2].price, 777);
    EXPECT_EQ((*cars.paintsSpecification)[1].price, 1234);
    EXPECT_TRUE((*cars.paintsSpecification)[2].isUnlocked);
}

// What a reset makes of the fixture catalogue.
void expectResetCatalogueState(const CarsDataObject& cars) {
    ASSERT_TRUE(cars.carsSpecifications && cars.wheelsSpecifications && cars.paintsSpecification);
    ASSERT_EQ(cars.carsSpecifications->size(), 3u);
    EXPECT_EQ((*cars.carsSpecifications)[0].speed, 30);
    EXPECT_FALSE((*cars.carsSpecifications)[1].isUnlocked);
    EXPECT_EQ((*cars.carsSpecifications)[1].speed, 35);
    EXPECT_EQ((*cars.carsSpecifications)[1].handling, 35);
    EXPECT_EQ((*cars.carsSpecifications)[2].handling, 38);
    EXPECT_EQ((*cars.carsSpecifications)[2].price, 9000); // car prices stay
    // Starts at 1 because the first wheel stays unlocked after a reset, as the first-launch test
    // checks. The expected prices are 500 for index 1 and 1000 for index 2.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE((*cars.wheelsSpecifications)[i].isUnlocked) << "wheel " << i;
        EXPECT_EQ((*cars.wheelsSpecifications)[i].price, 500 * i) << "wheel " << i;
        EXPECT_FALSE((*cars.paintsSpecification)[i].isUnlocked) << "paint " << i;
        EXPECT_EQ((*cars.paintsSpecification)[i].price, 500 * i) << "paint " << i;
    }
}

// Builds the record type that the cars file holds from the containers as they are at the moment of
// the call. The same two helpers can thus judge both the memory and the file.
CarsDataObject currentCatalogue() {
    const auto& c = content::dataContainers().cars;
    return buildCarsDataObject(c.carsDataSlots, c.wheelsDataSlots, c.paintDataSlots, c.vehicleCreator);
}

// Uses a catalogue that a reset visibly changes. With the shipped assets alone, a file written
// before the reset might look the same as one written after it.
TEST_F(DataMasterTest, FirstLaunchWritesTheResetStateNotTheAssetsState) {
    useFixtureCatalogue();
    expectFixtureCatalogueState(currentCatalogue()); // the starting point differs from a reset

    launch([&] {
        // The first launch reset everything before the recovery path wrote the file.
        expectResetCatalogueState(readCars(carsPath()));
        // File and memory agree here. In the recovery test below they differ: the file has the
        // assets' state while the memory is already reset.
        expectResetCatalogueState(currentCatalogue());
    });
    EXPECT_TRUE(log.has(LogLevel::INFO, FIRST_LAUNCH));
}

// Breaks only the cars file after a normal first run, so the second run reaches the recovery path
// without a global reset before it. The order of its two steps shows as a difference between the
// file and the memory.
TEST_F(DataMasterTest, TheRecoveryPathWritesTheCurrentStateThenResets) {
    useFixtureCatalogue();
    launch(); // a first launch, so the next one makes no global reset
    writeBytes(carsPath(), "not a stream");
    // Drops the first run's lines; its first-launch message would otherwise fail the check that
    // the second run has none.
    log.clear();

    // The file has to be read while the run is still going. At its end the master saves the
    // catalogue, by then reset, and the state written by the recovery is gone.
    launch([&] {
        // No reset came before: the fresh file holds the state the catalogue had (the assets'),
        // and only afterwards was the catalogue reset.
        expectFixtureCatalogueState(readCars(carsPath()));
        expectResetCatalogueState(currentCatalogue());
    });
    EXPECT_FALSE(log.has(LogLevel::INFO, FIRST_LAUNCH));
    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("create", carsPath())));
    ASSERT_EQ(keptAside("CarsData.dat").size(), 1u);
    EXPECT_EQ(readBytes(tempDir.path() / keptAside("CarsData.dat")[0]), "not a stream");
}

// Works in the fixture's own runtime instead of launch(), because the point is a change of scene
// within one run: the containers stay in memory, and only the order of save and load protects the
// progress.
TEST_F(DataMasterTest, ProgressOfOneSceneIsSavedBeforeTheNextSceneLoadsAndIsThereAfterIt) {
    // Both scenes add a data master of their own, so one master saves on the way out and another
    // loads on the way in.
    for (const char* name : {"data-test-first", "data-test-second"})
        engine::SceneManager::registerScene(name, [] { content::addDataMaster(); });
    runtime.startScene("data-test-first");
    step();
    // Changed in memory only. Cash 4242 and the unlocked car reach the files through the first
    // master's save at the switch.
    containers().profile.userCash = 4242;
    containers().cars.carsDataSlots[2].carSpecs.isUnlocked = true;
    log.clear();

    ASSERT_TRUE(engine::SceneManager::loadScene("data-test-second"));
    step(); // the switch happens at the end of this frame
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "data-test-second");

    // The first scene's master saved, then the second one's loaded that file.
    const long saved = indexOf(LogLevel::INFO, profileReport("save", profilePath()));
    const long loaded = indexOf(LogLevel::INFO, profileReport("load", profilePath()));
    ASSERT_GE(saved, 0);
    EXPECT_GT(loaded, saved);
    EXPECT_GT(indexOf(LogLevel::INFO, carsReport("load", carsPath())),
              indexOf(LogLevel::INFO, carsReport("save", carsPath())));
    EXPECT_EQ(containers().profile.userCash, 4242);
    EXPECT_TRUE(containers().cars.carsDataSlots[2].carSpecs.isUnlocked);
    EXPECT_EQ(readProfile(profilePath()).cash, 4242);
    // The new scene was loaded at the end of the previous frame, so this step is its first full
    // frame. The price of an owned car is expected to be 0 only after it.
    step();
    EXPECT_EQ(containers().cars.carsDataSlots[2].carSpecs.price, 0); // owned, so free
}

// The values are changed after the first frame of the first run, so the save at the end of that
// run is what carries them over. The second run must load both files and create neither.
TEST_F(DataMasterTest, SecondLaunchLoadsWhatTheFirstSaved) {
    launch([&] {
        containers().profile.userCash = 1234;
        containers().profile.highestScoreTwoWays = 777;
        containers().cars.carsDataSlots[2].carSpecs.isUnlocked = true;
    });
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("save", profilePath())));
    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("save", carsPath())));
    // Leaves only the second run in the log, so the positions compared below and the missing
    // create report speak of that run alone.
    log.clear();

    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 1234);
        EXPECT_EQ(containers().profile.highestScoreTwoWays, 777);
        EXPECT_TRUE(containers().cars.carsDataSlots[2].carSpecs.isUnlocked);
        // The next frame's pass makes the owned car free.
        EXPECT_EQ(containers().cars.carsDataSlots[2].carSpecs.price, 0);
    });

    const long later = indexOf(LogLevel::INFO, LATER_LAUNCH);
    ASSERT_GE(later, 0);
    EXPECT_GT(indexOf(LogLevel::INFO, profileReport("load", profilePath())), later);
    EXPECT_GT(indexOf(LogLevel::INFO, carsReport("load", carsPath())), later);
    EXPECT_FALSE(log.has(LogLevel::INFO, FIRST_LAUNCH));
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "[Create report]"), 0u);
}

// The preferences decide whether a start counts as the first; the save files have no say in it.
// The start resets the containers and then loads the files over them, so cash is 4321 again and
// not the reset value 500.
TEST_F(DataMasterTest, ClearedPreferencesMakeAFirstLaunchThatStillLoadsTheFiles) {
    launch([&] { containers().profile.userCash = 4321; });
    engine::Prefs::deleteAll();
    log.clear();

    launch([&] { EXPECT_EQ(containers().profile.userCash, 4321); });
    EXPECT_TRUE(log.has(LogLevel::INFO, FIRST_LAUNCH));
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("load", profilePath())));
}

// A broken "ProfileData.dat" takes the recovery path for the profile only.
struct BrokenProfile {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces.
    const char* name;
    // Called between the two runs, when no runtime of launch() is alive. It gets both paths
    // because one case copies the cars file over the profile.
    std::function<void(const std::string& profilePath, const std::string& carsPath)> breakFile;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenProfile. Without it, a failure message would show the parameter as raw bytes.
void PrintTo(const BrokenProfile& c, std::ostream* os) {
    *os << c.name;
}

class BrokenProfileTest : public DataMasterTest, public ::testing::WithParamInterface<BrokenProfile> {};

// Both files are given values away from the reset state before one is broken. Afterwards cash 500
// proves that the profile was reset, and the still unlocked car 3 proves that the cars file was
// loaded and left alone.
TEST_P(BrokenProfileTest, KeepsTheFileAsideThenResetsOnlyTheProfileAndRewritesItsFile) {
    launch([&] {
        containers().profile.userCash = 9000;
        containers().cars.carsDataSlots[3].carSpecs.isUnlocked = true;
    });
    GetParam().breakFile(profilePath(), carsPath());
    // Taken after the damage and before the next launch, since that run moves this file aside and
    // writes a fresh one at the same path.
    const std::string brokenBytes = readBytes(profilePath());
    log.clear();

    // The checks run inside the launch because the save at its end would rewrite the profile
    // anyway and hide whether the recovery had done so.
    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 500);
        EXPECT_TRUE(containers().cars.carsDataSlots[3].carSpecs.isUnlocked);
        // Rewritten by the recovery path already, before any save.
        EXPECT_EQ(readProfile(profilePath()), ProfileDataObject(500, 0, 0));
    });
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("create", profilePath())));
    EXPECT_FALSE(log.has(LogLevel::INFO, profileReport("load", profilePath())));
    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
    EXPECT_FALSE(log.has(LogLevel::INFO, carsReport("create", carsPath())));
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "Profile data could not be loaded"), 1u);

    // The file that did not load is kept, byte for byte, and the warning says where.
    const std::vector<std::string> aside = keptAside("ProfileData.dat");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(tempDir.path() / aside[0]), brokenBytes);
    EXPECT_EQ(
        log.countContaining(LogLevel::WARNING, "kept as '" + (tempDir.path() / aside[0]).string() + "'"), 1u);
    EXPECT_TRUE(keptAside("CarsData.dat").empty());
}

// The cases fail at different depths: a well-formed stream that holds the other record, a stream
// that breaks off halfway, a file without content, and plain text. All of them must end in the
// same recovery.
INSTANTIATE_TEST_SUITE_P(
    DataMaster, BrokenProfileTest,
    ::testing::Values(
        BrokenProfile{"AnotherRecord", [](const std::string& profile,
                                          const std::string& cars) { writeBytes(profile, readBytes(cars)); }},
        BrokenProfile{"CutShort",
                      [](const std::string& profile, const std::string&) {
                          // Reads everything first, because writeBytes truncates the file when it
                          // opens it. The division rounds down: 201 bytes would leave 100.
                          const std::string bytes = readBytes(profile);
                          writeBytes(profile, bytes.substr(0, bytes.size() / 2));
                      }},
        BrokenProfile{"Empty",
                      [](const std::string& profile, const std::string&) { writeBytes(profile, ""); }},
        BrokenProfile{"NotAStream", [](const std::string& profile,
                                       const std::string&) { writeBytes(profile, "cash=1000000"); }}),
    [](const auto& param) { return std::string(param.param.name); });

// The mirror image of the broken profile: here the cars file is gone, and the profile has to come
// through untouched, both its cash and its score.
TEST_F(DataMasterTest, DeletedCarsFileResetsOnlyTheCatalogue) {
    launch([&] {
        containers().profile.userCash = 2500;
        containers().profile.highestScoreOneWay = 640;
        containers().cars.carsDataSlots[4].carSpecs.isUnlocked = true;
        containers().cars.wheelsDataSlots[2].wheelSpecs.isUnlocked = true;
    });
    std::filesystem::remove(carsPath());
    log.clear();

    launch([&] {
        EXPECT_EQ(containers().profile.userCash, 2500);
        EXPECT_EQ(containers().profile.highestScoreOneWay, 640);
        EXPECT_FALSE(containers().cars.carsDataSlots[4].carSpecs.isUnlocked);
        EXPECT_FALSE(containers().cars.wheelsDataSlots[2].wheelSpecs.isUnlocked);
        // Back at 500 x 2. A price of 0 would mean that the wheel still counted as owned.
        EXPECT_EQ(containers().cars.wheelsDataSlots[2].wheelSpecs.price, 1000);
    });
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("load", profilePath())));
    EXPECT_TRUE(log.has(LogLevel::INFO, carsReport("create", carsPath())));
    EXPECT_FALSE(log.has(LogLevel::INFO, carsReport("load", carsPath())));
    // A missing file is an ordinary first state: no warning about it.
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "could not be loaded"), 0u);
    EXPECT_TRUE(std::filesystem::exists(carsPath()));
}

// The two files form one save, so when the profile cannot be written the cars file must keep its
// old bytes too. Otherwise an unlocked car could be stored without the cash that belongs to it.
TEST_F(DataMasterTest, AFileThatCannotBeWrittenIsReportedCountedAndTheOtherIsNotSavedWithoutIt) {
    launch();
    // The state after a clean first run, read before the second run changes anything; the final
    // comparison is made against these bytes.
    const std::string carsBefore = [&] {
        std::ifstream in(carsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    launch([&] {
        containers().profile.userCash = 800;
        containers().cars.carsDataSlots[1].carSpecs.isUnlocked = true;
        // A folder takes the profile's place while the game runs: its file cannot be written.
        std::filesystem::remove(profilePath());
        // The inner folder makes the outer one non-empty, so neither a plain remove nor a rename
        // over it can clear the path for the save.
        std::filesystem::create_directories(std::filesystem::path(profilePath()) / "in-the-way");
        // Cleared as the last step inside the run, so that the counts below cover only what is
        // logged from here on, with the save at the end of the run.
        log.clear();
    });

    // The two files are saved as one: neither changes, and each says why.
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "Could not write profile data to " + profilePath() +
                                                       ": cannot save '" + profilePath() +
                                                       "': it is a folder, not a regular file"),
              1u);
    // Only the beginning of the message is matched; the reason after the colon is left open.
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "Could not write cars resources to " + carsPath() + ": "),
              1u);
    // One failure for the profile and one for the cars, though only the profile's path was
    // blocked.
    EXPECT_EQ(Assets::Source::DataControl::Base::PersistentFile::writeFailures(), 2);
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "[Save report]"), 0u);
    std::ifstream in(carsPath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), carsBefore);
    EXPECT_TRUE(std::filesystem::is_directory(profilePath()));
    // An abandoned save must not leave this entry behind in the data folder.
    EXPECT_FALSE(std::filesystem::exists(tempDir.path() / "saves.pending"));
}

// Stays in the fixture's runtime and toggles one master, so both directions are seen without
// ending a run. No frame is stepped after setActive: the save and the load must be done by the
// time each call returns.
TEST_F(DataMasterTest, SavesWhenItsSceneObjectIsDisabledAndLoadsWhenEnabledAgain) {
    DataMaster* master = startDataMaster();
    containers().profile.userCash = 3100;
    log.clear();

    master->gameObject()->setActive(false);
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("save", profilePath())));
    EXPECT_EQ(readProfile(profilePath()).cash, 3100);

    containers().profile.userCash = 1; // not saved: the next enable loads the file over it
    master->gameObject()->setActive(true);
    EXPECT_EQ(containers().profile.userCash, 3100);
    EXPECT_TRUE(log.has(LogLevel::INFO, profileReport("load", profilePath())));
}

TEST_F(DataMasterTest, AnEmptyContainerListIsReportedAndTheStartGoesOn) {
    // Added by hand instead of through content::addDataMaster, which leaves the master without
    // containers. The missing list must be reported once and must not stop the launch message, but
    // with nothing to store no profile file appears.
    engine::GameObject::create("DataMaster")->addComponent<DataMaster>();
    step();

    EXPECT_EQ(log.count(LogLevel::ERROR, "Data containers array is null"), 1u);
    EXPECT_TRUE(log.has(LogLevel::INFO, FIRST_LAUNCH));
    EXPECT_FALSE(std::filesystem::exists(profilePath()));
}

TEST_F(DataMasterTest, InitialisesEveryContainerBeforeTheFirstFrame) {
    // Static pointers outlive a single test and may already be set. Clearing them first makes sure
    // that the addresses found below were put there by this master's start.
    Assets::Source::DataControl::GameData::GameDataContainer::instance = nullptr;
    Assets::Source::DataControl::VehiclesData::CarsResourcesContainer::instance = nullptr;
    startDataMaster();
    EXPECT_EQ(Assets::Source::DataControl::GameData::GameDataContainer::instance, &containers().gameData);
    EXPECT_EQ(Assets::Source::DataControl::VehiclesData::CarsResourcesContainer::instance,
              &containers().cars);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u);
}

} // namespace
} // namespace data_test

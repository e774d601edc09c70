// The executable against what a player's machine or a script can throw at it: signals, special
// files where the saves and the store belong, a second game on the same folder, saves that
// cannot be written, and preference bytes that are not text.
#include "GameProcess.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Prefs.h"
#include "support/Immutable.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using app_test::GameProcess;
using app_test::Outcome;
using testing::HasSubstr;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::vector<std::string> namesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ExecutableSafety : public testing::Test {
  protected:
    fs::path data() const { return dir.path() / "data"; }
    std::vector<std::string> headless(const std::string& frames, std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"--headless", "--frames", frames, "--data-dir", data().string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // A first launch, so that the data folder holds both saves and the store.
    void firstLaunch() { ASSERT_EQ(app_test::runGame(headless("1"), dir.path()).exitCode, 0); }

    testing_support::TempDir dir;
};

TEST_F(ExecutableSafety, CtrlCAndSigtermEndTheRunAfterSaving) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        fs::remove_all(data());
        // Frames without end, as long as no signal comes.
        GameProcess game(headless("1000000000", {"--fixed-dt", "0.02", "--summary-json"}), dir.path());
        ASSERT_TRUE(game.waitForOutput("[Create report] created cars resources"));
        game.signal(signal);
        ASSERT_TRUE(game.wait(std::chrono::seconds(10)));
        EXPECT_EQ(game.exitCode(), 128 + signal);
        EXPECT_THAT(game.out(),
                    HasSubstr(signal == SIGINT ? "Ended by Ctrl+C; saving." : "Ended by SIGTERM; saving."));
        EXPECT_THAT(game.out(), HasSubstr("[Save report] saved profile data"));
        EXPECT_THAT(game.out(), HasSubstr("[Save report] saved cars resources"));
        // The signal may land while the first scene is still being built, before its first frame.
        EXPECT_GE(nlohmann::json::parse(lastLine(game.out()))["frames"].get<long>(), 0);
        EXPECT_TRUE(fs::is_regular_file(data() / "ProfileData.dat"));
        EXPECT_TRUE(namesStartingWith(data(), ".").empty()) << "no temporary file is left";
    }
}

TEST_F(ExecutableSafety, SigtermEndsTheGameSavedWhileScenesStartAndMusicIsStillBeingMade) {
    // In the menu and in the race, right as the scene starts (its music is made on a worker then,
    // for a second or two, and the first frame would wait for it) and later. The bound is loose:
    // correctness here, the time itself is measured by scripts/measure-shutdown.
    struct Moment {
        const char* scene;
        const char* marker;
        std::chrono::milliseconds after;
    };
    const Moment moments[] = {
        {"menu", "First launch.", std::chrono::milliseconds(0)},
        {"menu", "[Create report] created cars resources", std::chrono::milliseconds(300)},
        {"race", "First launch.", std::chrono::milliseconds(0)},
        {"race", "[Create report] created cars resources", std::chrono::milliseconds(50)},
        {"race", "[Create report] created cars resources", std::chrono::milliseconds(1500)},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::string(m.scene) + ", " + m.marker + " +" + std::to_string(m.after.count()) + " ms");
        fs::remove_all(data());
        GameProcess game(headless("1000000000", {"--scene", m.scene, "--autopilot"}), dir.path());
        ASSERT_TRUE(game.waitForOutput(m.marker));
        std::this_thread::sleep_for(m.after);
        const auto sent = std::chrono::steady_clock::now();
        game.signal(SIGTERM);
        ASSERT_TRUE(game.wait(std::chrono::seconds(20)));
        const auto took = std::chrono::steady_clock::now() - sent;
        EXPECT_EQ(game.exitCode(), 128 + SIGTERM);
        const std::string out = game.out();
        const std::size_t ended = out.find("Ended by SIGTERM; saving.");
        ASSERT_NE(ended, std::string::npos) << out;
        EXPECT_NE(out.find("[Save report] saved profile data", ended), std::string::npos) << out;
        EXPECT_NE(out.find("[Save report] saved cars resources", ended), std::string::npos) << out;
        EXPECT_EQ(out.find("error:"), std::string::npos) << "the end is no fault: " << out;
        EXPECT_LT(took, std::chrono::seconds(3))
            << "SIGTERM took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
            << " ms to end the game";
    }
}

TEST_F(ExecutableSafety, AFifoInPlaceOfASaveFileIsSetAsideAndTheRunGoesOn) {
    firstLaunch();
    fs::remove(data() / "ProfileData.dat");
    ASSERT_EQ(mkfifo((data() / "ProfileData.dat").c_str(), 0644), 0);
    fs::create_symlink(data() / "ProfileData.dat", dir.path() / "link-to-fifo.dat");

    // --dump-save refuses it at once, directly and through a link.
    for (const fs::path& file : {data() / "ProfileData.dat", dir.path() / "link-to-fifo.dat"}) {
        const Outcome dump =
            app_test::runGame({"--dump-save", file.string()}, dir.path(), std::chrono::seconds(5));
        EXPECT_EQ(dump.exitCode, 1);
        EXPECT_THAT(dump.err, HasSubstr("it is a FIFO, not a regular file"));
    }

    const Outcome run =
        app_test::runGame(headless("2", {"--summary-json"}), dir.path(), std::chrono::seconds(10));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("it is a FIFO, not a regular file; the unreadable file is kept as"));
    EXPECT_EQ(namesStartingWith(data(), "ProfileData.dat.broken-").size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(data() / "ProfileData.dat"));
    EXPECT_EQ(nlohmann::json::parse(lastLine(run.out))["profile"]["cash"], 500);
}

TEST_F(ExecutableSafety, AFifoInPlaceOfThePreferenceStoreIsSetAsideAndTheRunGoesOn) {
    fs::create_directories(data());
    ASSERT_EQ(mkfifo((data() / "prefs.sqlite3").c_str(), 0644), 0);
    const Outcome run =
        app_test::runGame(headless("2", {"--summary-json"}), dir.path(), std::chrono::seconds(10));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("it is a FIFO, not a regular file"));
    EXPECT_EQ(nlohmann::json::parse(lastLine(run.out))["prefs"]["run0"], "check");
    struct stat info {};
    ASSERT_EQ(::stat((data() / "prefs.sqlite3").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
}

TEST_F(ExecutableSafety, ASecondGameOnTheSameFolderIsRefused) {
    GameProcess first(headless("1000000000", {"--fixed-dt", "0.02"}), dir.path());
    ASSERT_TRUE(first.waitForOutput("[Create report] created cars resources"));

    const Outcome second = app_test::runGame(headless("2"), dir.path());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.err,
                HasSubstr("laneweaver: the data folder '" + data().string() +
                          "' is in use by another game (process " + std::to_string(first.pid()) + ")"));
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_THAT(second.out, testing::Not(HasSubstr("report]"))) << "it touched no save file";
    // --dump-save only reads, so it may look at the saves of a running game.
    EXPECT_EQ(app_test::runGame({"--dump-save", (data() / "ProfileData.dat").string()}, dir.path()).exitCode,
              0);

    first.signal(SIGTERM);
    ASSERT_TRUE(first.wait());
    EXPECT_EQ(first.exitCode(), 128 + SIGTERM);
    // Once the first game has ended (even killed), the folder is free again.
    EXPECT_EQ(app_test::runGame(headless("1"), dir.path()).exitCode, 0);
}

TEST_F(ExecutableSafety, ARunWhoseSaveFailedExitsNonZero) {
    firstLaunch();
    // The profile links to its save in a folder that takes no new file (immutable: that stops root
    // too), so the temporary file beside it, and so the save, cannot be written.
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(data() / "ProfileData.dat", elsewhere / "ProfileData.dat");
    fs::create_symlink(elsewhere / "ProfileData.dat", data() / "ProfileData.dat");
    testing_support::Immutable fixed(elsewhere);
    if (!fixed.made()) GTEST_SKIP() << "cannot mark a folder immutable here (needs CAP_LINUX_IMMUTABLE)";
    const Outcome run = app_test::runGame(headless("2", {"--summary-json"}), dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out,
                HasSubstr("Could not write profile data to " + (data() / "ProfileData.dat").string()));
    // The two files are saved as one, so the catalogue was not saved either.
    EXPECT_THAT(run.err,
                HasSubstr("laneweaver: 2 save file write(s) failed, see the log; progress may be lost"));
    // The summary still comes, as the last line of standard output.
    EXPECT_EQ(nlohmann::json::parse(lastLine(run.out))["profile"]["cash"], 500);
}

TEST_F(ExecutableSafety, AnUnreadableSaveThatCannotBeMovedAsideIsNotWrittenOver) {
    // A data folder so deep that the kept-aside name, longer than the temporary file's, passes the
    // system's path length limit: the file can be replaced, but not renamed aside.
    const std::size_t pathMax = 4096; // with the terminating NUL
    const std::size_t asideName = std::string("ProfileData.dat.broken-1234567890").size();
    const std::size_t length = pathMax - 1 - asideName; // so folder + "/" + aside name is one too long
    fs::path deep = dir.path();
    while (length - deep.string().size() > 201)
        deep /= std::string(200, 'd');
    deep /= std::string(length - deep.string().size() - 1, 'e');
    ASSERT_EQ(deep.string().size(), length);
    fs::create_directories(deep);
    std::ofstream(deep / "ProfileData.dat", std::ios::binary) << "damaged profile";

    const Outcome run =
        app_test::runGame({"--headless", "--frames", "2", "--data-dir", deep.string()}, dir.path());
    EXPECT_EQ(readFile(deep / "ProfileData.dat"), "damaged profile");
    EXPECT_THAT(run.out, HasSubstr("and it could not be kept aside ("));
    EXPECT_THAT(run.out, HasSubstr("so nothing is written over it: the game goes on with the start values"));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("Could not write profile data")));
    EXPECT_THAT(run.out, HasSubstr("[Save report] saved cars resources"));
    EXPECT_EQ(run.exitCode, 1) << "the profile was not saved";
}

TEST_F(ExecutableSafety, TemporaryFilesOfKilledRunsAreRemovedAtStart) {
    firstLaunch();
    // What a game killed between writing and renaming its temporary file leaves behind.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    for (const char* file : {".ProfileData.dat.tmp-", ".CarsData.dat.tmp-"})
        std::ofstream(data() / (file + std::to_string(child) + "-0")) << "half a save";
    const Outcome run = app_test::runGame(headless("1"), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(namesStartingWith(data(), ".").empty());
    EXPECT_THAT(run.out, HasSubstr("a temporary save file of a game that did not finish"));
}

TEST_F(ExecutableSafety, TheSummaryReplacesBytesThatAreNotUtf8) {
    firstLaunch();
    {
        engine::Runtime writer; // the store belongs to a runtime
        ASSERT_TRUE(engine::Prefs::open(data()).ok());
        engine::Prefs::setString("LastLanguageButton", "Fran\xe7"
                                                       "ais \xff\xfe");
        engine::Prefs::setInt(std::string("key\xc3") + "(", 3);
        engine::Prefs::close();
    }

    const Outcome run = app_test::runGame(headless("1", {"--summary-json"}), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto summary = nlohmann::json::parse(lastLine(run.out));
    EXPECT_EQ(summary["prefs"]["LastLanguageButton"], "Fran\xef\xbf\xbd"
                                                      "ais \xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(summary["prefs"]["key\xef\xbf\xbd("], 3);
}

} // namespace

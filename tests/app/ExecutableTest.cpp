// Runs the real executable as a player or a script would and checks what it prints and returns.
#include "GameProcess.h"
#include "support/Immutable.h"
#include "support/TestRuntime.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

using app_test::Outcome;
namespace fs = std::filesystem;

// The arguments are split at spaces (the test folders have none in their paths).
Outcome launch(const std::string& args, const std::filesystem::path& scratch) {
    // Empty pieces are dropped, so two spaces in a row act as one, but an empty argument cannot be
    // passed this way; tests that need one call runGame with a vector.
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < args.size()) {
        // Past the last space find returns npos; the min turns that into args.size(), so the last
        // word ends at the end of the string and the loop stops.
        const std::size_t end = std::min(args.find(' ', start), args.size());
        if (end > start) words.push_back(args.substr(start, end - start));
        start = end + 1;
    }
    return app_test::runGame(words, scratch);
}

// Gives the last line that has text, without its newline. For "a\nb\n", end is 2 and start is 1,
// so the result is the one character at index 2, "b". An empty text gives an empty string, because
// npos + 1 wraps round to a length of 0.
std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of('\n');
    std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// GoogleTest builds a new fixture for each test, so no test sees another's data folder. The same
// temporary folder is the scratch folder for the captured output and the parent of "data".
class Executable : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    // Holds the option and its value with one space between, which launch splits into two
    // arguments. The folder is named here but not made, and several tests rely on that to check
    // whether the game made it.
    std::string dataArg() const { return "--data-dir " + (dir.path() / "data").string(); }
};

TEST_F(Executable, HeadlessRunExitsCleanlyWithASummary) {
    Outcome r =
        launch("--headless --frames 5 --fixed-dt 0.02 --seed 3 --summary-json " + dataArg(), dir.path());
    // An ASSERT, not an EXPECT: after a failed run the last line need not be JSON, and parse would
    // throw and hide the error text printed here.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto summary = nlohmann::json::parse(lastLine(r.out));
    EXPECT_EQ(summary["frames"], 5);
    // 5 frames of 0.02 s are 0.1 s; the tolerance allows for the rounding of repeated
    // floating-point steps.
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 0.1, 1e-9);
    EXPECT_EQ(summary["scene"], "loadingMenu") << "a run starts on the menu's loading screen";
    EXPECT_EQ(summary["profile"]["cash"], 500);
    EXPECT_EQ(summary["prefs"]["run0"], "check");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite3"));
}

// Without --fixed-dt a headless frame lasts the game's target frame time (1/75 s), however fast the
// machine runs it: 3000 frames are 40 s of race on every machine.
TEST_F(Executable, AHeadlessRunStepsAtTheTargetFrameTimeUnlessToldOtherwise) {
    struct Case {
        const char* args;
        double seconds;
    };
    // 3000 / 75 is 40 s with the default step, and 3000 * 0.01 is 30 s when the option overrides
    // it.
    for (const Case& c : {Case{"--frames 3000", 40.0}, Case{"--frames 3000 --fixed-dt 0.01", 30.0}}) {
        SCOPED_TRACE(c.args);
        // A new data folder for each case, so that the second race does not start from the profile
        // the first one left. The captured output still goes to the fixture's folder.
        testing_support::TempDir data;
        Outcome r = launch(std::string("--headless --scene race --game-type two-way --autopilot --seed 7 "
                                       "--summary-json --data-dir ") +
                               data.path().string() + " " + c.args,
                           dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        auto summary = nlohmann::json::parse(lastLine(r.out));
        EXPECT_NEAR(summary["gameSeconds"].get<double>(), c.seconds, 1e-6);
        // A real race: the car got going and drove hundreds of metres.
        EXPECT_GT(summary["race"]["DistanceTraveled"].get<int>(), 500);
    }
}

// The output without the lines of the scene flow and the ads, which come as the first scene starts.
std::string saveLines(const std::string& out) {
    // Dropping these lines wherever they occur lets the callers compare the save reports from the
    // very start of the output. getline strips the newline, so it is put back on the lines kept.
    std::istringstream in(out);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("Scene '") && !line.starts_with("Ads: ")) kept += line + "\n";
    return kept;
}

// Both launches share one data folder, and their order matters: the first finds it missing and
// creates the files, the second must find and load them.
TEST_F(Executable, FirstLaunchResetsAndSecondLaunchLoads) {
    const std::string data = (dir.path() / "data").string();
    Outcome first = launch("--headless --frames 2 " + dataArg(), dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // StartsWith fixes the order and the exact paths of the reports but leaves the game free to
    // print more after them.
    EXPECT_THAT(saveLines(first.out), testing::StartsWith("First launch. Resetting all data containers.\n"
                                                          "[Create report] created profile data\npath: " +
                                                          data +
                                                          "/ProfileData.dat\n"
                                                          "[Create report] created cars resources\npath: " +
                                                          data + "/CarsData.dat\n"));
    Outcome second = launch("--headless --frames 2 " + dataArg(), dir.path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(saveLines(second.out), testing::StartsWith("Data will be loaded from disk.\n"
                                                           "[Load report] loaded profile data\npath: " +
                                                           data +
                                                           "/ProfileData.dat\n"
                                                           "[Load report] loaded cars resources\npath: " +
                                                           data + "/CarsData.dat\n"));
    // Searches the unfiltered output, because a create report anywhere in the second launch would
    // mean that saved data had been replaced.
    EXPECT_THAT(second.out, testing::Not(testing::HasSubstr("Create report")));
}

TEST_F(Executable, HelpAndVersion) {
    Outcome help = launch("--help", dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, testing::HasSubstr("--headless"));
    Outcome version = launch("--version", dir.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, testing::StartsWith("laneweaver "));
}

TEST_F(Executable, BadInputGivesOneClearMessageAndNonZeroExit) {
    // A regular file used as a parent folder: no folder "sub" can be made beneath it, whoever runs
    // the test, root included.
    std::filesystem::path file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    struct Case {
        std::string args, message;
    };
    // Each message is a part to be found in the error output, not the whole of it. The seed rows
    // sit just outside the range: -1 is below 0, and 18446744073709551616 is one more than the
    // largest 64-bit unsigned value.
    const Case cases[] = {
        {"--headless --frames 3 --scene nowhere", "unknown scene 'nowhere'"},
        {"--headless --frames -4", "--frames"},
        {"--headless --frames many", "--frames"},
        {"--headless", "--headless needs --frames"},
        {"--headless --frames 1 --data-dir " + (file / "sub").string(), "cannot create data folder"},
        {"--no-such-option", "no-such-option"},
        {"--headless --frames 1 --game-type sideways", "--game-type"},
        {"--headless --frames 1 --world d", "--world"},
        {"--headless --frames 1 --fixed-dt nan",
         "--fixed-dt needs a number of seconds from 0.000001 to 1 (got 'nan')"},
        {"--headless --frames 1 --fixed-dt inf", "(got 'inf')"},
        {"--headless --frames 1 --fixed-dt 0", "(got '0')"},
        {"--headless --frames 1 --fixed-dt 2", "(got '2')"},
        {"--headless --frames 1 --seed -1",
         "--seed needs a whole number from 0 to 18446744073709551615 (got '-1')"},
        {"--headless --frames 1 --seed 18446744073709551616", "(got '18446744073709551616')"},
        {"--headless --frames 1 --seed 0x10", "(got '0x10')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The row that brings its own --data-dir keeps it; the others get the fixture's folder,
        // whose absence is checked below.
        std::string args = c.args.find("--data-dir") == std::string::npos ? c.args + " " + dataArg() : c.args;
        Outcome r = launch(args, dir.path());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_THAT(r.err, testing::HasSubstr(c.message));
        // One newline in the whole error output means one finished line: a second message, or a
        // missing line end, fails here.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Nothing was checked by touching the disk: the data folder was not even made.
        if (c.args.find("--data-dir") == std::string::npos) {
            EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
        }
    }
    // An empty seed cannot go through the space-split helper.
    Outcome empty = app_test::runGame(
        {"--headless", "--frames", "1", "--seed", "", "--data-dir", (dir.path() / "data").string()},
        dir.path());
    // Stricter than the loop above, which accepts any exit code but 0.
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_THAT(empty.err,
                testing::HasSubstr("--seed needs a whole number from 0 to 18446744073709551615 (got '')"));
    // This has to come before the run below, which succeeds and so leaves a data folder behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
    // Good values at the ends of the ranges run.
    EXPECT_EQ(launch("--headless --frames 1 --fixed-dt 0.000001 --seed 18446744073709551615 " + dataArg(),
                     dir.path())
                  .exitCode,
              0);
}

TEST_F(Executable, BadScenesScriptsAndOutputFilesFailBeforeAnythingIsCreated) {
    // Both folders start empty and must stay empty through all the cases, which shows that a
    // refused run leaves no trial file in them.
    const fs::path folder = dir.path() / "a-folder";
    const fs::path locked = dir.path() / "unwritable";
    fs::create_directories(folder);
    fs::create_directories(locked);
    std::ofstream(dir.path() / "plain-file") << "x";
    // A folder no one may write to: by its permissions, or for root (whom they do not stop) by the
    // immutable flag.
    std::optional<testing_support::Immutable> immutable;
    // When the flag cannot be set, the optional is emptied again, so that has_value below tells
    // whether the folder is really locked. It is declared outside this block to last through the
    // loop.
    if (::geteuid() == 0) {
        immutable.emplace(locked);
        if (!immutable->made()) immutable.reset();
    } else {
        // Read and execute stay on because is_empty has to list the folder later; just writing is
        // taken away.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // False only for root without the immutable flag; the rows marked needsUnwritable are then
    // passed over, as the folder would accept the file.
    const bool haveUnwritable = ::geteuid() != 0 || immutable.has_value();
    const std::string plain = (dir.path() / "plain-file").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
        // Defaults to false, so a row mentions it only when its file lies in the locked folder.
        bool needsUnwritable = false;
    };
    // Stops just after the opening quote so that a row can add its own path and the closing "'):
    // ". With an empty path it reads "needs a file it can write (got ''): the file name is empty".
    const std::string writable = " needs a file it can write (got '";
    const Case cases[] = {
        {{"--scene", ""}, "laneweaver: --scene needs a scene name (got '')"},
        {{"--input-script", folder.string()},
         "laneweaver: " + folder.string() + ": cannot read the input script: it is a folder, not a file"},
        {{"--input-script", ""}, "laneweaver: --input-script needs a script file (got '')"},
        {{"--screenshot", folder.string()},
         "laneweaver: --screenshot" + writable + folder.string() + "'): '" + folder.string() +
             "' is a folder"},
        {{"--screenshot", ""}, "laneweaver: --screenshot" + writable + "'): the file name is empty"},
        {{"--screenshot", (dir.path() / "missing" / "x.png").string()},
         "): the folder '" + (dir.path() / "missing").string() + "' does not exist"},
        {{"--screenshot", plain + "/x.png"}, "): cannot use '" + plain + "/x.png': Not a directory"},
        {{"--screenshot", (locked / "x.png").string()},
         "): cannot write to the folder '" + locked.string() + "': ",
         true},
        {{"--audio-out", folder.string()}, "laneweaver: --audio-out" + writable + folder.string() + "'): "},
        {{"--audio-out", (locked / "x.wav").string()}, "--audio-out" + writable, true},
        {{"--record-input", (dir.path() / "missing" / "in.txt").string()},
         "laneweaver: --record-input" + writable},
        {{"--record-input", folder.string()}, "'): '" + folder.string() + "' is a folder"},
        {{"--record-input", (locked / "in.txt").string()}, "--record-input" + writable, true},
    };
    for (const Case& c : cases) {
        // Reads two elements, so every row must hold an option and its value.
        SCOPED_TRACE(c.args[0] + " '" + c.args[1] + "'");
        if (c.needsUnwritable && !haveUnwritable) continue;
        // Passed as a vector rather than through launch, which would lose the empty values. The
        // shared arguments are valid by themselves, so the row's option is what the run must
        // refuse.
        std::vector<std::string> args{"--headless", "--frames", "600", "--data-dir",
                                      (dir.path() / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = app_test::runGame(args, dir.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_THAT(r.err, testing::HasSubstr(c.message));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Standard output must stay empty too: a script reading it gets nothing from a refused
        // run.
        EXPECT_TRUE(r.out.empty()) << r.out;
        // Found before the run: no data folder, lock or store, nothing written where the output goes.
        EXPECT_FALSE(fs::exists(dir.path() / "data"));
        EXPECT_TRUE(fs::is_empty(folder));
        EXPECT_TRUE(fs::is_empty(locked));
    }
    // The other rows have still been checked, so the test passes and just notes what it left out.
    if (!haveUnwritable) std::cout << "[ SKIPPED  ] the unwritable-folder cases: cannot make one here\n";
}

TEST_F(Executable, AScriptThatStartsWithAByteOrderMarkRuns) {
    const fs::path script = dir.path() / "bom.txt";
    // The three bytes are the UTF-8 byte order mark. A hex escape runs on over any hex digits that
    // follow; "w" is not one, so \xBF ends there. Text starting with a digit or a to f would need
    // a split literal.
    std::ofstream(script, std::ios::binary) << "\xEF\xBB\xBFwait 2 frames\nquit\n";
    const Outcome r =
        app_test::runGame({"--headless", "--frames", "600", "--fixed-dt", "0.02", "--summary-json",
                           "--input-script", script.string(), "--data-dir", (dir.path() / "data").string()},
                          dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Far fewer than the 600 frames allowed, so the script was read from its first command and its
    // quit ended the run.
    EXPECT_EQ(nlohmann::json::parse(lastLine(r.out))["frames"], 3); // two waited, and the quit
}

TEST_F(Executable, APreferenceFileThatIsNotADatabaseIsMovedAsideAndTheGameGoesOn) {
    // The folder must exist first, since ofstream does not create missing folders and the write
    // would fail silently.
    std::filesystem::create_directories(dir.path() / "data");
    std::ofstream(dir.path() / "data" / "prefs.sqlite3") << "this is not a database, just some text";
    Outcome r = launch("--headless --frames 2 --summary-json " + dataArg(), dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_THAT(r.out, testing::HasSubstr("prefs.sqlite3"));
    int keptAside = 0;
    // The name after the prefix is not fixed here, so the folder is searched for it. Exactly one
    // such file must exist, with the old bytes unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "data"))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.broken-")) {
            ++keptAside;
            std::ifstream kept(entry.path());
            std::string content(std::istreambuf_iterator<char>(kept), {});
            EXPECT_EQ(content, "this is not a database, just some text");
        }
    EXPECT_EQ(keptAside, 1);
    // The same value a fresh data folder gives, so the game went on with a working preference
    // store.
    EXPECT_EQ(nlohmann::json::parse(lastLine(r.out))["prefs"]["run0"], "check");
}

TEST_F(Executable, DumpSavePrintsJsonOrFailsClearly) {
    // A short run first, to create the save file that the dump then reads.
    ASSERT_EQ(launch("--headless --frames 1 " + dataArg(), dir.path()).exitCode, 0);
    Outcome ok = launch("--dump-save " + (dir.path() / "data" / "ProfileData.dat").string(), dir.path());
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    // The whole output is parsed, not its last line as elsewhere, so any extra text around the
    // JSON fails the test. 500 is the cash of a new profile.
    EXPECT_EQ(nlohmann::json::parse(ok.out)["cash"], 500);

    std::filesystem::path junk = dir.path() / "junk.dat";
    std::ofstream(junk) << "not a stream";
    Outcome bad = launch("--dump-save " + junk.string(), dir.path());
    // Exit code 1, where the refused options above give 2, and the message must name the file that
    // could not be read.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_THAT(bad.err, testing::HasSubstr("junk.dat"));
}

} // namespace

/*
 * Checks the application services that belong to a run: the data folder and its lock, environment
 * variables, opening web addresses, frame and quality settings, and focus. The base fixture holds
 * a runtime that a test can replace, to show which state ends with a run. Locking is tested with
 * forked child processes, because a process that already holds the lock may take it again. Opening
 * an address is tested first with a replaced opener and then with a fake xdg-open script, whose
 * output and exit status come back while the runtime is stepped.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"
#include "support/TreeSnapshot.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Restores the environment variables a test changes.
class EnvGuard {
  public:
    // Must be built before the test changes the variables, since it records the values they have
    // at this moment.
    explicit EnvGuard(std::vector<std::string> names) {
        for (auto& n : names)
            _saved.push_back({n, Application::getEnvironmentVariable(n)});
    }
    ~EnvGuard() {
        for (auto& [name, value] : _saved) {
            // A variable that was unset is removed again rather than set to an empty string, which
            // other code could tell apart.
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    // No value means that the variable was not set at all.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// Gives an empty string when the file cannot be opened, which lets a caller poll for a file that
// another process has yet to write.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test is a run of its own: the application services belong to its runtime.
class ApplicationTest : public ::testing::Test {
  protected:
    // The runtime member is already built when this body runs.
    ApplicationTest() { Log::setConsoleEnabled(false); }
    // Ends the run and starts the next one, as the next start of the game would.
    void newRun() {
        // The old runtime is destroyed before the new one is built, so the two never overlap and
        // whatever the old one held is released first.
        _run.reset();
        _run.emplace();
    }

    // Built in place, so every test starts inside a run without asking for one.
    std::optional<Runtime> _run{std::in_place};
};

TEST_F(ApplicationTest, DefaultDataDirFollowsXdgRules) {
    EnvGuard guard({"XDG_DATA_HOME", "HOME"});
    setenv("HOME", "/home/racer", 1);
    const struct {
        const char* xdg; // nullptr: unset
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/data/xdg/laneweaver"},
        {nullptr, "/home/racer/.local/share/laneweaver"},
        {"", "/home/racer/.local/share/laneweaver"},             // empty counts as unset
        {"relative/dir", "/home/racer/.local/share/laneweaver"}, // relative values are ignored
    };
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Application::defaultDataDir(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
        // No folder has been set in this run, so the path follows the default, including each
        // change of the environment made by this loop.
        EXPECT_EQ(Application::persistentDataPath(), std::filesystem::path(c.expected));
    }
}

TEST_F(ApplicationTest, SetDataDirCreatesNestedFolder) {
    testing_support::TempDir temp;
    // None of the three folders exists yet, so the missing parents have to be created too.
    const auto folder = temp / "a" / "b" / "laneweaver";
    const Status status = Application::setDataDir(folder);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Application::persistentDataPath(), folder);

    // An existing folder is fine too.
    EXPECT_TRUE(Application::setDataDir(folder).ok());
}

TEST_F(ApplicationTest, SetDataDirReportsFolderAndReason) {
    testing_support::TempDir temp;
    std::ofstream(temp / "file") << "not a folder";
    // Sets a working folder first, so that the loop can see whether a failed call replaces it.
    ASSERT_TRUE(Application::setDataDir(temp / "good").ok());

    const struct {
        std::filesystem::path folder;
        std::string message;
    } cases[] = {
        // A regular file where a parent folder should be (a failure even for root).
        {temp / "file" / "data",
         "cannot create data folder '" + (temp / "file" / "data").string() + "': Not a directory"},
        {temp / "file", "cannot create data folder '" + (temp / "file").string() + "': Not a directory"},
        {"", "cannot use data folder '': the path is empty"},
    };
    for (const auto& c : cases) {
        const Status status = Application::setDataDir(c.folder);
        EXPECT_FALSE(status.ok());
        EXPECT_EQ(status.message(), c.message);
        EXPECT_EQ(Application::persistentDataPath(), temp / "good") << "a failure keeps the folder in use";
    }
}

// Runs `body` in a child process and returns its exit code (-1 when it did not exit).
template <class Body> int inChild(Body body) {
    // The child gets a copy of the whole process, the captured variables and the run included.
    // Whatever the body changes there stays in the child; only the exit code comes back.
    const pid_t child = fork();
    // _exit skips destructors and exit handlers, so the child neither tears down its copy of the
    // test run nor flushes output that the parent will also write.
    if (child == 0) _exit(body());
    int status = 0;
    // Waits for the end of the child, so a lock it took is gone again when this function returns.
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ApplicationTest, OneProcessAtATimeHoldsTheDataFolder) {
    testing_support::TempDir temp;
    ASSERT_TRUE(Application::setDataDir(temp.path()).ok());
    ASSERT_TRUE(Application::lockDataDir().ok());
    EXPECT_TRUE(Application::lockDataDir().ok()) << "taking it again is fine";
    // The lock file holds the process number and a newline; a refused process can name the holder
    // by it.
    EXPECT_EQ(readFile(temp / Application::kLockFileName), std::to_string(getpid()) + "\n");

    // A second process on the same folder is refused with a message that names both.
    const std::string expected = "the data folder '" + temp.path().string() +
                                 "' is in use by another game (process " + std::to_string(getpid()) +
                                 "); quit that one first, or give this one its own "
                                 "folder with --data-dir";
    // The expected text was put together before the fork, so its process number is the parent's.
    // The message is compared in the child, and only the verdict leaves it, as 0 or 1.
    EXPECT_EQ(inChild([&] {
                  Application::unlockDataDir(); // the child's copy of the parent's lock, not the lock itself
                  // Without the release above, this would count as taking a lock already held and
                  // succeed.
                  const Status status = Application::lockDataDir();
                  return !status.ok() && status.message() == expected ? 0 : 1;
              }),
              0);
    // Another folder is free.
    testing_support::TempDir other;
    // Another folder has another lock, so this child succeeds while the parent still holds the
    // first one.
    EXPECT_EQ(inChild([&] {
                  return Application::setDataDir(other.path()).ok() && Application::lockDataDir().ok() ? 0
                                                                                                       : 1;
              }),
              0);

    // Once released, it can be taken.
    Application::unlockDataDir();
    EXPECT_EQ(inChild([&] { return Application::lockDataDir().ok() ? 0 : 1; }), 0);
}

TEST_F(ApplicationTest, TheEndOfTheRunReleasesTheLockAndTheNextRunStartsFromTheDefaults) {
    testing_support::TempDir temp;
    ASSERT_TRUE(Application::setDataDir(temp.path()).ok());
    ASSERT_TRUE(Application::lockDataDir().ok());
    // Shows that the lock really is held before the run ends; otherwise the success at the end of
    // the test would prove nothing.
    ASSERT_EQ(inChild([&] {
                  Application::unlockDataDir(); // the child's copy of the lock, not the lock itself
                  return Application::lockDataDir().ok() ? 0 : 1;
              }),
              1)
        << "held by this run";

    newRun();
    EXPECT_EQ(Application::persistentDataPath(), Application::defaultDataDir());
    // The new run is back at the default folder, so the child has to choose the old one again
    // before it tries the lock.
    EXPECT_EQ(inChild([&] {
                  return Application::setDataDir(temp.path()).ok() && Application::lockDataDir().ok() ? 0 : 1;
              }),
              0);
}

TEST_F(ApplicationTest, ALockFileThatIsNotARegularFileIsKeptAsideAndNothingItNamesIsTouched) {
    namespace fs = std::filesystem;
    testing_support::TempDir outside;
    ASSERT_TRUE(testing_support::makeDeviceLike(outside / "device"));
    std::ofstream(outside / "notes.txt") << "someone else's";
    fs::create_directories(outside / "folder");
    // Taken before any lock file exists. Comparing with it later shows a changed target and also a
    // file created through the dangling link to "missing".
    const auto before = testing_support::snapshotTree(outside.path());
    // Four symbolic links, to a device-like file, a regular file, a folder and nothing, and then a
    // real folder in the lock file's place.
    const std::vector<std::function<void(const fs::path&)>> makers = {
        [&](const fs::path& lock) { fs::create_symlink(outside / "device", lock); },
        [&](const fs::path& lock) { fs::create_symlink(outside / "notes.txt", lock); },
        [&](const fs::path& lock) { fs::create_symlink(outside / "folder", lock); },
        [&](const fs::path& lock) { fs::create_symlink(outside / "missing", lock); },
        [&](const fs::path& lock) { fs::create_directory(lock); },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        testing_support::TempDir temp;
        const fs::path lock = temp / Application::kLockFileName;
        // The obstacle is in place before the folder is chosen and locked, as if left there by
        // something else.
        makers[i](lock);
        ASSERT_TRUE(Application::setDataDir(temp.path()).ok());
        const Status status = Application::lockDataDir();
        ASSERT_TRUE(status.ok()) << status.message();
        // symlink_status looks at the entry itself. Following the link to notes.txt would also
        // report a regular file, even with the link still in place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        EXPECT_EQ(readFile(lock), std::to_string(getpid()) + "\n");
        // Exactly one entry must carry the suffix: the obstacle is renamed, neither deleted nor
        // moved more than once.
        std::size_t aside = 0;
        for (const auto& e : fs::directory_iterator(temp.path()))
            aside += e.path().filename().string().starts_with(std::string(Application::kLockFileName) +
                                                              ".broken-");
        EXPECT_EQ(aside, 1u);
        Application::unlockDataDir();
        // Checked after the release as well, so neither taking nor giving up the lock may reach
        // through a link.
        EXPECT_EQ(testing_support::snapshotTree(outside.path()), before);
    }
}

TEST_F(ApplicationTest, AKilledHolderLeavesNoLockBehind) {
    testing_support::TempDir temp;
    ASSERT_TRUE(Application::setDataDir(temp.path()).ok());
    // Forked by hand because this child has to stay alive with the lock, while inChild waits for
    // its child to end.
    const pid_t child = fork();
    if (child == 0) {
        // The child announces success only by what it writes into the lock file, which the parent
        // polls for up to 200 times 10 ms, about two seconds.
        if (!Application::lockDataDir().ok()) _exit(1);
        pause(); // until killed
        _exit(0);
    }
    // Wait until the child holds it, then kill it the hard way.
    for (int i = 0; i < 200 && readFile(temp / Application::kLockFileName).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Confirms that the child holds the lock, so the success at the end can only come from its
    // death.
    EXPECT_FALSE(Application::lockDataDir().ok());
    // SIGKILL cannot be caught, so the child runs no clean-up code of its own and the lock must go
    // with the process.
    kill(child, SIGKILL);
    // kill only sends the signal. Waiting makes sure that the child is gone before the lock is
    // tried again, and reaps it.
    waitpid(child, nullptr, 0);
    const Status status = Application::lockDataDir();
    EXPECT_TRUE(status.ok()) << status.message();
}

TEST_F(ApplicationTest, VersionAndIdentifierComeFromTheBuild) {
    // regex_match needs the whole string to fit: three numbers with dots between them and nothing
    // before or after.
    EXPECT_TRUE(std::regex_match(Application::version(), std::regex(R"(\d+\.\d+\.\d+)")))
        << Application::version();
    // At least two lower-case words joined by dots.
    EXPECT_TRUE(std::regex_match(Application::identifier(), std::regex(R"([a-z]+(\.[a-z]+)+)")))
        << Application::identifier();
}

TEST_F(ApplicationTest, EnvironmentVariablesAreSetAndRead) {
    EnvGuard guard({"LANEWEAVER_TEST_SWITCH"});
    // The variable may be set in the environment the tests run in, and the first check needs it
    // absent.
    unsetenv("LANEWEAVER_TEST_SWITCH");
    EXPECT_EQ(Application::getEnvironmentVariable("LANEWEAVER_TEST_SWITCH"), std::nullopt);

    Application::setEnvironmentVariable("LANEWEAVER_TEST_SWITCH", "on");
    EXPECT_EQ(Application::getEnvironmentVariable("LANEWEAVER_TEST_SWITCH"), "on");
    // Read through the C library as well, so the change must reach the real process environment
    // and not just a copy kept by Application.
    EXPECT_STREQ(std::getenv("LANEWEAVER_TEST_SWITCH"), "on");
    Application::setEnvironmentVariable("LANEWEAVER_TEST_SWITCH", "");
    // An empty value still counts as set and must not turn into nullopt.
    EXPECT_EQ(Application::getEnvironmentVariable("LANEWEAVER_TEST_SWITCH"), "");

    LogCapture capture;
    // The environment stores entries as NAME=value, so a name with '=' in it could not be told
    // from its value. It is refused with a warning, as is the empty name.
    Application::setEnvironmentVariable("BAD=NAME", "x");
    Application::setEnvironmentVariable("", "x");
    EXPECT_EQ(capture.countContaining(LogLevel::WARNING, "refused to set environment variable"), 2u);
    EXPECT_EQ(Application::getEnvironmentVariable("BAD"), std::nullopt);
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebAddressesWithAHost) {
    std::vector<std::string> opened;
    // Takes the place of the system's launcher for this run and records each address, so no
    // browser is started.
    Application::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const struct {
        // Held as std::string because one address contains a zero byte. Its explicit length of 22
        // counts the 20 characters before that byte, the byte itself and the x; as a C string it
        // would end early and look like a valid address.
        std::string url;
        bool accepted;
    } cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#top", true},
        {"HTTPS://Example.com/", true},
        {"https://user@example.com:8443/x", true},
        {"http://[::1]:8080/", true},
        {"https://example.com/a;b$(c)'d\"e", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"mailto:someone@example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"http://user@/", false},
        {"http://:80/", false},
        {"http://example.com:80x/", false},
        {"--help", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 22), false},
        {"", false},
    };
    for (const auto& c : cases) {
        opened.clear();
        LogCapture capture;
        EXPECT_EQ(Application::openURL(c.url), c.accepted) << c.url;
        if (c.accepted) {
            ASSERT_EQ(opened.size(), 1u) << c.url;
            EXPECT_EQ(opened[0], c.url);
            EXPECT_TRUE(capture.lines().empty()) << c.url;
        } else {
            EXPECT_TRUE(opened.empty()) << c.url;
            // A refusal must leave exactly one warning and never reach the opener.
            EXPECT_EQ(capture.countContaining(LogLevel::WARNING, "refused to open '"), 1u) << c.url;
        }
    }
}

TEST_F(ApplicationTest, RefusalLogEscapesControlCharacters) {
    LogCapture capture;
    // The newline and the escape byte appear in the log as the text \x0a and \x1b, so an address
    // cannot break a log line or send codes to a terminal. The scheme is not allowed either, but
    // the reason given is the control characters.
    EXPECT_FALSE(Application::openURL("javascript:x\n\x1b[31m"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].message,
              "refused to open 'javascript:x\\x0a\\x1b[31m': it holds whitespace or control characters");
}

TEST_F(ApplicationTest, OpenerResultIsPassedBack) {
    std::vector<Application::UrlOpenResult> heard;
    // The listener is called during openURL in all three cases here, so the outcomes can be read
    // without stepping a runtime.
    const auto listen = [&heard](const Application::UrlOpenResult& r) { heard.push_back(r); };
    Application::setUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::openURL("https://example.com", listen));
    Application::setUrlOpener([](const std::string&) { return true; });
    EXPECT_TRUE(Application::openURL("https://example.com", listen));
    // The opener in place would say yes, so this refusal comes from the address check, and the
    // listener still hears of it.
    EXPECT_FALSE(Application::openURL("file:///etc/passwd", listen));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FALSE(heard[0].opened);
    EXPECT_EQ(heard[0].reason, "the opener did not take it");
    EXPECT_TRUE(heard[1].opened);
    EXPECT_EQ(heard[1].reason, "");
    EXPECT_FALSE(heard[2].opened);
    EXPECT_EQ(heard[2].reason, "the address was refused: only http:// and https:// addresses are opened");
}

// A fake xdg-open first on PATH records how it was called, prints what LANEWEAVER_FAKE_SAY holds on
// its standard output and error and exits with LANEWEAVER_FAKE_STATUS. It runs in a runtime, whose
// main thread hears how it ended.
class XdgOpenTest : public ApplicationTest {
  protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        const auto script = _bin / "xdg-open";
        // The script writes the number of arguments and then the first one to a temporary name,
        // and renames the file when it is complete. A reader that waits for the final name
        // therefore never sees half of it.
        std::ofstream(script)
            << "#!/bin/sh\n"
               "printf '%s\\n' \"$#\" > \"$LANEWEAVER_FAKE_OUT.tmp\"\n"
               "printf '%s' \"$1\" >> \"$LANEWEAVER_FAKE_OUT.tmp\"\n"
               "mv \"$LANEWEAVER_FAKE_OUT.tmp\" \"$LANEWEAVER_FAKE_OUT\"\n"
               "[ -n \"$LANEWEAVER_FAKE_SAY\" ] && printf '%s\\n' \"$LANEWEAVER_FAKE_SAY\"\n"
               "[ -n \"$LANEWEAVER_FAKE_SAY\" ] && printf 'err %s' \"$LANEWEAVER_FAKE_SAY\" >&2\n"
               "exit ${LANEWEAVER_FAKE_STATUS:-0}\n";
        // Without the execute permission the search along PATH would pass this script over.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const std::string path = Application::getEnvironmentVariable("PATH").value_or("/usr/bin:/bin");
        // The folder goes in front, so the fake is found before an installed xdg-open, and the
        // rest of PATH stays for the commands the script calls, such as mv.
        Application::setEnvironmentVariable("PATH", _bin.path().string() + ":" + path);
        Application::setEnvironmentVariable("LANEWEAVER_FAKE_OUT", out().string());
    }
    void TearDown() override {
        // Shut down while the folders and the changed environment still exist, since members are
        // destroyed only after this.
        runtime.shutdown();
        ApplicationTest::TearDown();
    }

    std::filesystem::path out() const { return _work / "received"; }

    // The fake writes its file when it has run; give it a generous while.
    std::optional<std::string> waitForReceived() const {
        // Up to 1000 waits of 10 ms, about ten seconds. No step is needed for this, since the
        // script runs as a process of its own.
        for (int i = 0; i < 1000; ++i) {
            if (std::filesystem::exists(out())) return readFile(out());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    // Steps the runtime until `done` hears the outcome (ten seconds at most).
    std::optional<Application::UrlOpenResult>
    stepUntilHeard(const std::optional<Application::UrlOpenResult>& heard) {
        // The reference points at the caller's variable, which the callback fills during a step;
        // the loop has to step the runtime, because sleeping alone would never bring the outcome.
        for (int i = 0; i < 2000 && !heard; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime.step();
        }
        return heard;
    }

    // Declared first, so it records the variables before SetUp changes them and, being destroyed
    // last, restores them after the runtime and the folders are gone.
    EnvGuard _guard{{"PATH", "LANEWEAVER_FAKE_OUT", "LANEWEAVER_FAKE_SAY", "LANEWEAVER_FAKE_STATUS"}};
    testing_support::TempDir _bin;
    testing_support::TempDir _work;
    Runtime runtime{Runtime::Options{1.0 / 60.0}};
};

TEST_F(XdgOpenTest, ReceivesExactlyTheUrlAsOneArgument) {
    // Full of characters that a shell would act on. If the address passed through one, the part
    // after the first semicolon would run touch and create a file named pwned.
    const std::string url = "https://example.com/a;touch${IFS}pwned;b?x=$(id)&y=`id`&q='1'\"2\"|&z=*";
    const auto sideEffect = std::filesystem::current_path() / "pwned";
    LogCapture capture;
    std::optional<Application::UrlOpenResult> heard;
    // True here means only that the launcher was started; how it ended is told later, through the
    // callback.
    ASSERT_TRUE(Application::openURL(url, [&heard](const Application::UrlOpenResult& r) { heard = r; }));
    const std::optional<std::string> received = waitForReceived();
    ASSERT_TRUE(received.has_value()) << "the fake xdg-open never ran";
    // The leading 1 is the argument count, so the address was neither split nor joined by further
    // arguments.
    EXPECT_EQ(*received, "1\n" + url);
    EXPECT_FALSE(std::filesystem::exists(sideEffect));
    ASSERT_TRUE(stepUntilHeard(heard)) << "the end of xdg-open was never told";
    EXPECT_TRUE(heard->opened);
    EXPECT_EQ(heard->reason, "");
    EXPECT_TRUE(capture.lines().empty());

    // The launcher was reaped once it had ended: nothing is left for us to wait on, so no zombie
    // can build up.
    errno = 0;
    // -1 with ECHILD means that this process has no children at all. A result of 0 would mean one
    // still running, and a process number one that had ended without being reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(XdgOpenTest, ItsOutputAndFailureGoToTheLog) {
    // The script prints this text on its standard output and again, after "err " and without a
    // newline, on its standard error.
    Application::setEnvironmentVariable("LANEWEAVER_FAKE_SAY", "no browser\x1b[31m here");
    Application::setEnvironmentVariable("LANEWEAVER_FAKE_STATUS", "3");
    LogCapture capture;
    std::optional<Application::UrlOpenResult> heard;
    // Starting the launcher succeeds, so the call returns true even though the script will exit
    // with 3.
    ASSERT_TRUE(Application::openURL("https://example.com/store", [&](const Application::UrlOpenResult& r) {
        // Its output was logged before its end was told.
        EXPECT_TRUE(capture.has(LogLevel::INFO, "xdg-open: no browser\\x1b[31m here"));
        heard = r;
    }));
    ASSERT_TRUE(stepUntilHeard(heard)) << "the end of xdg-open was never told";
    EXPECT_FALSE(heard->opened);
    // The exit status is given as a number together with its meaning, and the same text goes to
    // the listener and to the log.
    const std::string reason = "xdg-open exited with status 3 (no program to open the address was found)";
    EXPECT_EQ(heard->reason, reason);
    // Standard error too, a line without its newline included.
    EXPECT_TRUE(capture.has(LogLevel::INFO, "xdg-open: err no browser\\x1b[31m here"));
    EXPECT_TRUE(capture.has(LogLevel::WARNING, "could not open 'https://example.com/store': " + reason));
}

TEST_F(XdgOpenTest, MissingLauncherIsReported) {
    // Replaces PATH instead of adding to it, so an installed xdg-open cannot be found either.
    Application::setEnvironmentVariable("PATH", _work.path().string()); // a folder with no xdg-open
    LogCapture capture;
    std::optional<Application::UrlOpenResult> heard;
    // When the launcher cannot be started, the call returns false and the callback has already
    // run; no step follows in this test.
    EXPECT_FALSE(Application::openURL("https://example.com",
                                      [&heard](const Application::UrlOpenResult& r) { heard = r; }));
    EXPECT_TRUE(capture.has(LogLevel::WARNING, "could not start xdg-open: No such file or directory"));
    ASSERT_TRUE(heard.has_value()); // at once
    EXPECT_FALSE(heard->opened);
    EXPECT_EQ(heard->reason, "could not start xdg-open: No such file or directory");
}

TEST_F(ApplicationTest, FrameSettingsHaveDefaultsAndKeepValues) {
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 1);
    Application::setTargetFrameRate(60);
    Application::setVSyncCount(0);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 0);
    // Both settings belong to the run, so the next one has the defaults again.
    newRun();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::vSyncCount(), 1);
}

TEST_F(ApplicationTest, QualityLevelCountsEveryChangeAndClamps) {
    EXPECT_EQ(Application::qualityLevelCount(), 6);
    EXPECT_EQ(Application::qualityLevelChanges(), 0);
    EXPECT_EQ(Application::qualityLevel(), Application::kDefaultQualityLevel);

    const struct {
        int requested;
        bool expensive;
        int level;
    } steps[] = {{2, true, 2}, {2, false, 2}, {-3, true, 0}, {99, false, 5}, {5, true, 5}};
    int changes = 0;
    for (const auto& s : steps) {
        Application::setQualityLevel(s.requested, s.expensive);
        EXPECT_EQ(Application::qualityLevel(), s.level) << "requested " << s.requested;
        EXPECT_EQ(Application::qualityExpensiveChangesApplied(), s.expensive);
        // Every call counts, including those that leave the level where it was: the second step
        // asks for 2 again and the last for 5 again, and both raise the count.
        EXPECT_EQ(Application::qualityLevelChanges(), ++changes);
    }

    newRun();
    EXPECT_EQ(Application::qualityLevelChanges(), 0);
    EXPECT_EQ(Application::qualityLevel(), Application::kDefaultQualityLevel);
}

TEST_F(ApplicationTest, GarbageCollectionAndQuitAreRecorded) {
    EXPECT_EQ(Application::garbageCollections(), 0);
    EXPECT_FALSE(Application::quitRequested());
    Application::collectGarbage();
    Application::collectGarbage();
    // Quitting is only noted as a request; the calls after it still work in the same run.
    Application::quit();
    EXPECT_EQ(Application::garbageCollections(), 2);
    EXPECT_TRUE(Application::quitRequested());
    newRun();
    EXPECT_EQ(Application::garbageCollections(), 0);
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, FocusChangesReachTheListenersOnceEachInOrder) {
    EXPECT_TRUE(Application::hasFocus()) << "a run has the focus until told otherwise";
    std::vector<std::string> heard;
    const auto first = Application::addFocusListener([&](bool f) { heard.push_back(f ? "a+" : "a-"); });
    // Declared before the listener is added, because the lambda reads it by reference when called
    // and needs the number that addFocusListener returns.
    std::uint64_t second = 0;
    second = Application::addFocusListener([&](bool f) {
        heard.push_back(f ? "b+" : "b-");
        // A listener that leaves while it is called is still called this once.
        if (!f) Application::removeFocusListener(second);
    });
    // Both listeners hear this, in the order they were added, and the second removes itself during
    // the call.
    Application::setFocus(false);
    Application::setFocus(false); // no change, no call
    EXPECT_FALSE(Application::hasFocus());
    // Only the first listener is left, which adds "a+". It is then removed, so the next loss of
    // focus reaches nobody and the record stays at three entries.
    Application::setFocus(true);
    Application::removeFocusListener(first);
    Application::setFocus(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b-", "a+"}));
    // The focus was lost when the last run ended, so having it now shows that the state is not
    // carried over.
    newRun();
    EXPECT_TRUE(Application::hasFocus()) << "the next run starts with the focus";
    Application::setFocus(false);
    EXPECT_EQ(heard.size(), 3u) << "and none of the last run's listeners";
}

} // namespace
} // namespace engine

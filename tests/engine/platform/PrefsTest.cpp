/*
 * Exercises the Prefs key-value store through its static calls, with files in a temporary folder
 * and, before open or after close, in memory. The basic tests write values, close and reopen, then
 * read back. The failure tests plant something unusable where the database or its -wal belongs,
 * call open, and compare the log, the files moved aside and the outside world with what was there
 * before. A forked child covers death without a close. Because the store is process-wide state,
 * tests that open it more than once must close it before changing its files.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"
#include "support/TreeSnapshot.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened yields an empty string, the same as an empty file, so callers that
// need real content must check for that themselves.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any existing content. The temporary stream is destroyed at the end of the statement,
// which flushes and closes it, so the next line can already read the file.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Files in `folder` whose names start with `prefix`.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    // Directory iteration has no defined order. Sorting also puts a name ahead of longer names
    // that begin with it, so a moved database comes before its own "-wal" and "-shm"; the
    // broken-file test relies on this when it takes the first entry.
    std::sort(out.begin(), out.end());
    return out;
}

// Runs SQL on a database file with SQLite directly, as another program would.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone, which is why it must return void; the
    // calling test is marked failed but carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed, and the result is asserted after the
    // close, so a failing statement leaks neither the buffer nor the handle.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The store belongs to a runtime: each test starts with an empty one in memory.
class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() { Log::setConsoleEnabled(false); }

    Status open() { return Prefs::open(_dir.path()); }
    // Close and open again, as a new run of the game would.
    void restart() {
        Prefs::close();
        ASSERT_TRUE(open().ok());
    }
    fs::path file() const { return _dir / Prefs::kFileName; }

    // Declared before the runtime and therefore destroyed after it: the folder still exists while
    // the runtime, which owns the store, is torn down.
    testing_support::TempDir _dir;
    Runtime _run;
};

TEST_F(PrefsTest, ValuesOfEveryTypeSurviveARestart) {
    ASSERT_TRUE(open().ok());
    EXPECT_EQ(Prefs::filePath(), file());
    // NaN compares unequal to everything, itself included, so the read back is checked with isnan
    // rather than EXPECT_EQ.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Prefs::setInt("laps", 12);
    Prefs::setInt("min", std::numeric_limits<std::int32_t>::min());
    Prefs::setFloat("volume", 0.8f);
    // The smallest subnormal float would come back as zero if any step flushed subnormals or
    // rounded through short decimal text.
    Prefs::setFloat("tiny", std::numeric_limits<float>::denorm_min());
    Prefs::setFloat("negZero", -0.0f);
    Prefs::setFloat("nan", nan);
    Prefs::setFloat("inf", -std::numeric_limits<float>::infinity());
    Prefs::setString("name", "Kestrel");
    Prefs::setString("utf8", "Zoë — 東京");
    Prefs::setString("empty", "");
    // The explicit length keeps all three bytes; built from the bare literal, the string would
    // stop at the NUL and hold just "a".
    Prefs::setString("withNul", std::string("a\0b", 3));
    // Writing the same key with another type must replace the entry, not add a second one. After
    // the restart the int read of this key gets its fallback of -1, while the string read gets the
    // new text.
    Prefs::setInt("replaced", 1);
    Prefs::setString("replaced", "now a string");

    restart();
    EXPECT_EQ(Prefs::getInt("laps"), 12);
    EXPECT_EQ(Prefs::getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Prefs::getFloat("volume"), 0.8f);
    EXPECT_EQ(Prefs::getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // Since -0.0f == 0.0f, a plain comparison would miss a lost sign. The fallback is positive, so
    // a missing key fails this check too.
    EXPECT_TRUE(std::signbit(Prefs::getFloat("negZero", 1.0f)));
    EXPECT_TRUE(std::isnan(Prefs::getFloat("nan")));
    EXPECT_EQ(Prefs::getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::getString("name"), "Kestrel");
    EXPECT_EQ(Prefs::getString("utf8"), "Zoë — 東京");
    EXPECT_TRUE(Prefs::hasKey("empty"));
    // A non-empty fallback tells a stored empty string apart from a missing key.
    EXPECT_EQ(Prefs::getString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::getString("withNul"), std::string("a\0b", 3));
    EXPECT_EQ(Prefs::getString("replaced"), "now a string");
    EXPECT_EQ(Prefs::getInt("replaced", -1), -1);
}

TEST_F(PrefsTest, ReadingAnotherTypeOrAMissingKeyGivesTheFallback) {
    Prefs::setInt("i", 7);
    Prefs::setFloat("f", 2.5f);
    Prefs::setString("s", "12");
    // Each row gives what the three getters return for one key. For "f", holding 2.5f, the int
    // read gives the fallback -1, the float read 2.5f and the string read "fb": a float is not
    // truncated to 2 either.
    const struct {
        const char* key;
        std::int32_t intRead;
        float floatRead;
        std::string stringRead;
    } cases[] = {
        {"i", 7, -1.0f, "fb"},
        {"f", -1, 2.5f, "fb"},
        {"s", -1, -1.0f, "12"}, // no parsing of "12" as a number
        {"missing", -1, -1.0f, "fb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prefs::getInt(c.key, -1), c.intRead) << c.key;
        EXPECT_EQ(Prefs::getFloat(c.key, -1.0f), c.floatRead) << c.key;
        EXPECT_EQ(Prefs::getString(c.key, "fb"), c.stringRead) << c.key;
    }
    // With no fallback argument, the getters give zero, or an empty string.
    EXPECT_EQ(Prefs::getInt("missing"), 0);
    EXPECT_EQ(Prefs::getFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::getString("missing"), "");
}

TEST_F(PrefsTest, HasKeyDeleteKeyAndDeleteAllLastOnDisk) {
    ASSERT_TRUE(open().ok());
    Prefs::setInt("a", 1);
    Prefs::setFloat("b", 2.0f);
    Prefs::setString("c", "3");
    EXPECT_TRUE(Prefs::hasKey("a"));
    // Keys are case-sensitive.
    EXPECT_FALSE(Prefs::hasKey("A"));

    Prefs::deleteKey("b");
    Prefs::deleteKey("never-set"); // not an error
    restart();
    EXPECT_TRUE(Prefs::hasKey("a"));
    EXPECT_FALSE(Prefs::hasKey("b"));
    EXPECT_EQ(Prefs::getFloat("b", 9.0f), 9.0f);
    EXPECT_TRUE(Prefs::hasKey("c"));

    Prefs::deleteAll();
    restart();
    EXPECT_TRUE(Prefs::entries().empty());
    Prefs::setInt("a", 5); // the store still takes writes after deleteAll
    EXPECT_EQ(Prefs::getInt("a"), 5);
}

TEST_F(PrefsTest, EntriesAreSortedByKeyWithTypedValues) {
    Prefs::setString("zeta", "last");
    Prefs::setInt("alpha", 1);
    Prefs::setFloat("Beta", 0.25f); // upper case sorts first in byte order
    Prefs::setInt("alpha2", -2);
    // Order is by bytes: 'B' (0x42) precedes 'a' (0x61), and "alpha" precedes "alpha2" because it
    // is a prefix of it. Insertion order plays no part.
    const std::vector<PrefEntry> expected = {
        {"Beta", 0.25f},
        {"alpha", std::int32_t{1}},
        {"alpha2", std::int32_t{-2}},
        {"zeta", std::string("last")},
    };
    EXPECT_EQ(Prefs::entries(), expected);
}

TEST_F(PrefsTest, KeysAndValuesWithSqlTextAreStoredLiterally) {
    ASSERT_TRUE(open().ok());
    // Covers quotes that would end an SQL literal, a statement injected after one, the LIKE
    // wildcards % and _, and the empty string, which is a valid key.
    const std::string keys[] = {
        "it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "%", "a_b", "",
    };
    Prefs::setInt("keep", 1);
    for (const auto& key : keys)
        Prefs::setString(key, "v:" + key);
    Prefs::setString("value", "'); DELETE FROM prefs; --");

    restart();
    for (const auto& key : keys)
        EXPECT_EQ(Prefs::getString(key), "v:" + key) << key;
    EXPECT_EQ(Prefs::getString("value"), "'); DELETE FROM prefs; --");
    EXPECT_EQ(Prefs::getInt("keep"), 1);
    // LIKE wildcards in a key match nothing else.
    EXPECT_FALSE(Prefs::hasKey("aXb"));
    // Six keys from the array plus "keep" and "value" make eight entries; fewer would mean that
    // two keys collided or that some text ran as SQL.
    EXPECT_EQ(Prefs::entries().size(), std::size(keys) + 2);
}

TEST_F(PrefsTest, InMemoryStoreIsDroppedByOpenAndByClose) {
    EXPECT_TRUE(Prefs::filePath().empty());
    Prefs::setInt("beforeOpen", 1);
    EXPECT_EQ(Prefs::getInt("beforeOpen"), 1);

    ASSERT_TRUE(open().ok());
    // Opening a file does not carry over values set in memory beforehand; anything to be kept has
    // to be set after open.
    EXPECT_FALSE(Prefs::hasKey("beforeOpen"));
    Prefs::setInt("onDisk", 2);

    Prefs::close();
    EXPECT_TRUE(Prefs::filePath().empty());
    EXPECT_FALSE(Prefs::hasKey("onDisk"));
    // Closing leaves a usable, empty in-memory store behind, so late writes still work but are
    // lost at the next open.
    Prefs::setInt("afterClose", 3);
    EXPECT_EQ(Prefs::getInt("afterClose"), 3);

    ASSERT_TRUE(open().ok());
    EXPECT_EQ(Prefs::getInt("onDisk"), 2);
    EXPECT_FALSE(Prefs::hasKey("afterClose"));
}

TEST_F(PrefsTest, OpenCreatesTheFolder) {
    // Neither level exists yet, so open has to create parents as well as the last folder.
    const fs::path nested = _dir / "x" / "y";
    ASSERT_TRUE(Prefs::open(nested).ok());
    Prefs::setInt("k", 1);
    EXPECT_TRUE(fs::is_regular_file(nested / Prefs::kFileName));
}

// How a file that can't be used as the store may look.
struct BrokenFile {
    // Also the source of the test's name: the suite keeps just the letters and digits, so names
    // must still differ once those are all that is left.
    const char* name;
    void (*make)(const fs::path& file);
    const char* reason; // part of the warning
};

const BrokenFile kBrokenFiles[] = {
    {"garbage", [](const fs::path& f) { writeFile(f, std::string(3000, 'x') + "not a database at all"); },
     "file is not a database"},
    {"short text", [](const fs::path& f) { writeFile(f, "hello"); }, "file is not a database"},
    {"database header then garbage",
     [](const fs::path& f) {
         // The length of 16 includes the NUL that ends SQLite's magic string. The header then
         // passes for a database, and the failure has to be found in what follows it.
         writeFile(f, std::string("SQLite format 3\0", 16) + std::string(8000, '\x7f'));
     },
     "is not a usable database"},
    {"another program's tables",
     [](const fs::path& f) {
         runSql(f, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
     },
     "it holds other tables"},
    {"a prefs table of another layout",
     [](const fs::path& f) { runSql(f, "CREATE TABLE prefs(k TEXT, v BLOB);"); },
     "its prefs table has other columns"},
    {"another program's application id", [](const fs::path& f) { runSql(f, "PRAGMA application_id=1234;"); },
     "it belongs to another program"},
    {"damaged pages",
     [](const fs::path& f) {
         // A real store with enough rows for several pages, then one page overwritten.
         runSql(f, "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind "
                   "INTEGER NOT NULL, "
                   "int_value INTEGER, real_value REAL, text_value TEXT); "
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                   "INSERT INTO prefs SELECT 'key' || i, 3, NULL, NULL, printf('%.100c', 'v') FROM n;");
         // Opening for both reading and writing keeps the existing bytes; an output-only stream
         // would truncate the file.
         std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
         // With 4096-byte pages, the 3000 bytes cover offsets 8202 to 11201, inside the third page
         // (8192 to 12287). The file header and the table definition on page one stay intact, so
         // the damage shows up only when the contents are checked. The 400 rows hold 40,000 bytes
         // of text, so this page exists.
         out.seekp(4096 * 2 + 10);
         out << std::string(3000, '\x5a');
     },
     "corrupt"},
};

class PrefsBrokenFileTest : public PrefsTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(PrefsBrokenFileTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    GetParam().make(file());
    // Planted after the database is made, because SQLite, which some of the makers run, could read
    // or delete a -wal lying next to the file.
    writeFile(_dir / "prefs.sqlite3-wal", "stale wal bytes");
    const std::string original = readFile(file());
    // Guards the byte comparison below: if the maker had failed, two empty strings would match and
    // prove nothing.
    ASSERT_FALSE(original.empty());

    LogCapture capture;
    // Replacing a broken file counts as success; the warning is what tells the user about it.
    const Status status = open();
    EXPECT_TRUE(status.ok()) << status.message();

    // The file and its companions (-wal, and the -shm SQLite may have made while looking).
    const std::vector<fs::path> moved = filesStartingWith(_dir.path(), "prefs.sqlite3.broken-");
    // At least the database and its -wal. A -shm may or may not be there, so the exact number is
    // not fixed.
    ASSERT_GE(moved.size(), 2u);
    const fs::path aside = moved[0];
    EXPECT_EQ(readFile(aside), original) << "the bad file is kept byte for byte";
    EXPECT_EQ(readFile(aside.string() + "-wal"), "stale wal bytes");
    // Companions must share the database's new name plus their usual suffix, so that the set can
    // still be opened together.
    for (const auto& m : moved) {
        const std::string suffix = m.string().substr(aside.string().size());
        EXPECT_TRUE(suffix.empty() || suffix == "-wal" || suffix == "-shm") << m;
    }
    // The fresh store may have a -wal of its own, so its presence is fine; what must not happen is
    // that the old log is left for the new database to pick up.
    if (fs::exists(_dir / "prefs.sqlite3-wal")) {
        EXPECT_NE(readFile(_dir / "prefs.sqlite3-wal"), "stale wal bytes");
    }

    ASSERT_EQ(capture.lines().size(), 1u);
    const LogLine& line = capture.lines()[0];
    EXPECT_EQ(line.level, LogLevel::WARNING);
    EXPECT_TRUE(
        line.message.starts_with("preferences file '" + file().string() + "' is not a usable database ("))
        << line.message;
    EXPECT_TRUE(line.message.ends_with("); moved it to '" + aside.string() + "' and started a fresh store"))
        << line.message;
    EXPECT_NE(line.message.find(GetParam().reason), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find('\n'), std::string::npos) << "one line";

    // The fresh store works and persists.
    EXPECT_TRUE(Prefs::entries().empty());
    Prefs::setInt("fresh", 1);
    restart();
    EXPECT_EQ(Prefs::getInt("fresh"), 1);
    // Reopening the healthy replacement must not trigger another move.
    EXPECT_EQ(filesStartingWith(_dir.path(), "prefs.sqlite3.broken-"), moved) << "nothing more was moved";
}

// GoogleTest does not accept spaces or punctuation in parameter names, so "short text" becomes
// "shorttext". The cast matters because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Files, PrefsBrokenFileTest, ::testing::ValuesIn(kBrokenFiles), [](const auto& p) {
    std::string name;
    for (const char* c = p.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

TEST_F(PrefsTest, AFifoInPlaceOfTheFileOrACompanionIsMovedAsideWithoutWaitingOnIt) {
    for (const std::string victim : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
        SCOPED_TRACE(victim);
        // The previous round's store must let go of its files before the folder is emptied for the
        // next one.
        Prefs::close();
        for (const auto& e : fs::directory_iterator(_dir.path()))
            fs::remove_all(e.path());
        // For the -wal case the database itself is valid, so the companion is the one thing open
        // can object to.
        if (victim != "prefs.sqlite3") runSql(file(), "PRAGMA user_version=0;"); // an empty database
        ASSERT_EQ(mkfifo((_dir / victim).c_str(), 0644), 0);
        // Opening a FIFO for reading normally blocks until a writer appears, so an open that
        // touched it could hang the test. The watchdog is started before the call and gives the
        // time spent when stopped.
        testing_support::FifoWatchdog watchdog(_dir / victim);
        LogCapture capture;
        const Status status = open();
        EXPECT_LT(watchdog.stop(), std::chrono::seconds(2)) << "opening the store waited on the FIFO";
        ASSERT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(capture.countContaining(LogLevel::WARNING, "a FIFO, not a regular file"), 1u);
        EXPECT_EQ(capture.countContaining(LogLevel::WARNING, "started a fresh store"), 1u);
        Prefs::setInt("works", 1);
        EXPECT_EQ(Prefs::getInt("works"), 1);
        EXPECT_EQ(Prefs::filePath(), file());
        struct stat info {};
        ASSERT_EQ(::stat(file().c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
}

TEST_F(PrefsTest, ALinkInPlaceOfTheFileOrACompanionIsKeptAsideAndWhatItNamesStaysUntouched) {
    // SQLite would open what a link names and keep its -wal and -shm beside that, outside the data
    // folder: the link itself is moved aside instead, whatever it leads to.
    testing_support::TempDir outside;
    ASSERT_TRUE(testing_support::makeDeviceLike(outside / "device"));
    fs::create_directories(outside / "folder");
    runSql(outside / "their.sqlite3", "CREATE TABLE t(x); INSERT INTO t VALUES (1);");
    writeFile(outside / "notes.txt", "someone else's");
    // The targets differ in kind: something device-like, a folder, a valid foreign database, a
    // path that doesn't exist, and a text file behind the -wal. The dangling link matters because
    // a check that follows links would report that nothing is there.
    const std::pair<std::string, fs::path> cases[] = {
        {"prefs.sqlite3", outside / "device"},        {"prefs.sqlite3", outside / "folder"},
        {"prefs.sqlite3", outside / "their.sqlite3"}, {"prefs.sqlite3", outside / "missing"},
        {"prefs.sqlite3-wal", outside / "notes.txt"},
    };
    const auto before = testing_support::snapshotTree(outside.path());
    for (const auto& [victim, target] : cases) {
        SCOPED_TRACE(victim + " -> " + target.string());
        Prefs::close();
        // remove_all deletes a symbolic link itself and does not follow it, so clearing the folder
        // leaves the targets alone.
        for (const auto& e : fs::directory_iterator(_dir.path()))
            fs::remove_all(e.path());
        if (victim != "prefs.sqlite3") runSql(file(), "PRAGMA user_version=0;");
        fs::create_symlink(target, _dir / victim);
        LogCapture capture;
        const Status status = open();
        ASSERT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(capture.countContaining(LogLevel::WARNING,
                                          "a symbolic link; the store is kept in the data folder"),
                  1u);
        Prefs::setInt("works", 1);
        // Closing and reopening shows that the value reached the replacement file, not just
        // memory.
        Prefs::close();
        ASSERT_TRUE(open().ok());
        EXPECT_EQ(Prefs::getInt("works"), 1);
        struct stat info {};
        // lstat describes the link rather than its target; with stat, a link left in place to a
        // regular file would pass.
        ASSERT_EQ(::lstat(file().c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        const auto aside = filesStartingWith(_dir.path(), std::string(Prefs::kFileName) + ".broken-");
        EXPECT_FALSE(aside.empty());
        // The store is closed before the comparison so that anything written during the close
        // would show up in the snapshot too.
        Prefs::close();
        EXPECT_EQ(testing_support::snapshotTree(outside.path()), before);
    }
}

TEST_F(PrefsTest, SecondBreakInTheSameSecondGetsItsOwnName) {
    writeFile(file(), "broken once");
    ASSERT_TRUE(open().ok());
    Prefs::close();
    // Overwrites the healthy store that the first open created, which is why it was closed first.
    writeFile(file(), "broken twice");
    ASSERT_TRUE(open().ok());
    const std::vector<fs::path> moved = filesStartingWith(_dir.path(), "prefs.sqlite3.broken-");
    // If the second move reused the first name, one file would remain and the earlier content
    // would be lost.
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {readFile(moved[0]), readFile(moved[1])};
    // The names need not sort in the order of the breaks, so the contents are compared as a sorted
    // set.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"broken once", "broken twice"}));
}

TEST_F(PrefsTest, StoreThatCannotBeMadeOnDiskRunsInMemory) {
    // A regular file where the folder should be.
    writeFile(_dir / "notAFolder", "x");
    LogCapture capture;
    // A folder can't be created where a regular file already has the name. The call reports
    // failure, yet the store stays usable in memory, so callers may go on without checking.
    const Status status = Prefs::open(_dir / "notAFolder");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(capture.countContaining(LogLevel::WARNING, "preferences are kept in memory only"), 1u);
    EXPECT_NE(status.message().find((_dir / "notAFolder").string()), std::string::npos) << status.message();
    EXPECT_TRUE(Prefs::filePath().empty());
    Prefs::setString("still", "works");
    EXPECT_EQ(Prefs::getString("still"), "works");

    // A folder where the file should be: nothing to move aside, nothing is touched.
    fs::create_directory(file());
    LogCapture second;
    // Unlike a broken file, a folder in this place is not moved aside: open fails and the store
    // falls back to memory.
    EXPECT_FALSE(open().ok());
    EXPECT_EQ(second.countContaining(LogLevel::WARNING,
                                     "could not open preferences file '" + file().string() + "'"),
              1u);
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(filesStartingWith(_dir.path(), "prefs.sqlite3.broken-").empty());
    Prefs::setInt("memory", 4);
    EXPECT_EQ(Prefs::getInt("memory"), 4);
}

// A child process writes and dies without closing the store; the parent then reads the value.
enum class Death { EXIT, ABORT, KILL };

class PrefsCrashTest : public PrefsTest, public ::testing::WithParamInterface<Death> {};

TEST_P(PrefsCrashTest, CommittedWriteSurvivesTheProcessDying) {
    // The pipe orders the two processes: the child sends one byte once its writes have returned,
    // and the parent neither kills it nor opens the store before that.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Keeps the abort case from leaving a core dump behind.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The child leaves through _exit, not a return, which would run the fixture's destructors
        // and the remaining tests a second time in the copied process. Codes 2, 3 and 4 show which
        // step went wrong.
        if (!open().ok()) _exit(2);
        Prefs::setInt("score", 4242);
        Prefs::setString("name", "crash");
        Prefs::setFloat("ratio", 0.125f);
        if (write(ready[1], "k", 1) != 1) _exit(3);
        switch (GetParam()) {
        case Death::EXIT:
            // Skips destructors and exit handlers, so nothing gets a chance to close the store.
            _exit(0);
        case Death::ABORT:
            std::abort();
        case Death::KILL:
            pause();
            _exit(4); // the parent kills it here
        }
    }
    // The parent must drop its copy of the write end. Otherwise a child that died early would
    // leave the read below waiting forever instead of returning 0 at end of file.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not get to write";
    close(ready[0]);
    if (GetParam() == Death::KILL) kill(child, SIGKILL);
    int status = 0;
    // Reaping the child also guarantees that it is gone, and its file locks with it, before this
    // process opens the same store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks that the child died in the intended way; an early _exit(2) or _exit(3) fails here in
    // all three cases.
    switch (GetParam()) {
    case Death::EXIT:
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        break;
    case Death::ABORT:
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
        break;
    case Death::KILL:
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        break;
    }

    LogCapture capture;
    ASSERT_TRUE(open().ok());
    EXPECT_EQ(Prefs::getInt("score"), 4242);
    EXPECT_EQ(Prefs::getString("name"), "crash");
    EXPECT_EQ(Prefs::getFloat("ratio"), 0.125f);
    // Recovering after a crash is routine: no warning, and no file reported as moved aside.
    EXPECT_TRUE(capture.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Deaths, PrefsCrashTest, ::testing::Values(Death::EXIT, Death::ABORT, Death::KILL),
                         [](const auto& p) {
                             switch (p.param) {
                             case Death::EXIT:
                                 return std::string("Exit");
                             case Death::ABORT:
                                 return std::string("Abort");
                             case Death::KILL:
                                 return std::string("Kill");
                             }
                             return std::string();
                         });

TEST_F(PrefsTest, FileUsesWriteAheadLogging) {
    ASSERT_TRUE(open().ok());
    Prefs::setInt("k", 1);
    // The header's read/write version bytes are 2 in WAL mode.
    const std::string header = readFile(file()).substr(0, 20);
    // Must stop the test if the file is shorter, since bytes 18 and 19 are indexed below.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header.substr(0, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

} // namespace
} // namespace engine

#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Service.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// What a row holds; stored in the `kind` column.
enum Kind : int { kKindInt = 1, kKindFloat = 2, kKindString = 3 };

// Marks the file as ours in the SQLite header ("LWPR").
constexpr int kApplicationId = 0x4c575052;
constexpr int kSchemaVersion = 1;
// A second game instance holding the write lock makes us wait this long at most.
constexpr int kBusyTimeoutMs = 1000;

// A float keeps its exact bits in int_value (so NaN, -0 and every payload come back unchanged:
// SQLite turns a NaN REAL into NULL); real_value is a readable copy for people looking at the file.
constexpr const char* kCreateTable = "CREATE TABLE prefs("
                                     "key TEXT PRIMARY KEY NOT NULL, "
                                     "kind INTEGER NOT NULL, "
                                     "int_value INTEGER, "
                                     "real_value REAL, "
                                     "text_value TEXT)";
constexpr const char* kColumns[] = {"key", "kind", "int_value", "real_value", "text_value"};

// Extended result codes keep the primary code in their low byte, so masking catches the variants
// too: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT. Other codes, such as a
// locked file or a full disk, say nothing against the contents, so the file must stay where it is.
bool isUnusableFile(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// One connection and the statements it reuses.
class Store {
  public:
    // Takes ownership of `db`; nobody else may close it.
    explicit Store(sqlite3* db) : _db(db) {}
    ~Store() {
        // Statements go before the connection, because sqlite3_close refuses to close while any
        // are unfinalized. Finalizing a null pointer does nothing, so a store whose preparation
        // stopped halfway is cleaned up the same way.
        for (sqlite3_stmt* s : {upsert, select, exists, remove, removeAll, list})
            sqlite3_finalize(s);
        sqlite3_close(_db);
    }
    // A copy would finalize and close the same handles a second time.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    sqlite3* db() const { return _db; }
    const char* lastError() const { return sqlite3_errmsg(_db); }

    // Null until prepareSchema fills them; a store it hands back successfully has all of them set.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* exists = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* list = nullptr;

  private:
    sqlite3* _db;
};

// Leaves a prepared statement ready for its next use however the caller returns.
class Use {
  public:
    explicit Use(sqlite3_stmt* statement) : _statement(statement) {}
    ~Use() {
        // The reset ends the read or write the statement had in progress; a SELECT left standing
        // on a row would keep its read transaction open. Clearing the bindings then drops pointers
        // into the caller's strings and returns unbound parameters to NULL, which write() relies
        // on.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return _statement; }

  private:
    sqlite3_stmt* _statement;
};

// UNUSABLE condemns the file itself, so open() moves it away and tries again. CANNOT_OPEN means
// the file may be fine but can't be used now, so it is not touched.
enum class Failure { NONE, UNUSABLE, CANNOT_OPEN };

// Either `store` is set and `failure` is NONE, or `store` is null and `reason` says why.
struct Opened {
    std::unique_ptr<Store> store;
    Failure failure = Failure::NONE;
    std::string reason;
};

Opened fail(Failure failure, std::string reason) {
    return Opened{nullptr, failure, std::move(reason)};
}

// Runs `sql` and collects the first column of each row as text.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // `rc` carries the state of the loop: a row is turned back into SQLITE_OK to go round again,
    // SQLITE_DONE ends it and is reported as SQLITE_OK, and an error from prepare or step ends it
    // and is returned unchanged.
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL column is collected as an empty string, so the number of entries still equals the
        // number of rows.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first finding of an integrity check, on one line for the log.
std::string oneLine(std::string finding) {
    constexpr std::string_view banner = "*** in database main ***";
    if (finding.starts_with(banner)) finding.erase(0, banner.size());
    std::string out;
    for (char c : finding) {
        // Line breaks before any text are skipped, and the first one after text ends the result.
        // "*** in database main ***\nPage 3: never used\nPage 4: never used" loses its banner,
        // then the leading break, and yields "Page 3: never used".
        if (c == '\n' || c == '\r') {
            if (!out.empty()) break;
            continue;
        }
        out += c;
    }
    return out.empty() ? std::string("integrity check failed") : out;
}

// Checks that the database is usable as a preference store, making the table in an empty one.
Opened prepareSchema(std::unique_ptr<Store> store, bool onDisk) {
    sqlite3* db = store->db();
    // Reads the message straight away, since sqlite3_errmsg describes the most recent call on the
    // connection and the next one may replace it.
    auto failFrom = [&](int rc, const std::string& what) {
        return fail(isUnusableFile(rc) ? Failure::UNUSABLE : Failure::CANNOT_OPEN,
                    what + ": " + sqlite3_errmsg(db));
    };

    std::vector<std::string> rows;
    // SQLite opens files lazily, so this first query is where unreadable contents or a lock held
    // by another process can show up, even though the open succeeded.
    if (int rc = queryColumn(db, "PRAGMA application_id", rows); rc != SQLITE_OK)
        return failFrom(rc, "read failed");
    // Zero is what SQLite reports for a file that never set an id, which includes a brand new one.
    const long long applicationId = rows.empty() ? 0 : std::strtoll(rows[0].c_str(), nullptr, 10);

    rows.clear();
    if (int rc = queryColumn(db, "PRAGMA quick_check", rows); rc != SQLITE_OK)
        return failFrom(rc, "check failed");
    // A healthy database gives the single row "ok"; otherwise the rows are findings, and the first
    // goes into the reason.
    if (rows.empty() || rows[0] != "ok")
        return fail(Failure::UNUSABLE,
                    "corrupt: " + (rows.empty() ? std::string("no check result") : oneLine(rows[0])));

    // An id of zero is let through here, and the table checks below decide. Judging the id only
    // after the integrity check means a damaged file is reported as corrupt first.
    if (applicationId != 0 && applicationId != kApplicationId)
        return fail(Failure::UNUSABLE, "it belongs to another program");

    std::vector<std::string> tables;
    if (int rc = queryColumn(
            db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%'", tables);
        rc != SQLITE_OK)
        return failFrom(rc, "read failed");
    // No tables at all means a new or empty database, which gets its table further down. Otherwise
    // `prefs` must be the only one.
    if (!tables.empty()) {
        if (tables.size() != 1 || tables[0] != "prefs")
            return fail(Failure::UNUSABLE, "it holds other tables");
        std::vector<std::string> columns;
        if (int rc = queryColumn(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns);
            rc != SQLITE_OK)
            return failFrom(rc, "read failed");
        // Compares names and their order, not declared types.
        if (columns != std::vector<std::string>(std::begin(kColumns), std::end(kColumns)))
            return fail(Failure::UNUSABLE, "its prefs table has other columns");
    }

    // The WAL switch is recorded in the database file, so it waits until the checks above have
    // accepted the file. An in-memory database cannot use WAL and skips this.
    if (onDisk) {
        rows.clear();
        if (int rc = queryColumn(db, "PRAGMA journal_mode=WAL", rows); rc != SQLITE_OK)
            return failFrom(rc, "cannot switch to WAL");
        if (int rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
            rc != SQLITE_OK)
            return failFrom(rc, "cannot set synchronous");
        if (rows.empty() || rows[0] != "wal")
            Log::info("preferences file is not in WAL mode (the file system refused it); using " +
                      (rows.empty() ? std::string("its default") : rows[0]));
    }

    if (tables.empty()) {
        // One transaction covers the table, the id and the version, so an interrupted start leaves
        // an empty database that the next open can fill, not a half-made one.
        const std::string create = std::string("BEGIN; ") + kCreateTable +
                                   "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
        if (int rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            // The reason is taken before the rollback, which would overwrite SQLite's error
            // message. sqlite3_exec stops at the first failing statement, so the transaction may
            // still be open.
            Opened failed = failFrom(rc, "cannot create the table");
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }

    // readValue() depends on kind, int_value, real_value and text_value standing side by side in
    // this order, starting at column 0 in `select` and at column 1 in `list`. Parameter ?1 is the
    // key wherever there is one, as bindKey() expects.
    struct {
        sqlite3_stmt** slot;
        const char* sql;
    } statements[] = {
        {&store->upsert, "INSERT OR REPLACE INTO prefs(key, kind, int_value, real_value, text_value) "
                         "VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&store->select, "SELECT kind, int_value, real_value, text_value FROM prefs WHERE key = ?1"},
        {&store->exists, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&store->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&store->removeAll, "DELETE FROM prefs"},
        {&store->list, "SELECT key, kind, int_value, real_value, text_value FROM prefs ORDER BY key"},
    };
    // Runs after the table exists, since preparing a statement against a missing table fails. The
    // persistent flag tells SQLite that these statements will be kept for a long time.
    for (auto& s : statements)
        if (int rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
            rc != SQLITE_OK)
            return failFrom(rc, "cannot prepare statements");
    return Opened{std::move(store), Failure::NONE, {}};
}

// Why `path` (or a companion SQLite keeps beside it) cannot be used as it is: a symbolic link
// (SQLite would work on what it names and keep its companions there, outside the data folder), or a
// FIFO or a device (SQLite would wait on it or read from it). Empty when each is a regular file, a
// folder (SQLite refuses those itself) or absent.
std::string specialFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = path + suffix;
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) continue;
        const char* what = S_ISLNK(info.st_mode)
                               ? "a symbolic link; the store is kept in the data folder itself"
                           : S_ISFIFO(info.st_mode) ? "a FIFO, not a regular file"
                                                    : "a special file, not a regular file";
        return (*suffix ? "'" + file + "' is " : std::string("it is ")) + what;
    }
    return {};
}

// Whether a file that exists and is not empty starts like an SQLite database. Checked before SQLite
// sees the file, since opening it lets SQLite replay or remove a -wal file beside it. Opened without
// blocking, in case it was swapped for a FIFO since it was looked at.
bool hasDatabaseHeader(const std::string& path) {
    static constexpr char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                       'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    // The close-on-exec flag keeps this descriptor out of any program the process starts
    // meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return true; // nothing there yet, or SQLite says what is wrong
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return S_ISDIR(info.st_mode); // SQLite refuses a folder itself, and leaves it alone
    }
    char header[sizeof magic] = {};
    std::size_t got = 0;
    // A read may deliver fewer bytes than asked for or be interrupted by a signal, so it repeats
    // until the header is full, the file ends or an error occurs.
    while (got < sizeof header) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A zero-length file passes, because SQLite treats it as a new database. One of 1 to 15 bytes
    // is refused, being too short for the 16-byte signature, whose last byte is the terminating
    // NUL.
    return got == 0 || (got == sizeof header && std::memcmp(header, magic, sizeof magic) == 0);
}

Opened openDatabase(const std::string& path, bool onDisk) {
    if (onDisk) {
        // The type check comes first so that neither the header read nor SQLite meets a FIFO or
        // device.
        if (std::string why = specialFile(path); !why.empty()) return fail(Failure::UNUSABLE, why);
        if (!hasDatabaseHeader(path)) return fail(Failure::UNUSABLE, "file is not a database");
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails. It holds the message and must
        // still be closed, in that order; without a handle only the code can be turned into text.
        std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return fail(isUnusableFile(rc) ? Failure::UNUSABLE : Failure::CANNOT_OPEN, std::move(reason));
    }
    // Set before the schema work, whose queries can already run into another process's lock.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // While the file is only being looked at, closing must not checkpoint and delete its -wal:
    // if the file turns out unusable, the -wal is moved aside with it as it was.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The Store owns the connection from here, so for a refused file it is closed before the
    // caller renames anything.
    Opened opened = prepareSchema(std::make_unique<Store>(db), onDisk);
    // The file is accepted, so later closes may checkpoint as usual.
    if (opened.store) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return opened;
}

// Renames `file` and its SQLite companions to file.broken-<unix time>[-n] (+ the same suffixes),
// so the bytes are kept for a look later and SQLite can still open the moved copy.
bool moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& error) {
    namespace fs = std::filesystem;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = file.string() + ".broken-" + std::to_string(now);
    std::string target = base;
    std::error_code ec;
    // symlink_status looks at the name itself, so even a dangling link counts as taken; this
    // matters because rename would silently replace an existing file. If
    // "prefs.sqlite3.broken-1700000000" is taken, the next name tried ends in "-1700000000-2",
    // then "-3".
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = base + "-" + std::to_string(n);

    // The main file moves first: if that fails, nothing has changed and its companions still
    // belong to it.
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    movedTo = target;
    // A companion left behind would be read into the fresh store, so each must move too.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, target + suffix, ec);
        // Reported as a failure although the main file has already moved, so that open() does not
        // create a new database next to a stale companion.
        if (ec) {
            error = "moving '" + companion.string() + "' failed: " + ec.message();
            return false;
        }
    }
    return true;
}

// The mutex guards all the other fields as well as use of the connection and its statements.
struct PrefsState {
    std::mutex mutex;
    std::unique_ptr<Store> store;
    std::filesystem::path filePath; // empty: in memory
    bool memoryFailed = false;      // logged once
};

// The store of a run: a service of the outermost runtime, closed when that runtime ends.
class PrefsService final : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    PrefsState state;
};

// The store in use, or nullptr while no runtime exists.
PrefsState* state() {
    Runtime* r = Runtime::processServices();
    return r ? &r->service<PrefsService>().state : nullptr;
}

// The store in use, making the in-memory one on first need; null only if SQLite can't even do that.
Store* current(PrefsState& s) {
    // The caller must hold the mutex, and keep it for as long as it uses the returned pointer.
    if (!s.store) {
        Opened opened = openDatabase(":memory:", false);
        if (!opened.store) {
            // Creation is attempted again on each call while there is no store, but the error is
            // logged only the first time.
            if (!s.memoryFailed) Log::error("preferences unavailable: " + opened.reason);
            s.memoryFailed = true;
            return nullptr;
        }
        s.store = std::move(opened.store);
    }
    return s.store.get();
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so `key` must stay alive
    // until the enclosing Use clears the binding. The length is passed because a string_view need
    // not end in NUL.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void runWrite(Store& store, sqlite3_stmt* statement, std::string_view what) {
    // No transaction is open at this point, so each statement commits by itself, and SQLITE_DONE
    // means the change is committed.
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::warning("could not " + std::string(what) + ": " + store.lastError());
}

void write(std::string_view key, int kind, const PrefValue& value) {
    PrefsState* found = state();
    if (!found) return detail::reportNoRuntime("Saving preference '" + std::string(key) + "'");
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return;
    Use use(store->upsert);
    bindKey(*use, key);
    sqlite3_bind_int(*use, 2, kind);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(*use, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int64(*use, 3, std::bit_cast<std::uint32_t>(*f));
        if (*f == *f) sqlite3_bind_double(*use, 4, *f); // NaN stays NULL
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(*use, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    runWrite(*store, *use, "save preference '" + std::string(key) + "'");
}

// The typed value of the row the statement stands on; nullopt for a kind we don't know.
std::optional<PrefValue> readValue(sqlite3_stmt* statement, int firstColumn) {
    const int kind = sqlite3_column_int(statement, firstColumn);
    switch (kind) {
    case kKindInt: {
        // Read as 64 bits because an SQLite integer can be that wide. A number outside the 32-bit
        // range counts as unreadable instead of being cut down.
        const sqlite3_int64 v = sqlite3_column_int64(statement, firstColumn + 1);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefValue(static_cast<std::int32_t>(v));
    }
    case kKindFloat:
        // The exact bits win when present. A float row without an integer there falls back to the
        // readable real_value.
        if (sqlite3_column_type(statement, firstColumn + 1) == SQLITE_INTEGER)
            return PrefValue(std::bit_cast<float>(
                static_cast<std::uint32_t>(sqlite3_column_int64(statement, firstColumn + 1))));
        return PrefValue(static_cast<float>(sqlite3_column_double(statement, firstColumn + 2)));
    case kKindString: {
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count. Using the length preserves NUL characters inside the string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, firstColumn + 3));
        const int bytes = sqlite3_column_bytes(statement, firstColumn + 3);
        return PrefValue(text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string());
    }
    default:
        return std::nullopt;
    }
}

std::optional<PrefValue> read(std::string_view key) {
    PrefsState* found = state();
    if (!found) return std::nullopt;
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return std::nullopt;
    Use use(store->select);
    bindKey(*use, key);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW) return readValue(*use, 0);
    if (rc != SQLITE_DONE)
        Log::warning("could not read preference '" + std::string(key) + "': " + store->lastError());
    return std::nullopt;
}

template <class T> T readAs(std::string_view key, T fallback) {
    std::optional<PrefValue> value = read(key);
    if (value) {
        // The type must match exactly, with no conversion: after setInt("volume", 3),
        // getFloat("volume", 0.5f) returns 0.5. A missing key and a failed read end in the same
        // fallback.
        if (auto* v = std::get_if<T>(&*value)) return std::move(*v);
    }
    return fallback;
}

} // namespace

void Prefs::setInt(std::string_view key, std::int32_t value) {
    // The kind has to agree with the type held in the PrefValue: write() chooses columns by the
    // held type, while readValue() later chooses them by the kind.
    write(key, kKindInt, value);
}
void Prefs::setFloat(std::string_view key, float value) {
    write(key, kKindFloat, value);
}
void Prefs::setString(std::string_view key, std::string_view value) {
    // The temporary string lives until write() returns, long enough for its uncopied binding.
    write(key, kKindString, std::string(value));
}

std::int32_t Prefs::getInt(std::string_view key, std::int32_t fallback) {
    // The type of `fallback` selects which stored type is accepted.
    return readAs(key, fallback);
}
float Prefs::getFloat(std::string_view key, float fallback) {
    return readAs(key, fallback);
}
std::string Prefs::getString(std::string_view key, std::string fallback) {
    return readAs(key, std::move(fallback));
}

bool Prefs::hasKey(std::string_view key) {
    PrefsState* found = state();
    if (!found) return false;
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return false;
    Use use(store->exists);
    bindKey(*use, key);
    return sqlite3_step(*use) == SQLITE_ROW;
}

void Prefs::deleteKey(std::string_view key) {
    PrefsState* found = state();
    if (!found) return detail::reportNoRuntime("Deleting preference '" + std::string(key) + "'");
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return;
    Use use(store->remove);
    bindKey(*use, key);
    runWrite(*store, *use, "delete preference '" + std::string(key) + "'");
}

void Prefs::deleteAll() {
    PrefsState* found = state();
    if (!found) return detail::reportNoRuntime("Prefs::deleteAll");
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return;
    Use use(store->removeAll);
    runWrite(*store, *use, "delete all preferences");
}

std::vector<PrefEntry> Prefs::entries() {
    std::vector<PrefEntry> out;
    PrefsState* found = state();
    if (!found) return out;
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    Store* store = current(s);
    if (!store) return out;
    Use use(store->list);
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(*use, 0));
        const int bytes = sqlite3_column_bytes(*use, 0);
        if (std::optional<PrefValue> value = readValue(*use, 1))
            out.push_back({std::string(key ? key : "", static_cast<std::size_t>(bytes)), std::move(*value)});
    }
    if (rc != SQLITE_DONE) Log::warning(std::string("could not list preferences: ") + store->lastError());
    return out;
}

Status Prefs::open(const std::filesystem::path& folder) {
    PrefsState* found = state();
    if (!found) {
        detail::reportNoRuntime("Prefs::open");
        return Status::failure("the preference store needs a running engine");
    }
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    s.store.reset();
    s.filePath.clear();
    const std::filesystem::path file = folder / kFileName;
    const std::string shown = file.string();

    auto inMemory = [&](std::string message) {
        Log::warning(message);
        return Status::failure(std::move(message));
    };

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return inMemory("could not create preferences folder '" + folder.string() + "' (" + ec.message() +
                        "); preferences are kept in memory only");

    Opened opened = openDatabase(shown, true);
    if (opened.failure == Failure::CANNOT_OPEN)
        return inMemory("could not open preferences file '" + shown + "' (" + opened.reason +
                        "); preferences are kept in memory only");
    if (opened.failure == Failure::UNUSABLE) {
        std::filesystem::path movedTo;
        std::string error;
        const std::string problem =
            "preferences file '" + shown + "' is not a usable database (" + opened.reason + ")";
        if (!moveAside(file, movedTo, error))
            return inMemory(problem + " and could not be moved aside (" + error +
                            "); preferences are kept in memory only");
        opened = openDatabase(shown, true);
        if (!opened.store)
            return inMemory(problem + "; moved it to '" + movedTo.string() +
                            "' but could not make a fresh store (" + opened.reason +
                            "); preferences are kept in memory only");
        Log::warning(problem + "; moved it to '" + movedTo.string() + "' and started a fresh store");
    }
    s.store = std::move(opened.store);
    s.filePath = file;
    return Status::success();
}

void Prefs::close() {
    PrefsState* found = state();
    if (!found) return;
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    s.store.reset();
    s.filePath.clear();
}

std::filesystem::path Prefs::filePath() {
    PrefsState* found = state();
    if (!found) return {};
    PrefsState& s = *found;
    std::lock_guard lock(s.mutex);
    return s.filePath;
}

} // namespace engine

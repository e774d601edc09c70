#pragma once
// The player preference store: a key -> value store (32-bit integers, 32-bit floats, strings)
// behind static calls, kept in an SQLite database. The store is a process-wide service of the
// outermost runtime (Runtime.h), made on first use and closed when that runtime ends, so each run
// starts with a fresh store; with no runtime reads give their fallback and writes are refused with
// an error line.
//
// - Until open() (and again after close()) the store lives in memory only, so code and tests that
//   don't care about persistence need no set-up. open() replaces that in-memory store: values set
//   before it are dropped, not copied into the file.
// - Every set and delete is written through and committed at once. The database runs in WAL mode
//   with synchronous=NORMAL: a committed value survives the game process crashing or being killed;
//   a crash of the whole machine may lose the last few commits but never damages the file.
// - A file that is not a usable preference database (not SQLite, corrupt, or another program's
//   tables) is renamed aside to "prefs.sqlite3.broken-<unix time>" (with its -wal/-shm files),
//   kept, and a fresh store is made in its place; one warning says so. If no store can be made
//   on disk the game goes on with an in-memory one.
// - Reading a key stored with another type gives the fallback.
// Meant for the main thread, like the runtime that holds the store.
#include "engine/platform/Application.h" // Status

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    bool operator==(const PrefEntry&) const = default;
};

class Prefs {
  public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    static void setInt(std::string_view key, std::int32_t value);
    static std::int32_t getInt(std::string_view key, std::int32_t fallback = 0);
    static void setFloat(std::string_view key, float value);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static void setString(std::string_view key, std::string_view value);
    static std::string getString(std::string_view key, std::string fallback = "");

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Every key with its value, sorted by key (byte order).
    static std::vector<PrefEntry> entries();

    // Opens or creates folder/prefs.sqlite3 (creating the folder if needed). A broken file is moved
    // aside and replaced by a fresh store (a warning, still ok). An error means no file store could
    // be made: the warning is logged and the store stays in memory.
    static Status open(const std::filesystem::path& folder);
    // Closes the file store; the store is in memory (and empty) again. The end of the runtime
    // closes it too.
    static void close();
    // The database file in use; empty while the store is in memory.
    static std::filesystem::path filePath();
};

} // namespace engine

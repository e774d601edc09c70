#pragma once
// Application services the game reaches through static calls: where its data lives, its version,
// the process environment, opening web addresses in the user's browser, the frame settings the
// frame loop and renderer read, memory housekeeping and the quit request.
// The state behind them (data folder and its lock, frame settings, counters, flags) is a
// process-wide service of the outermost runtime (Runtime.h): each run starts from the defaults
// below and the end of that runtime releases the lock. With no runtime the calls read the
// defaults and changes are refused with an error line. All of it is meant for the main thread.
#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Application {
  public:
    // ---- data folder ----
    // $XDG_DATA_HOME/laneweaver when XDG_DATA_HOME is set to an absolute path, else
    // $HOME/.local/share/laneweaver (HOME falling back to the user's entry in the password file).
    static std::filesystem::path defaultDataDir();
    // Creates `folder` (with its parents) and checks it is a writable directory; on success it
    // becomes persistentDataPath() for the rest of the run. On failure the path in use is left as it
    // was and the message names the folder and the reason.
    [[nodiscard]] static Status setDataDir(const std::filesystem::path& folder);
    // The folder set by setDataDir, or defaultDataDir() until then (not created by asking).
    static std::filesystem::path persistentDataPath();

    // ---- one game per data folder ----
    static constexpr const char* kLockFileName = "laneweaver.lock";
    // Takes the lock of persistentDataPath() (the file "laneweaver.lock" in it), so that no second
    // game works on the same save files. It is held until unlockDataDir(), the end of the runtime
    // or the end of the process, however it ends. Fails when another process holds it; the message names the
    // folder and that process. Taking it again for the same folder succeeds.
    [[nodiscard]] static Status lockDataDir();
    static void unlockDataDir();

    // ---- identity ----
    static std::string version();
    static std::string identifier();

    // ---- process environment ----
    // Sets (overwrites) a variable; a name that is empty or holds '=' is refused with a warning.
    static void setEnvironmentVariable(std::string_view name, std::string_view value);
    // nullopt when the variable is not set.
    static std::optional<std::string> getEnvironmentVariable(std::string_view name);

    // ---- web addresses ----
    // What became of an address handed to openURL.
    struct UrlOpenResult {
        bool opened = false;
        std::string reason; // why it was not opened, in words; empty when it was
    };
    using UrlOpened = std::function<void(const UrlOpenResult&)>;
    // Opens an http:// or https:// address that has a host and holds no whitespace or control
    // characters. Anything else is refused with a warning and false. Accepted addresses go to the
    // opener: by default `xdg-open <url>` (engine/platform/ProgramLauncher.h: never through a shell,
    // its output logged instead of printed on the terminal), which needs a runtime; false when it
    // could not be started. A failure of xdg-open is logged as a warning naming the address.
    // `done`, if given, hears the outcome on the main thread: at once when the address is refused,
    // the opener could not start or a replaced opener (below) answered; otherwise once xdg-open has
    // ended, opened when it exited with status 0.
    static bool openURL(std::string_view url, UrlOpened done = {});
    // Replaces the opener (tests use this so nothing is launched); nullptr restores xdg-open.
    static void setUrlOpener(std::function<bool(const std::string&)> opener);
    // The check openURL makes: empty when `url` is acceptable, else the reason it is refused.
    static std::string urlRefusal(std::string_view url);

    // ---- frame settings ----
    static constexpr int kQualityLevelCount = 6;
    static constexpr int kDefaultQualityLevel = kQualityLevelCount - 1;

    // Frames per second the frame loop aims for; -1 (the default) or any value <= 0 is unlimited.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    // Vertical blanks to wait per frame; 0 turns vertical sync off. Default 1.
    static int vSyncCount();
    static void setVSyncCount(int count);
    // Quality level index 0..5; out-of-range indices are clamped. Every call counts as a change.
    static void setQualityLevel(int index, bool applyExpensiveChanges = true);
    static int qualityLevel();
    static int qualityLevelCount() { return kQualityLevelCount; }
    // How many times setQualityLevel was called in this run.
    static int qualityLevelChanges();
    // The applyExpensiveChanges flag of the last setQualityLevel call (true before any).
    static bool qualityExpensiveChangesApplied();

    // ---- memory ----
    // Hands memory the allocator holds but does not use back to the system (malloc_trim).
    static void collectGarbage();
    static int garbageCollections();

    // ---- window focus ----
    // Whether the game's window has the input focus: true until the window's owner says otherwise
    // (a headless run always has it). Each change calls the listeners at once, in the order they
    // were added, before setFocus returns, so a race can pause before the owner holds the clock.
    static bool hasFocus();
    static void setFocus(bool focused);
    static std::uint64_t addFocusListener(std::function<void(bool focused)> listener);
    static void removeFocusListener(std::uint64_t id);

    // ---- quitting ----
    // Asks the frame loop to stop after the current frame.
    static void quit();
    static bool quitRequested();
};

} // namespace engine

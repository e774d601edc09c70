#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Service.h"
#include "engine/platform/ProgramLauncher.h"
#include "laneweaver_version.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

struct AppState {
    std::optional<std::filesystem::path> dataDir; // unset: defaultDataDir()
    int lockFd = -1;                              // the open lock file while the lock is held
    std::filesystem::path lockedDir;
    std::function<bool(const std::string&)> urlOpener;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int qualityLevel = Application::kDefaultQualityLevel;
    int qualityChanges = 0;
    bool qualityExpensive = true;
    int garbageCollections = 0;
    bool quitRequested = false;
    bool focused = true;
    struct FocusListener {
        std::uint64_t id;
        std::function<void(bool)> listener;
    };
    std::vector<FocusListener> focusListeners;
    std::uint64_t nextFocusListener = 1;
};

// The application services of a run: a service of the outermost runtime. Its end releases the
// data folder's lock.
class AppService final : public Service {
  public:
    static constexpr ServiceOrder order{}; // no phase: reached by calls only
    AppService() = default;
    AppService(const AppService&) = delete;
    AppService& operator=(const AppService&) = delete;
    ~AppService() override {
        if (state.lockFd >= 0) close(state.lockFd);
    }
    AppState state;
};

// What is read while no runtime exists: the start state.
const AppState startState{};

AppState* findState() {
    Runtime* r = Runtime::processServices();
    return r ? &r->service<AppService>().state : nullptr;
}
// For reading: the run's state, or the start state with no runtime.
const AppState& state() {
    const AppState* s = findState();
    return s ? *s : startState;
}
// For changing: the run's state, or nullptr (and an error line naming `call`) with no runtime.
AppState* changing(std::string_view call) {
    AppState* s = findState();
    if (!s) detail::reportNoRuntime(call);
    return s;
}

std::string homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// What xdg-open's exit statuses mean.
std::string xdgOpenReason(const LaunchOutcome& outcome) {
    switch (outcome.exitStatus) {
    case 1:
        return outcome.reason + " (it did not understand its command line)";
    case 3:
        return outcome.reason + " (no program to open the address was found)";
    case 4:
        return outcome.reason + " (the program it chose failed)";
    default:
        return outcome.reason;
    }
}

// The lock file must be a plain file of the data folder: a symbolic link, a folder, a FIFO or a
// device in its place is renamed to "<name>.broken-<unix time>" (the entry itself, never what a
// link names), so that nothing outside the folder is opened, made or changed, and a fresh file is
// made. No game can hold a lock through such an entry, so moving it cannot break one.
void setAsideIfNotRegular(const std::filesystem::path& file) {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = file.string() + ".broken-" + std::to_string(now);
    std::string aside = base;
    for (int n = 2; lstat(aside.c_str(), &info) == 0; ++n)
        aside = base + "-" + std::to_string(n);
    if (rename(file.c_str(), aside.c_str()) == 0)
        Log::warning("'" + file.string() + "' was not a regular file; it is kept as '" + aside +
                     "' and a fresh lock file is made");
}

} // namespace

std::filesystem::path Application::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules: a relative value is invalid and is ignored, as is an empty one.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "laneweaver";
    return std::filesystem::path(homeDir()) / ".local" / "share" / "laneweaver";
}

Status Application::setDataDir(const std::filesystem::path& folder) {
    const std::string shown = folder.string();
    if (folder.empty()) return Status::failure("cannot use data folder '': the path is empty");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::failure("cannot create data folder '" + shown + "': " + ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return Status::failure("cannot use data folder '" + shown + "': Not a directory");
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return Status::failure("cannot write to data folder '" + shown + "': " + std::strerror(errno));
    AppState* s = changing("Application::setDataDir");
    if (!s) return Status::failure("cannot use data folder '" + shown + "': no engine runs");
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    s->dataDir = ec ? folder : absolute.lexically_normal();
    return Status::success();
}

Status Application::lockDataDir() {
    AppState* found = changing("Application::lockDataDir");
    if (!found) return Status::failure("cannot lock the data folder: no engine runs");
    AppState& s = *found;
    const std::filesystem::path folder = persistentDataPath();
    if (s.lockFd >= 0 && s.lockedDir == folder) return Status::success();
    unlockDataDir();
    const std::filesystem::path file = folder / kLockFileName;
    setAsideIfNotRegular(file);
    // No link followed, no wait on a FIFO swapped in meanwhile.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            close(fd);
            return Status::failure("cannot lock data folder '" + folder.string() + "': '" + file.string() +
                                   "' is not a regular file");
        }
    }
    if (fd < 0)
        return Status::failure("cannot lock data folder '" + folder.string() + "': cannot open '" +
                               file.string() + "': " + std::strerror(errno));
    // flock, not fcntl locks: it belongs to this open file, so the kernel drops it when the
    // process ends, even by kill -9.
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int err = errno;
        char text[32] = {};
        const ssize_t got = pread(fd, text, sizeof text - 1, 0);
        close(fd);
        if (err != EWOULDBLOCK)
            return Status::failure("cannot lock data folder '" + folder.string() +
                                   "': " + std::strerror(err));
        std::string holder = "another game";
        if (got > 0) {
            std::string pid(text, static_cast<std::size_t>(got));
            pid.erase(pid.find_last_not_of("\n ") + 1);
            if (!pid.empty() &&
                std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
                holder += " (process " + pid + ")";
        }
        return Status::failure("the data folder '" + folder.string() + "' is in use by " + holder +
                               "; quit that one first, or give this one its own folder with --data-dir");
    }
    // Who holds it, for the message a second game shows; the lock holds without it.
    const std::string pid = std::to_string(getpid()) + "\n";
    const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) > 0;
    (void)noted;
    s.lockFd = fd;
    s.lockedDir = folder;
    return Status::success();
}

void Application::unlockDataDir() {
    AppState* found = findState();
    if (!found || found->lockFd < 0) return;
    AppState& s = *found;
    // The file stays: removing it would let a second game lock a new file while a third still
    // waits on the old one.
    close(s.lockFd);
    s.lockFd = -1;
    s.lockedDir.clear();
}

std::filesystem::path Application::persistentDataPath() {
    const AppState& s = state();
    return s.dataDir ? *s.dataDir : defaultDataDir();
}

std::string Application::version() {
    return LANEWEAVER_VERSION;
}
std::string Application::identifier() {
    return LANEWEAVER_IDENTIFIER;
}

void Application::setEnvironmentVariable(std::string_view name, std::string_view value) {
    if (name.empty() || name.find('=') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        Log::warning("refused to set environment variable '" + printable(name) + "': invalid name");
        return;
    }
    const std::string n(name);
    const std::string v(value);
    if (setenv(n.c_str(), v.c_str(), 1) != 0)
        Log::warning("could not set environment variable '" + n + "': " + std::strerror(errno));
}

std::optional<std::string> Application::getEnvironmentVariable(std::string_view name) {
    const std::string n(name);
    if (const char* v = std::getenv(n.c_str())) return std::string(v);
    return std::nullopt;
}

std::string Application::urlRefusal(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "it holds whitespace or control characters";
    std::size_t schemeLength;
    if (startsWithNoCase(url, "http://"))
        schemeLength = 7;
    else if (startsWithNoCase(url, "https://"))
        schemeLength = 8;
    else
        return "only http:// and https:// addresses are opened";
    std::string_view rest = url.substr(schemeLength);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The host is what follows any user part and precedes any port.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return "the host is malformed";
        host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return "the host is malformed";
    } else if (std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    if (host.empty() || host == "[]") return "it has no host";
    if (!port.empty()) {
        port.remove_prefix(1);
        if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return "the port is not a number";
    }
    return {};
}

bool Application::openURL(std::string_view url, UrlOpened done) {
    const auto tell = [&done](bool opened, std::string reason) {
        if (done) done(UrlOpenResult{opened, std::move(reason)});
    };
    if (std::string reason = urlRefusal(url); !reason.empty()) {
        Log::warning("refused to open '" + printable(url) + "': " + reason);
        tell(false, "the address was refused: " + reason);
        return false;
    }
    const std::string address(url);
    const AppState& s = state();
    if (s.urlOpener) {
        const bool opened = s.urlOpener(address);
        tell(opened, opened ? "" : "the opener did not take it");
        return opened;
    }
    if (!Runtime::exists()) {
        Log::warning("could not open '" + address + "': xdg-open needs a running game to watch it");
        tell(false, "nothing can watch xdg-open outside a running game");
        return false;
    }
    return launcher().launch({"xdg-open", address}, [address, done](const LaunchOutcome& outcome) {
        std::string reason = xdgOpenReason(outcome);
        if (outcome.started && !outcome.succeeded())
            Log::warning("could not open '" + address + "': " + reason);
        if (done) done(UrlOpenResult{outcome.succeeded(), std::move(reason)});
    });
}

void Application::setUrlOpener(std::function<bool(const std::string&)> opener) {
    if (AppState* s = changing("Application::setUrlOpener")) s->urlOpener = std::move(opener);
}

int Application::targetFrameRate() {
    return state().targetFrameRate;
}
void Application::setTargetFrameRate(int framesPerSecond) {
    if (AppState* s = changing("Application::setTargetFrameRate")) s->targetFrameRate = framesPerSecond;
}
int Application::vSyncCount() {
    return state().vSyncCount;
}
void Application::setVSyncCount(int count) {
    if (AppState* s = changing("Application::setVSyncCount")) s->vSyncCount = count;
}

void Application::setQualityLevel(int index, bool applyExpensiveChanges) {
    AppState* s = changing("Application::setQualityLevel");
    if (!s) return;
    s->qualityLevel = std::clamp(index, 0, kQualityLevelCount - 1);
    s->qualityExpensive = applyExpensiveChanges;
    ++s->qualityChanges;
}
int Application::qualityLevel() {
    return state().qualityLevel;
}
int Application::qualityLevelChanges() {
    return state().qualityChanges;
}
bool Application::qualityExpensiveChangesApplied() {
    return state().qualityExpensive;
}

void Application::collectGarbage() {
    malloc_trim(0);
    if (AppState* s = findState()) ++s->garbageCollections;
}
int Application::garbageCollections() {
    return state().garbageCollections;
}

bool Application::hasFocus() {
    return state().focused;
}
void Application::setFocus(bool focused) {
    AppState* s = changing("Application::setFocus");
    if (!s || s->focused == focused) return;
    s->focused = focused;
    // A listener may add or remove listeners: the change counts from the next call.
    const std::vector<AppState::FocusListener> listeners = s->focusListeners;
    for (const auto& l : listeners)
        l.listener(focused);
}
std::uint64_t Application::addFocusListener(std::function<void(bool)> listener) {
    AppState* s = changing("Application::addFocusListener");
    if (!s) return 0;
    const std::uint64_t id = s->nextFocusListener++;
    s->focusListeners.push_back({id, std::move(listener)});
    return id;
}
void Application::removeFocusListener(std::uint64_t id) {
    // A listener leaving as its runtime ends finds nothing left to leave.
    if (AppState* s = findState())
        std::erase_if(s->focusListeners, [id](const AppState::FocusListener& l) { return l.id == id; });
}

void Application::quit() {
    if (AppState* s = changing("Application::quit")) s->quitRequested = true;
}
bool Application::quitRequested() {
    return state().quitRequested;
}

} // namespace engine

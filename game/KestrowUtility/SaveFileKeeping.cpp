#include "game/KestrowUtility/SaveFileKeeping.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <signal.h>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/KestrowUtility/SaveFile.h"

namespace KestrowUtility::SaveFile {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideInfix = ".broken-";

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// A whole decimal number, nothing before or after it.
template <typename T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12x". A value too large for T arrives as an error code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool taken(const fs::path& path) {
    struct stat info {};
    // lstat makes a dangling link count as taken too; rename would replace it.
    return ::lstat(path.c_str(), &info) == 0;
}

// "<unix time>" or "<unix time>-<n>" after "<name>.broken-": when it was kept aside, and in which order.
std::optional<std::pair<long long, long long>> asideOrder(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    const auto time = number<long long>(rest.substr(0, dash));
    if (!time) return std::nullopt;
    // A bare time counts as number 1, so "1700000000" sorts before "1700000000-2". Comparing
    // numbers also puts "-10" after "-9", which text order would not.
    if (dash == std::string_view::npos) return std::pair{*time, 1LL};
    const auto n = number<long long>(rest.substr(dash + 1));
    if (!n) return std::nullopt;
    return std::pair{*time, *n};
}

struct AsideCopy {
    std::pair<long long, long long> order;
    fs::path path;
};

// The kept-aside copies of `name` in `folder`, oldest first.
std::vector<AsideCopy> asideCopies(const fs::path& folder, const std::string& name) {
    std::vector<AsideCopy> copies;
    std::string prefix = name;
    prefix += kAsideInfix;
    std::error_code ec;
    // The error_code overloads keep this from throwing on an unreadable folder; the loop ends with
    // what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!entry.starts_with(prefix)) continue;
        if (const auto order = asideOrder(std::string_view(entry).substr(prefix.size())))
            copies.push_back({*order, it->path()});
    }
    std::sort(copies.begin(), copies.end(),
              [](const AsideCopy& a, const AsideCopy& b) { return a.order < b.order; });
    return copies;
}

void removeOldestAside(const fs::path& folder, const std::string& name, std::size_t keep) {
    std::vector<AsideCopy> copies = asideCopies(folder, name);
    // A folder moved aside is left alone, and not counted: it may hold anything.
    std::error_code ec;
    std::erase_if(copies,
                  [&](const AsideCopy& c) { return fs::is_directory(fs::symlink_status(c.path, ec)); });
    // Adding keep to i avoids an unsigned subtraction that would wrap with fewer copies than keep.
    // With 7 copies and keep 5, indexes 0 and 1 go. A failed removal is ignored.
    for (std::size_t i = 0; i + keep < copies.size(); ++i)
        fs::remove(copies[i].path, ec);
}

bool processRuns(pid_t pid) {
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists
    // but belongs to another user.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

engine::Result<fs::path> keepAside(const fs::path& path, std::size_t keep) {
    using R = engine::Result<fs::path>;
    // The entry itself moves, in its own folder: a link is kept aside as a link, and nothing it
    // names is touched.
    const fs::path& target = path;
    const fs::path folder = folderOf(target);
    const std::string name = target.filename().string();
    // The new copy must sort after every older one, also within one second (and should the clock
    // have gone back), so that the oldest are the ones removed.
    std::pair<long long, long long> order{
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count(),
        1};
    if (const std::vector<AsideCopy> older = asideCopies(folder, name);
        !older.empty() && older.back().order >= order)
        order = {older.back().order.first, older.back().order.second + 1};
    const auto nameOf = [&](const std::pair<long long, long long>& o) {
        std::string text = name;
        text += kAsideInfix;
        text += std::to_string(o.first);
        if (o.second > 1) {
            text += '-';
            text += std::to_string(o.second);
        }
        return folder / text;
    };
    fs::path aside = nameOf(order);
    while (taken(aside)) {
        ++order.second;
        aside = nameOf(order);
    }
    if (::rename(target.c_str(), aside.c_str()) != 0)
        return R::failure("cannot move " + quoted(target) + " aside to " + quoted(aside) + ": " +
                          std::strerror(errno));
    // The rename is what keeps the bytes; make it durable before anything is written in their place.
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    removeOldestAside(folder, name, keep);
    return R::success(aside);
}

namespace {

void removeStaleIn(const fs::path& folder, const std::string& name, std::vector<fs::path>& removed) {
    std::string prefix = ".";
    prefix += name;
    prefix += kTemporaryInfix;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!entry.starts_with(prefix)) continue;
        // "<pid>-<n>" follows the prefix.
        const std::string_view rest = std::string_view(entry).substr(prefix.size());
        const std::size_t dash = rest.find('-');
        const auto pid = number<pid_t>(rest.substr(0, dash));
        if (!pid || *pid <= 0 || dash == std::string_view::npos || !number<unsigned>(rest.substr(dash + 1)))
            continue;
        if (processRuns(*pid)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) removed.push_back(it->path());
    }
}

} // namespace

bool isTemporaryName(const std::string& entry, const std::string& name) {
    std::string prefix = ".";
    prefix += name;
    prefix += kTemporaryInfix;
    if (!entry.starts_with(prefix)) return false;
    const std::string_view rest = std::string_view(entry).substr(prefix.size());
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && number<unsigned>(rest.substr(0, dash)) &&
           number<unsigned>(rest.substr(dash + 1));
}

std::vector<fs::path> removeStaleTemporaries(const fs::path& path) {
    std::vector<fs::path> removed;
    removeStaleIn(folderOf(path), path.filename().string(), removed);
    // Beside the file a link is written through to, too: our own temporary files of that file.
    if (isLink(path))
        if (const engine::Result<fs::path> target = writeTarget(path); target)
            removeStaleIn(folderOf(*target), target->filename().string(), removed);
    return removed;
}

} // namespace KestrowUtility::SaveFile

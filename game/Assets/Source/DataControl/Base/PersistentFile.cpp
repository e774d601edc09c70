/*
 * Decides what happens to a save file that does not load or is a link, so that a fresh save does
 * not overwrite what was there. A container prepares, loads, then reports success or failure, and
 * prepares again before each write. Both paths move a troublesome file or link aside; when that
 * fails, the object turns unwritable and warns once. Failed writes are counted for the whole
 * process, not per object.
 */
#include "game/Assets/Source/DataControl/Base/PersistentFile.h"

#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveFileKeeping.h"

#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cctype>
#include <cerrno>
#include <sys/stat.h>

namespace Assets::Source::DataControl::Base {

namespace {

namespace SaveFile = KestrowUtility::SaveFile;

// Failed or skipped writes, kept with the process-wide services (the outermost runtime): they decide
// how the process ends, whichever runtime inside it wrote.
const Utilities::ProcessWide<int> writeFailureCount;

std::string quoted(const std::filesystem::path& path) {
    return SaveFile::quoted(path);
}

} // namespace

bool PersistentFile::keepLinkAside(const std::string& path, const std::string& why) {
    const auto aside = SaveFile::keepAside(path);
    if (aside) {
        std::string what = _what;
        // Lower-cased to sit mid-sentence: "Profile data" becomes "profile data". The cast is
        // needed because tolower is undefined for negative char values.
        if (!what.empty()) what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
        engine::Log::warning(why + "; the link is kept as " + quoted(*aside) + " and the " + what +
                             " start afresh in a file of the data folder");
        return true;
    }
    _writable = false;
    // The flag is shared with loadFailed and not reset, so repeated attempts produce one warning
    // per object.
    if (!_refusalReported) {
        _refusalReported = true;
        engine::Log::warning(why + "; and the link could not be kept aside (" + aside.error() +
                             "), so nothing is written through it: the game goes on with the start values "
                             "and does not save them");
    }
    return false;
}

void PersistentFile::prepareLoad(const std::string& path) {
    for (const std::filesystem::path& stale : SaveFile::removeStaleTemporaries(path))
        engine::Log::info("Removed " + quoted(stale) +
                          ", a temporary save file of a game that did not finish");
    if (!SaveFile::isLink(path)) return;
    // Only where the link leads matters here; whether the target reads as a save shows in the load
    // itself or in prepareWrite.
    if (const auto target = SaveFile::writeTarget(path); !target) keepLinkAside(path, target.error());
}

void PersistentFile::loadFailed(const std::string& path, const std::string& reason) {
    // Nothing there (a missing file) is the normal first launch.
    struct stat info {};
    // lstat looks at the link itself, so a dangling link counts as present and is moved aside.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return;
    const auto aside = SaveFile::keepAside(path);
    if (aside) {
        // The path is free now, so an earlier refusal is lifted.
        _writable = true;
        engine::Log::warning(_what + " could not be loaded, recreating it: " + reason + "; the unreadable " +
                             (S_ISLNK(info.st_mode) ? "file's link" : "file") + " is kept as " +
                             quoted(*aside));
        return;
    }
    _writable = false;
    if (_refusalReported) return;
    _refusalReported = true;
    engine::Log::warning(_what + " could not be loaded: " + reason + "; and it could not be kept aside (" +
                         aside.error() +
                         "), so nothing is written over it: the game goes on with the start values and "
                         "does not save them");
}

bool PersistentFile::prepareWrite(const std::string& path) {
    if (!SaveFile::isLink(path)) return true;
    const auto target = SaveFile::writeTarget(path);
    if (!target) return keepLinkAside(path, target.error());
    // Checked before each write, not just at load, since the link may have changed in between;
    // without a check function any valid target passes.
    if (_readsAsSave && !_readsAsSave(path))
        return keepLinkAside(path, quoted(std::filesystem::path(path)) + " is a symbolic link to " +
                                       quoted(*target) + ", which does not hold " + _what);
    return true;
}

void PersistentFile::noteWriteFailure() {
    if (engine::Runtime::exists()) ++writeFailureCount.get();
}

int PersistentFile::writeFailures() {
    const int* count = writeFailureCount.find();
    return count ? *count : 0;
}

} // namespace Assets::Source::DataControl::Base

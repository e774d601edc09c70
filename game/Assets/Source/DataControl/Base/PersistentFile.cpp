#include "game/Assets/Source/DataControl/Base/PersistentFile.h"

#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveFileKeeping.h"

#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace Assets::Source::DataControl::Base {

namespace {

// Failed or skipped writes, kept with the process-wide services (the outermost runtime): they decide
// how the process ends, whichever runtime inside it wrote.
const Utilities::ProcessWide<int> writeFailureCount;

std::string quoted(const std::filesystem::path& path) {
    return KestrowUtility::SaveFile::quoted(path);
}

} // namespace

void PersistentFile::prepareLoad(const std::string& path) const {
    for (const std::filesystem::path& stale : KestrowUtility::SaveFile::removeStaleTemporaries(path))
        engine::Log::info("Removed " + quoted(stale) +
                          ", a temporary save file of a game that did not finish");
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode) || ::stat(path.c_str(), &info) == 0)
        return;
    const std::filesystem::path link(path);
    if (const auto target = KestrowUtility::SaveFile::resolveLinks(link))
        engine::Log::warning(quoted(link) + " is a symbolic link to " + quoted(*target) +
                             ", which does not exist; " + _what + " will be written there");
    else
        engine::Log::warning(target.error());
}

void PersistentFile::loadFailed(const std::string& path, const std::string& reason) {
    // Nothing there (a missing file, or a link to nothing) is the normal first launch.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return;
    const auto aside = KestrowUtility::SaveFile::keepAside(path);
    if (aside) {
        _writable = true;
        engine::Log::warning(_what + " could not be loaded, recreating it: " + reason +
                             "; the unreadable file is kept as " + quoted(*aside));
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

void PersistentFile::noteWriteFailure() {
    if (engine::Runtime::exists()) ++writeFailureCount.get();
}

int PersistentFile::writeFailures() {
    const int* count = writeFailureCount.find();
    return count ? *count : 0;
}

} // namespace Assets::Source::DataControl::Base

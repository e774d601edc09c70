#pragma once

// Housekeeping around the save files: a file that could not be read is kept aside rather than
// written over, and temporary files that a killed game process left behind are removed.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace KestrowUtility::SaveFile {

// How many kept-aside copies of one save file stay; older ones are removed.
inline constexpr std::size_t kKeptAsideCopies = 5;

// Renames the entry `path` (a file, or a symbolic link itself, never what the link names) to
// "<name>.broken-<unix time>" in the same folder ("-2", "-3", ... appended when that name is
// taken), keeping its bytes, then removes the oldest such copies beyond `keep` in that folder.
// Returns the new path; on failure nothing was moved and the error says why.
engine::Result<std::filesystem::path> keepAside(const std::filesystem::path& path,
                                                std::size_t keep = kKeptAsideCopies);

// Removes the temporary files of `path` that replace() made in a process that no longer runs (it
// was killed between creating and renaming one): those in `path`'s folder, and when `path` is a
// link written through (see writeTarget), those beside its target. Files of running processes
// stay. Returns the paths removed.
std::vector<std::filesystem::path> removeStaleTemporaries(const std::filesystem::path& path);

// Whether `entry` is a name replace() gives its temporary files of a file called `name`.
bool isTemporaryName(const std::string& entry, const std::string& name);

} // namespace KestrowUtility::SaveFile

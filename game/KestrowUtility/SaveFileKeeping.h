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

// Renames the file `path` stands for (its link target when it is a symbolic link) to
// "<name>.broken-<unix time>" in the same folder ("-2", "-3", ... appended when that name is
// taken), keeping its bytes, then removes the oldest such copies beyond `keep`. Returns the new
// path; on failure nothing was moved and the error says why.
engine::Result<std::filesystem::path> keepAside(const std::filesystem::path& path,
                                                std::size_t keep = kKeptAsideCopies);

// Removes the temporary files of the file `path` stands for that replace() made in a process that
// no longer runs (it was killed between creating and renaming one). Files of running processes
// stay. Returns the paths removed.
std::vector<std::filesystem::path> removeStaleTemporaries(const std::filesystem::path& path);

} // namespace KestrowUtility::SaveFile

#pragma once

// File access for the save files: whole-file reads with a size cap that never block on a special
// file, and writes that either replace a file completely or leave it as it was. A save file that
// is a symbolic link is written through to the file it names; the link itself stays.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace KestrowUtility::SaveFile {

// Writes `bytes` to a new temporary file in the folder of `path`'s target (see resolveLinks),
// flushes it to disk, renames it over the target and flushes the folder. On failure the old file
// is untouched and the temporary file removed; the error names the path and the reason.
engine::Result<void> replace(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Appends `bytes` to the regular file `path` (creating it) and flushes it to disk.
engine::Result<void> append(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The path in single quotes, for messages.
std::string quoted(const std::filesystem::path& path);

// Reads the whole regular file `path`, refusing files larger than maxBytes. Anything else (a
// folder, a FIFO, a device) is refused without waiting on it.
engine::Result<std::vector<uint8_t>> read(const std::filesystem::path& path, std::size_t maxBytes);

// The file `path` stands for: `path` itself, or, when it is a symbolic link, the end of its chain
// of links, which need not exist. Fails on a loop or a chain of more than 40 links.
engine::Result<std::filesystem::path> resolveLinks(const std::filesystem::path& path);

// The temporary files replace() makes for `target` are named "." + name + kTemporaryInfix +
// "<process id>-<n>" in the target's folder.
inline constexpr const char* kTemporaryInfix = ".tmp-";

} // namespace KestrowUtility::SaveFile

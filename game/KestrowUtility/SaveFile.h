#pragma once

// File access for the save files: whole-file reads with a size cap, and writes that either
// replace a file completely or leave it as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace KestrowUtility::SaveFile {

// Writes `bytes` to a new temporary file in the folder of `path`, flushes it to disk, renames it
// over `path` and flushes the folder. On failure the old file is untouched and the temporary
// file removed; the error names the path and the reason.
engine::Result<void> replace(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Appends `bytes` to `path` (creating it) and flushes it to disk.
engine::Result<void> append(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The path in single quotes, for messages.
std::string quoted(const std::filesystem::path& path);

// Reads the whole regular file `path`, refusing files larger than maxBytes.
engine::Result<std::vector<uint8_t>> read(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace KestrowUtility::SaveFile

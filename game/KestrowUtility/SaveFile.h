#pragma once

// File access for the save files: whole-file reads with a size cap that never block on a special
// file, and writes that either replace a file completely or leave it as it was. A save file that
// is a symbolic link to a regular file is written through to that file; the link itself stays. A
// link to anything else (nothing, a folder, a device, a loop) is never written through: nothing a
// link merely names is ever made or replaced.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace KestrowUtility::SaveFile {

// Whether replace() writes through a symbolic link or replaces the link itself.
enum class Links { WRITE_THROUGH, REPLACE };

// Writes `bytes` to a new temporary file in the folder of `path`'s write target (see writeTarget),
// flushes it to disk, renames it over the target and flushes the folder. On failure the old file
// is untouched and the temporary file removed; the error names the path and the reason. With
// Links::REPLACE a link at `path` is replaced by the file, in `path`'s own folder.
engine::Result<void> replace(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             Links links = Links::WRITE_THROUGH);

// The first half of replace(): a temporary file beside the write target holding `bytes`, flushed
// to disk. commit() renames it over the target; abandon() removes it.
struct Staged {
    std::filesystem::path path;      // as given
    std::filesystem::path target;    // what the rename replaces
    std::filesystem::path temporary; // in the target's folder
};
engine::Result<Staged> stage(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                             Links links = Links::WRITE_THROUGH);
// Renames the temporary file over the target; the folder is not flushed (see syncFolder).
engine::Result<void> commit(const Staged& staged);
void abandon(const Staged& staged);
// Flushes a folder's entries (renames, removals) to disk; an error message or empty.
std::string syncFolder(const std::filesystem::path& folder);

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

// Where a write of `path` lands: `path` itself when it is not a symbolic link, else the existing
// regular file at the end of its chain of links. Fails, saying what the link leads to, for a link
// to nothing, a folder, a FIFO, a device or a loop.
engine::Result<std::filesystem::path> writeTarget(const std::filesystem::path& path);

// True when `path` itself (not what it names) is a symbolic link.
bool isLink(const std::filesystem::path& path);

// The temporary files replace() makes for `target` are named "." + name + kTemporaryInfix +
// "<process id>-<n>" in the target's folder.
inline constexpr const char* kTemporaryInfix = ".tmp-";

} // namespace KestrowUtility::SaveFile

#pragma once

// Saving several save files as one: either every file of the set is replaced or none is, also when
// the process is killed half way. A set save writes every new file to a temporary file beside its
// target and flushes it, then records the set in the folder's pending-set file (itself written
// whole, through a temporary file), renames the temporary files over their targets and removes the
// record. A record found at the next start means the temporary files were all complete: the renames
// are finished then (finishPendingSet). Without a record the temporary files are incomplete or
// unrecorded and are removed as stale (removeStaleTemporaries), so the old files stay.
//
// The record names each file of the set by its name in the folder and its temporary file by name
// only; nothing it says can make the game rename anything but our own temporary files over the save
// files it was asked about.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace KestrowUtility::SaveFile {

// The record of a set save under way, in the folder of the set.
inline constexpr const char* kPendingSetName = "saves.pending";

struct FileWrite {
    std::filesystem::path path; // folder / name; a link is written through as replace() does
    std::vector<uint8_t> bytes;
};

// Replaces every file of `files`, which all lie in `folder`, or none of them; the error names the
// file that could not be written and why. A set of one file is a plain replace().
engine::Result<void> replaceTogether(const std::filesystem::path& folder, std::span<const FileWrite> files);

struct FinishedSet {
    bool found = false;                       // a record was there
    std::vector<std::filesystem::path> files; // the files it completed
    std::string problem;                      // a record that was not ours, kept aside: why
};

// At start, before the save files are read: completes the set save a killed process left recorded
// in `folder`, for the files among `names` (the save files' names), and removes the record.
FinishedSet finishPendingSet(const std::filesystem::path& folder, std::span<const std::string> names);

} // namespace KestrowUtility::SaveFile

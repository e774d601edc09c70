/*
 * Carries a set of staged files over their targets with a small text record on disk as the only
 * state shared between a save and its later completion. One path stages the files, writes the
 * record and renames; the other parses a record left behind and does the renames still
 * outstanding. Both must agree on the record's format, and the saving path also runs the finishing
 * path first, since there is one record name per folder. The record may appear only once every
 * temporary file is complete.
 */
#include "game/KestrowUtility/SaveSet.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "game/KestrowUtility/SaveFile.h"
#include "game/KestrowUtility/SaveFileKeeping.h"

namespace KestrowUtility::SaveFile {

namespace {

namespace fs = std::filesystem;

// Compared as a whole line, so a record written with any other header text is refused and moved
// aside.
constexpr std::string_view kRecordHeader = "laneweaver save set 1";
constexpr std::string_view kRecordEnd = "end";
// A record names a handful of files; anything larger is not one of ours.
constexpr std::size_t kMaxRecordBytes = 4096;

struct Entry {
    std::string name;      // the save file's name in the folder
    std::string temporary; // its temporary file's name, beside the write target
};

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// For a.sav staged by process 12 the middle line is "a.sav", a tab, ".a.sav.tmp-12-1". The first
// name comes from the path as given, which is what parseRecord looks up; the second follows the
// write target, which differs when a.sav is a link.
std::string recordText(std::span<const Staged> staged) {
    std::string text(kRecordHeader);
    text += '\n';
    for (const Staged& s : staged) {
        text += s.path.filename().string();
        text += '\t';
        text += s.temporary.filename().string();
        text += '\n';
    }
    text += kRecordEnd;
    text += '\n';
    return text;
}

// The entries of a whole record naming only files among `names`; empty when it is not one.
std::vector<Entry> parseRecord(std::string_view text, std::span<const std::string> names) {
    std::vector<Entry> entries;
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return {}; // every line of a whole record ends
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Header, at least one entry and end make three lines. A whole record therefore never yields
    // an empty list, which leaves empty free to mean refused.
    if (lines.size() < 3 || lines.front() != kRecordHeader || lines.back() != kRecordEnd) return {};
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        if (tab == std::string_view::npos) return {};
        Entry e{std::string(lines[i].substr(0, tab)), std::string(lines[i].substr(tab + 1))};
        const bool known = std::find(names.begin(), names.end(), e.name) != names.end();
        const bool twice = std::any_of(entries.begin(), entries.end(),
                                       [&](const Entry& other) { return other.name == e.name; });
        // One bad entry refuses the whole record. Barring '/' keeps the temporary name inside the
        // target's folder, and a second tab in the line ends up in this name and is caught here.
        if (!known || twice || e.temporary.find('/') != std::string::npos ||
            e.temporary.find('\t') != std::string::npos)
            return {};
        entries.push_back(std::move(e));
    }
    return entries;
}

// Flushes each distinct folder once, stopping at the first error. The sort is needed because
// std::unique drops only neighbouring duplicates.
std::string syncFolders(std::vector<fs::path> folders) {
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const fs::path& folder : folders)
        if (std::string error = syncFolder(folder); !error.empty()) return error;
    return {};
}

} // namespace

FinishedSet finishPendingSet(const fs::path& folder, std::span<const std::string> names) {
    FinishedSet finished;
    const fs::path record = folder / kPendingSetName;
    struct stat info {};
    // lstat sees the entry itself, so even a link to nothing counts as found and is refused below
    // as not a regular file.
    if (::lstat(record.c_str(), &info) != 0) return finished;
    finished.found = true;
    // Moving the entry aside frees the record's name for the next set save and keeps its bytes for
    // inspection.
    const auto notOurs = [&](const std::string& why) {
        const engine::Result<fs::path> aside = keepAside(record);
        finished.problem = quoted(record) + " " + why +
                           (aside ? "; it is kept as " + quoted(*aside)
                                  : "; and it could not be moved aside: " + aside.error());
        return finished;
    };
    if (!S_ISREG(info.st_mode)) return notOurs("is not a regular file, so it is no record of a save");
    const engine::Result<std::vector<uint8_t>> bytes = read(record, kMaxRecordBytes);
    if (!bytes) return notOurs("cannot be read (" + bytes.error() + ")");
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const std::vector<Entry> entries = parseRecord(text, names);
    if (entries.empty()) return notOurs("is not a record of a save of ours");

    // Every temporary file the record names was complete before the record was written, so each one
    // still there replaces its save file; one that is gone was renamed already.
    std::vector<fs::path> folders{folder};
    for (const Entry& e : entries) {
        // The target is resolved again because the record holds no folder: if a.sav links to
        // data/b.sav, the temporary file is sought in data and must be named like
        // ".b.sav.tmp-12-1".
        const engine::Result<fs::path> target = writeTarget(folder / e.name);
        if (!target || !isTemporaryName(e.temporary, target->filename().string())) continue;
        const fs::path temporary = folderOf(*target) / e.temporary;
        if (::lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::rename(temporary.c_str(), target->c_str()) != 0) continue;
        finished.files.push_back(folder / e.name);
        folders.push_back(folderOf(*target));
    }
    (void)syncFolders(folders);
    ::unlink(record.c_str());
    (void)syncFolder(folder);
    return finished;
}

engine::Result<void> replaceTogether(const fs::path& folder, std::span<const FileWrite> files) {
    // A single rename already replaces the file completely or not at all, so no record is needed.
    if (files.size() == 1) return replace(files[0].path, files[0].bytes);
    // A set this process could not finish earlier is finished first, so that its record does not
    // get lost under the new one.
    std::vector<std::string> names;
    for (const FileWrite& f : files)
        names.push_back(f.path.filename().string());
    (void)finishPendingSet(folder, names);

    std::vector<Staged> staged;
    const auto abandonAll = [&] {
        for (const Staged& s : staged)
            abandon(s);
    };
    // Nothing has been renamed yet, so a failure here only has to remove the temporary files
    // staged so far.
    for (const FileWrite& f : files) {
        engine::Result<Staged> s = stage(f.path, f.bytes);
        if (!s) {
            abandonAll();
            return engine::Result<void>::failure(s.error());
        }
        staged.push_back(std::move(*s));
    }
    const std::string record = recordText(staged);
    const auto* recordBytes = reinterpret_cast<const uint8_t*>(record.data());
    // REPLACE puts a regular file at the record's name even if a link was there; finishPendingSet
    // would refuse a link.
    if (engine::Result<void> recorded = replace(
            folder / kPendingSetName, std::span<const uint8_t>(recordBytes, record.size()), Links::REPLACE);
        !recorded) {
        abandonAll();
        return engine::Result<void>::failure("cannot record the save of " + std::to_string(files.size()) +
                                             " files: " + recorded.error());
    }
    // From here on the set is saved: what a kill interrupts, the next start finishes.
    std::vector<fs::path> folders{folder};
    // A failed rename returns without abandoning anything: the record stays and still needs the
    // remaining temporary files to finish the set.
    for (const Staged& s : staged) {
        if (::rename(s.temporary.c_str(), s.target.c_str()) != 0)
            return engine::Result<void>::failure(
                "cannot save " + quoted(s.path) + ": renaming " + quoted(s.temporary) +
                " over it failed: " + std::strerror(errno) + " (the next start tries again)");
        folders.push_back(folderOf(s.target));
    }
    // The renames must reach the disk before the record goes, or a power loss could keep its
    // removal and lose a rename. If this flush fails the record stays, and entries whose temporary
    // file is gone are skipped when it is finished.
    if (std::string error = syncFolders(folders); !error.empty())
        return engine::Result<void>::failure("the save files were replaced, but " + error);
    ::unlink((folder / kPendingSetName).c_str());
    if (std::string error = syncFolder(folder); !error.empty())
        return engine::Result<void>::failure("the save files were replaced, but " + error);
    return engine::Result<void>::success();
}

} // namespace KestrowUtility::SaveFile

/*
 * Replaces, appends to and reads files through POSIX calls, reporting failures as messages that
 * name the path. A replacement has two steps: stage() writes the bytes to a flushed temporary file
 * beside the target, and commit() renames it over the target, so the old content stays in place
 * until the new is complete. abandon() removes a staged file that will not be committed. replace()
 * runs both steps for one file and then flushes the folder; a caller that commits staged files
 * itself needs syncFolder() afterwards for the same durability. The counter for temporary names is
 * the only state shared between calls.
 */
#include "game/KestrowUtility/SaveFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestrowUtility::SaveFile {

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

engine::Result<void> saveError(const std::filesystem::path& path, const std::string& why) {
    return engine::Result<void>::failure("cannot save " + quoted(path) + ": " + why);
}

// Writes everything, retrying short writes and interruptions; returns 0 or an errno value.
int writeAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than offered: if 60 of 100 are taken, the next round starts
        // at offset 60 with 40 left.
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int syncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

} // namespace

std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

// Follows a chain of links by hand, one link per round, and returns the first path that is not a
// link. A path that lstat() cannot find also ends the walk as a success, so callers must check
// that the result exists.
engine::Result<std::filesystem::path> resolveLinks(const std::filesystem::path& path) {
    using R = engine::Result<std::filesystem::path>;
    std::filesystem::path current = path;
    // Rounds 0 to 40 make 41 looks: a chain of 40 links is read in rounds 0 to 39 and its end is
    // recognised in round 40, while a 41st link runs out of rounds.
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return R::success(current);
        // One byte more than lstat() reported, so that a completely filled buffer shows that the
        // target may have been cut off. Some file systems report a size of 0 for links, hence the
        // fallback of 255.
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            return R::failure("cannot read the symbolic link " + quoted(current) + ": " + reason(errno));
        if (static_cast<std::size_t>(n) == target.size()) // it changed since lstat; try again
            continue;
        const std::filesystem::path next(std::string(target.data(), static_cast<std::size_t>(n)));
        // A relative target counts from the folder of the link, not from the working directory:
        // saves/a.dat pointing to ../b.dat becomes saves/../b.dat.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return R::failure(quoted(path) +
                      " is a chain of symbolic links that does not end (a loop, or more than 40)");
}

bool isLink(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Gives the file that a write to path should replace. A path that is not a link, or does not exist
// yet, comes back unchanged and unchecked; a link must end at an existing regular file, or the
// write is refused.
engine::Result<std::filesystem::path> writeTarget(const std::filesystem::path& path) {
    using R = engine::Result<std::filesystem::path>;
    if (!isLink(path)) return R::success(path);
    const engine::Result<std::filesystem::path> resolved = resolveLinks(path);
    if (!resolved) return resolved;
    const auto leadsTo = [&](const std::string& what) {
        return R::failure(quoted(path) + " is a symbolic link to " + quoted(*resolved) + ", " + what);
    };
    struct stat info {};
    if (::lstat(resolved->c_str(), &info) != 0)
        return leadsTo(errno == ENOENT || errno == ENOTDIR ? "which does not exist"
                                                           : "which cannot be looked at: " + reason(errno));
    if (S_ISREG(info.st_mode)) return resolved;
    return leadsTo(S_ISDIR(info.st_mode)                            ? "which is a folder"
                   : S_ISFIFO(info.st_mode)                         ? "which is a FIFO"
                   : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "which is a device"
                                                                    : "which is not a regular file");
}

// Returns an empty string on success, otherwise a message for the caller to build on. A rename
// changes the folder, not the file's data, so flushing the file alone does not make the rename
// durable.
std::string syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "opening " + quoted(folder) + " to flush it failed: " + reason(errno);
    const int synced = syncFd(fd);
    ::close(fd);
    if (synced != 0) return "flushing " + quoted(folder) + " failed: " + reason(synced);
    return {};
}

engine::Result<Staged> stage(const std::filesystem::path& path, std::span<const uint8_t> bytes, Links links) {
    using R = engine::Result<Staged>;
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..")
        return R::failure("cannot save " + quoted(path) + ": the path names a folder, not a file");
    // A link to a regular file is written through: that file is replaced and the link stays as it is.
    std::filesystem::path target = path;
    if (links == Links::WRITE_THROUGH) {
        const engine::Result<std::filesystem::path> resolved = writeTarget(path);
        if (!resolved) return R::failure("cannot save " + quoted(path) + ": " + resolved.error());
        target = *resolved;
    }
    const auto fail = [&](const std::string& why) {
        if (target == path) return R::failure("cannot save " + quoted(path) + ": " + why);
        return R::failure("cannot save " + quoted(path) + ": (a link to " + quoted(target) + ") " + why);
    };
    // Only a regular file is replaced: a folder, FIFO or device in its place stays, and so does
    // every other file of the set (see SaveSet.h), as the save fails before anything moves.
    struct stat info {};
    // A failing lstat() is let through, as the file may simply not exist yet. A link is let
    // through as well: without WRITE_THROUGH the rename replaces the link itself and leaves the
    // file it points to alone.
    if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return fail(S_ISDIR(info.st_mode)    ? "it is a folder, not a regular file"
                    : S_ISFIFO(info.st_mode) ? "it is a FIFO, not a regular file"
                                             : "it is not a regular file");
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // A name of our own in the same folder, so that the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary;
    int fd = -1;
    // Process id and counter make the name differ between running processes and between calls. If
    // a left-over file already has it, EEXIST leads to another round with the next counter value;
    // any other error ends the search at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string temporaryName = ".";
        temporaryName += target.filename().string();
        temporaryName +=
            kTemporaryInfix + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
        temporary = folder / temporaryName;
        // O_EXCL: never through a link of that name, never into a file that is already there.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail("cannot create a temporary file in " + quoted(folder) + ": " + reason(errno));
    }
    if (fd < 0) return fail("cannot find a free temporary file name in " + quoted(folder));

    // Clears up after a failure once the temporary exists. Takes the error as a number because
    // close() and unlink() may change errno before the message is built.
    const auto giveUp = [&](const std::string& what, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return fail(what + ": " + reason(error));
    };
    if (const int error = writeAll(fd, bytes))
        return giveUp("writing " + quoted(temporary) + " failed", error);
    // Has to come before the rename in commit(): otherwise a crash could leave the target name on
    // a file whose bytes never reached the disk.
    if (const int error = syncFd(fd))
        return giveUp("flushing " + quoted(temporary) + " to disk failed", error);
    const int closed = ::close(fd);
    // Marks the descriptor as given up, so that giveUp() does not close it a second time; by then
    // the number may belong to another file.
    fd = -1;
    if (closed != 0) return giveUp("closing " + quoted(temporary) + " failed", errno);
    return R::success(Staged{path, target, temporary});
}

engine::Result<void> commit(const Staged& staged) {
    if (::rename(staged.temporary.c_str(), staged.target.c_str()) == 0)
        return engine::Result<void>::success();
    // Saved first, since the unlink() in abandon() may overwrite errno. After a failure the caller
    // has no temporary left to abandon.
    const int error = errno;
    abandon(staged);
    std::string why = "renaming " + quoted(staged.temporary) + " over it failed: " + reason(error);
    if (staged.target != staged.path) why = "(a link to " + quoted(staged.target) + ") " + why;
    return saveError(staged.path, why);
}

void abandon(const Staged& staged) {
    ::unlink(staged.temporary.c_str());
}

engine::Result<void> replace(const std::filesystem::path& path, std::span<const uint8_t> bytes, Links links) {
    const engine::Result<Staged> staged = stage(path, bytes, links);
    if (!staged) return engine::Result<void>::failure(staged.error());
    if (engine::Result<void> committed = commit(*staged); !committed) return committed;
    // Make the rename itself durable.
    std::filesystem::path folder = staged->target.parent_path();
    if (folder.empty()) folder = ".";
    // The new content is already under the target name here; an error now means that the rename
    // may not survive a crash.
    if (const std::string error = syncFolder(folder); !error.empty())
        return saveError(path, "the file was replaced, but " + error);
    return engine::Result<void>::success();
}

engine::Result<void> append(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    // Non-blocking, so that a FIFO without a reader fails instead of waiting for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return saveError(path, "cannot open it for appending: " + reason(errno));
    struct stat info {};
    // Checks the file really opened, so a FIFO that has a reader, or a device, is refused before a
    // byte is written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return saveError(path, "it is not a regular file");
    }
    int error = writeAll(fd, bytes);
    std::string what = "appending failed";
    if (error == 0) {
        error = syncFd(fd);
        what = "flushing it to disk failed";
    }
    // The first error wins: a failing close() is reported only if writing and flushing went well.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        what = "closing it failed";
    }
    if (error != 0) return saveError(path, what + ": " + reason(error));
    return engine::Result<void>::success();
}

engine::Result<std::vector<uint8_t>> read(const std::filesystem::path& path, std::size_t maxBytes) {
    using R = engine::Result<std::vector<uint8_t>>;
    const auto notRegular = [&](mode_t mode) {
        const char* what = S_ISDIR(mode)    ? "it is a folder, not a regular file"
                           : S_ISFIFO(mode) ? "it is a FIFO, not a regular file"
                                            : "it is not a regular file";
        return R::failure("cannot read " + quoted(path) + ": " + what);
    };
    // Look before opening: opening a FIFO or a device can block or have effects of its own.
    struct stat info {};
    // stat() follows links, so a link to a regular file can be read. If it fails, the open below
    // goes ahead and reports its own error.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return notRegular(info.st_mode);
    // Non-blocking all the same, in case the file was swapped for a FIFO in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return R::failure("cannot open " + quoted(path) + ": " + reason(errno));
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return R::failure("cannot read " + quoted(path) + ": " + reason(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return notRegular(info.st_mode);
    }
    const auto tooLarge = [&] {
        return R::failure("cannot read " + quoted(path) + ": it is larger than the " +
                          std::to_string(maxBytes) + " bytes a save file may have");
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    // Read up to one byte past the cap, in case the file grew since fstat.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        // Example with a cap of 1000 and a file of 600: the buffer starts at 601 bytes, so a file
        // that has not grown ends with a read of 0 and no growth here. If it has grown, the buffer
        // goes to 1001, and filling that proves the file too large.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return R::failure("cannot read " + quoted(path) + ": " + reason(error));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes) return tooLarge();
    bytes.resize(done);
    return R::success(std::move(bytes));
}

} // namespace KestrowUtility::SaveFile

#pragma once
// Everything under a folder, to show that code under test left it alone: each entry's relative
// path and kind, with the bytes of a regular file, the target of a symbolic link and the device
// number of a device. Compared whole, so a renamed, removed, added or changed entry shows.
//
// Also makes the "device-like" entries the link tests need without touching the system's own:
// a real character device (the null device's numbers) inside the test's folder when the tests run as
// root, else a FIFO, which the game must refuse in the same way.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testing_support {

struct TreeEntry {
    std::string kind; // "file", "link", "folder", "fifo", "device", "other"
    std::string content;
    bool operator==(const TreeEntry&) const = default;
};

inline std::map<std::string, TreeEntry> snapshotTree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, TreeEntry> tree;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        struct stat info {};
        if (::lstat(p.c_str(), &info) != 0) continue;
        TreeEntry e;
        if (S_ISLNK(info.st_mode)) {
            e = {"link", fs::read_symlink(p, ec).string()};
        } else if (S_ISREG(info.st_mode)) {
            std::ifstream in(p, std::ios::binary);
            e = {"file", std::string(std::istreambuf_iterator<char>(in), {})};
        } else if (S_ISDIR(info.st_mode)) {
            e = {"folder", ""};
        } else if (S_ISFIFO(info.st_mode)) {
            e = {"fifo", ""};
        } else if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            e = {"device", std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev))};
        } else {
            e = {"other", ""};
        }
        tree[p.lexically_relative(root).string()] = e; // not relative(): that follows links
    }
    return tree;
}

// A device node (as root) or a FIFO at `path`; true when one was made.
inline bool makeDeviceLike(const std::filesystem::path& path) {
    if (::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0) return true;
    return ::mkfifo(path.c_str(), 0644) == 0;
}

} // namespace testing_support

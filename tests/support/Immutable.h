#pragma once
// Marks a file or folder immutable (chattr +i) for the life of the guard: it cannot be renamed,
// removed or linked to, and a folder takes no new entries, even for root, whom file permissions do
// not stop. Needs CAP_LINUX_IMMUTABLE and a file system with the flag (ext4, xfs, btrfs); made()
// is false where that is missing, and a test then skips.
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

class Immutable {
  public:
    explicit Immutable(std::filesystem::path path) : _path(std::move(path)) { _made = set(true); }
    ~Immutable() {
        if (_made) set(false);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool made() const { return _made; }

  private:
    bool set(bool on) const {
        const int fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    std::filesystem::path _path;
    bool _made = false;
};

} // namespace testing_support

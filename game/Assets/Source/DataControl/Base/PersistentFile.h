#pragma once
// What the persistent containers (profile and catalogue) share about their save file beyond
// reading and writing it: a file that is there but does not load is kept aside before the
// recovery path writes a fresh one, so no progress is written over; temporary files left by a
// killed game process are cleared; and every failed write is counted, so the executable can
// report the run as failed.
//
// A save file may be a symbolic link. It is read and written through only while it links to a
// regular file that reads as a save of its kind. A link to anything else (nothing, a folder, a
// device, a loop, another program's file) is itself kept aside, in the data folder, and that part
// of the progress starts afresh in a plain file there: nothing outside the data folder is ever
// renamed, removed or created.
#include <filesystem>
#include <string>

namespace Assets::Source::DataControl::Base {

class PersistentFile {
  public:
    // Whether the file at a path (through its links) reads as a save of the container's kind.
    using SaveCheck = bool (*)(const std::filesystem::path&);

    // `what` starts the container's messages, e.g. "Profile data".
    PersistentFile(std::string what, SaveCheck readsAsSave)
        : _what(std::move(what)), _readsAsSave(readsAsSave) {}

    // Before a load: removes our temporary files of processes that no longer run, and keeps aside a
    // link that leads nowhere a save can be (nothing, a folder, a device, a loop).
    void prepareLoad(const std::string& path);

    // After a load that failed for `reason`. A file that is there is moved aside (the warning
    // names where); for a link, the link moves and what it names stays. If it cannot be moved,
    // nothing may be written over it until it loads again: writable() turns false and one warning
    // says so.
    void loadFailed(const std::string& path, const std::string& reason);
    // After a load that worked.
    void loaded() { _writable = true; }

    // Before every write: a save file that has become a link to anything but a save of its kind is
    // kept aside, so that the write makes a plain file in the data folder. False when the link is
    // there and could not be moved: nothing may be written then.
    bool prepareWrite(const std::string& path);

    // False while an unreadable file could not be moved aside.
    bool writable() const { return _writable; }

    // Failed or skipped writes of any save file in this run of the process: the count belongs to
    // the outermost runtime (a runtime made inside it adds to it) and starts at 0 with each one;
    // with no runtime nothing is counted.
    static void noteWriteFailure();
    static int writeFailures();

  private:
    // Moves the link `path` aside because `why`; false (and one warning) when it could not.
    bool keepLinkAside(const std::string& path, const std::string& why);

    std::string _what;
    SaveCheck _readsAsSave;
    bool _writable = true;
    bool _refusalReported = false;
};

} // namespace Assets::Source::DataControl::Base

#pragma once
// What the persistent containers (profile and catalogue) share about their save file beyond
// reading and writing it: a file that is there but does not load is kept aside before the
// recovery path writes a fresh one, so no progress is written over; temporary files left by a
// killed game process are cleared; and every failed write is counted, so the executable can
// report the run as failed.
#include <string>

namespace Assets::Source::DataControl::Base {

class PersistentFile {
  public:
    // `what` starts the container's messages, e.g. "Profile data".
    explicit PersistentFile(std::string what) : _what(std::move(what)) {}

    // Before a load: removes our temporary files of processes that no longer run, and says so
    // when `path` is a symbolic link to nothing (a new file will be made where it points).
    void prepareLoad(const std::string& path) const;

    // After a load that failed for `reason`. A file that is there is moved aside (the warning
    // names where). If it cannot be moved, nothing may be written over it until it loads again:
    // writable() turns false and one warning says so.
    void loadFailed(const std::string& path, const std::string& reason);
    // After a load that worked.
    void loaded() { _writable = true; }

    // False while an unreadable file could not be moved aside.
    bool writable() const { return _writable; }

    // Failed or skipped writes of any save file in this run of the process: the count belongs to
    // the outermost runtime (a runtime made inside it adds to it) and starts at 0 with each one;
    // with no runtime nothing is counted.
    static void noteWriteFailure();
    static int writeFailures();

  private:
    std::string _what;
    bool _writable = true;
    bool _refusalReported = false;
};

} // namespace Assets::Source::DataControl::Base

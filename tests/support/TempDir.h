#pragma once
// A fresh folder under the system temp folder, removed with everything in it at the end of scope.
#include <filesystem>

namespace testing_support {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

  private:
    std::filesystem::path _path;
};

} // namespace testing_support

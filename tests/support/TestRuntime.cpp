/*
 * Makes and removes a scratch folder and turns console logging off for runtime tests.
 */
#include "support/TestRuntime.h"

#include <cstdlib>
#include <string>

namespace testing_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "laneweaver-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so _path is copied from it afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

RuntimeTest::RuntimeTest() {
    engine::Log::setConsoleEnabled(false);
}
RuntimeTest::~RuntimeTest() = default;

} // namespace testing_support

#include "support/TestRuntime.h"

#include "engine/platform/Application.h"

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
    // Whatever a test's scene saves (a game-over panel pays and saves the profile) goes to the
    // test's own folder, never to the player's data folder.
    if (!engine::Application::setDataDir(tempDir.path()).ok())
        ADD_FAILURE() << "cannot use " << tempDir.path();
}
RuntimeTest::~RuntimeTest() = default;

} // namespace testing_support

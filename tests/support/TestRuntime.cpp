#include "support/TestRuntime.h"

#include <random>
#include <string>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string stem = info ? std::string(info->test_suite_name()) + "." + info->name() : "lw";
    for (char& ch : stem)
        if (ch == '/') ch = '_';
    path_ = std::filesystem::temp_directory_path() / ("laneweaver-" + stem + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

RuntimeTest::RuntimeTest() { engine::Log::setConsoleEnabled(false); }
RuntimeTest::~RuntimeTest() = default;

} // namespace testing_support

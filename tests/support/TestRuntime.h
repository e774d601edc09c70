#pragma once
// A headless runtime for tests: fixed frame time, a log capture, and a fresh temporary folder, which
// is also the data folder of the test.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace testing_support {

class RuntimeTest : public ::testing::Test {
  protected:
    static constexpr double frameTime = 1.0 / 60.0;
    RuntimeTest();
    ~RuntimeTest() override;
    void step(int frames = 1) { runtime.run(frames); }
    // Shuts the runtime down while the derived fixture's members still exist, since the objects'
    // last hooks may write into them.
    void TearDown() override { runtime.shutdown(); }

    engine::LogCapture log;
    TempDir tempDir;
    engine::Runtime runtime{engine::Runtime::Options{frameTime}};
};

} // namespace testing_support

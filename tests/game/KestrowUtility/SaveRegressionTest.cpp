// Inputs kept from fuzzing the save reader (fuzz/fuzz_save_reader.cpp), in regressions/. Each
// must pass the very checks the fuzzer applies: no crash (the asan preset runs this), a message
// for every failure, and exact save/load round trips for whatever reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTestSupport.h"
#include "fuzz/SaveReaderChecks.h"
#include "game/KestrowUtility/SaveDump.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveRegressions, KeptFuzzInputsPassTheReaderChecks) {
    const fs::path dir = fs::path(LANEWEAVER_TEST_SOURCE_DIR) / "game" / "KestrowUtility" / "regressions";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".bin") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no inputs in " << dir;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        EXPECT_EQ(SaveReaderChecks::check(SaveTest::readBytes(input)), "");
    }
}

TEST(SaveRegressions, TheFuzzersValidSeedsReadAndPassTheReaderChecks) {
    // fuzz/run_save_reader.sh seeds the fuzzer with these, so that it starts from streams the
    // reader accepts and reaches the save/load round trip at once.
    std::vector<fs::path> seeds;
    for (const std::string& name : SaveTest::fixtureNames())
        seeds.push_back(SaveTest::fixturesDir() / name);
    for (const std::string& name : SaveTest::variantNames())
        seeds.push_back(SaveTest::variantsDir() / name);
    ASSERT_EQ(seeds.size(), 15u);
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        const std::vector<uint8_t> bytes = SaveTest::readBytes(seed);
        EXPECT_TRUE(KestrowUtility::dumpSaveData(bytes).ok());
        EXPECT_EQ(SaveReaderChecks::check(bytes), "");
    }
}

} // namespace

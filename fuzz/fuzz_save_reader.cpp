// Feeds arbitrary bytes to the save-file reader and the dump (ProfileData.dat and CarsData.dat
// streams). Besides the sanitizers' findings, a broken promise of SaveReaderChecks aborts.
//
// Seeds: the valid save streams in tests/game/KestrowUtility/fixtures (and variants/) and the kept
// inputs in tests/game/KestrowUtility/regressions; dictionary: save_reader.dict. run_save_reader.sh
// puts them together.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/SaveReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = SaveReaderChecks::check(std::span<const uint8_t>(data, size));
    if (!broken.empty()) {
        std::fprintf(stderr, "save reader check failed: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

// Feeds arbitrary bytes to the save-file reader and the dump (ProfileData.dat and CarsData.dat
// streams). Besides the sanitizers' findings, a broken promise of SaveReaderChecks aborts.
//
// Seed corpus: shared/tools/nrbf-peer/fixtures (the peer's streams); dictionary: save_reader.dict.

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

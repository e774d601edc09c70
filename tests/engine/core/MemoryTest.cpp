// Freed memory goes back to the system when asked.
#include "engine/core/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

#if !defined(__SANITIZE_ADDRESS__)
// Resident pages of this process, in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
#endif

TEST(Memory, FreedPagesGoBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine by design";
#else
    // Blocks small enough to come from the heap, freed but for the last, which holds the heap's
    // top in place: without the call their pages stay with the process.
    constexpr std::size_t block = 64 * 1024, count = 512; // 32 MB
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(block)));
        std::memset(blocks.back(), 1, block);
    }
    for (std::size_t i = 0; i + 1 < count; ++i)
        std::free(blocks[i]);
    const long before = residentBytes();
    engine::memory::returnFreePages();
    const long after = residentBytes();
    std::free(blocks.back());
    EXPECT_LT(after, before - long(block * count / 2))
        << "resident before " << before << " bytes, after " << after;
#endif
}

} // namespace

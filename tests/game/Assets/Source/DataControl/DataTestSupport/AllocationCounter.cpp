#include "AllocationCounter.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define DATA_TEST_COUNTS_ALLOCATIONS 0
#else
#define DATA_TEST_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<std::size_t> mallocCalls{0};
} // namespace

#if DATA_TEST_COUNTS_ALLOCATIONS
// glibc's own entry point; free, realloc and the others stay glibc's, working on the same heap.
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    mallocCalls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace data_test {
bool allocationsCounted() {
    return DATA_TEST_COUNTS_ALLOCATIONS != 0;
}
std::size_t allocationCount() {
    return mallocCalls.load(std::memory_order_relaxed);
}
} // namespace data_test

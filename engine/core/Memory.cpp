#include "engine/core/Memory.h"

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::memory {

void returnFreePages() {
#if defined(__GLIBC__)
    // Every arena, the worker threads' too; pages in the middle of the heap as well as its top.
    malloc_trim(0);
#endif
}

} // namespace engine::memory

#pragma once
// Memory for the scene graph. GameObjects, components (every Object allocated with new) and the
// lists of components and children come from blocks in size classes; a freed block is kept for the
// next allocation of its class, so turning pooled objects off and on, destroying objects and copying
// templates stop asking the system for memory once the pool has reached the scene's working size.
// Blocks are never handed back to the system. Main thread only, like the scene graph.
//
// Address-sanitizer builds poison free blocks, so a use after destruction is still reported.
#include <cstddef>

namespace engine {

struct ObjectPoolStats {
    std::size_t chunksFromSystem = 0; // 64 KiB chunks the blocks are cut from
    std::size_t blocksInUse = 0;
    std::size_t largeAllocations = 0; // requests above the largest class, served by the system
};
ObjectPoolStats objectPoolStats();

namespace detail {

void* poolAllocate(std::size_t bytes);
void poolRelease(void* block, std::size_t bytes) noexcept;

// A standard allocator drawing from the pool, for the scene graph's lists.
template <class T> struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 16, "pool blocks are aligned to 16 bytes");

    PoolAllocator() = default;
    template <class U> PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(poolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { poolRelease(p, n * sizeof(T)); }
    template <class U> bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
};

} // namespace detail
} // namespace engine

/*
 * Serves memory requests up to 4096 bytes from free lists, one per size class, and passes larger
 * ones to the system. An empty list is refilled by cutting a block from the current chunk. Blocks
 * carry no header, so release works out the class from the byte count again and the caller must
 * pass the size it asked for. One shared pool, used without locking, stands behind the free
 * functions.
 */
#include "engine/core/Pool.h"

#include <array>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LW_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define LW_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define LW_POISON(p, n) ((void)(p), (void)(n))
#define LW_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

// Ascending, because classFor takes the first size that fits. The sizes are multiples of 16, so
// blocks cut one after another from a 16-aligned chunk stay 16-aligned.
constexpr std::array<std::size_t, 16> classSizes{16,  32,  48,  64,   96,   128,  192,  256,
                                                 384, 512, 768, 1024, 1536, 2048, 3072, 4096};
constexpr std::size_t chunkSize = 64 * 1024;

class BlockPool {
  public:
    void* allocate(std::size_t bytes) {
        const std::size_t cls = classFor(bytes);
        if (cls == classSizes.size()) {
            // A running total: release does not lower it, and blocksInUse leaves these requests
            // out.
            ++_stats.largeAllocations;
            return ::operator new(bytes);
        }
        ++_stats.blocksInUse;
        void* block;
        if (FreeBlock* f = _free[cls]) {
            // The link lies inside the poisoned block, so it must be opened before f->next is
            // read.
            LW_UNPOISON(f, sizeof(FreeBlock));
            _free[cls] = f->next;
            block = f;
        } else {
            block = carve(classSizes[cls]);
        }
        LW_UNPOISON(block, classSizes[cls]);
        return block;
    }

    void release(void* block, std::size_t bytes) noexcept {
        if (!block) return;
        const std::size_t cls = classFor(bytes);
        if (cls == classSizes.size()) {
            ::operator delete(block);
            return;
        }
        --_stats.blocksInUse;
        auto* f = static_cast<FreeBlock*>(block);
        // The link has to be written before the block is poisoned, or the sanitizer would report
        // this write.
        f->next = _free[cls];
        _free[cls] = f;
        LW_POISON(block, classSizes[cls]);
    }

    ObjectPoolStats stats() const { return _stats; }

  private:
    struct FreeBlock {
        FreeBlock* next;
    };

    // 100 bytes gives index 5 (128) and 0 bytes index 0; 4097 gives 16, one past the last class,
    // which marks a large request.
    static std::size_t classFor(std::size_t bytes) {
        if (bytes == 0) bytes = 1;
        for (std::size_t i = 0; i < classSizes.size(); ++i)
            if (bytes <= classSizes[i]) return i;
        return classSizes.size();
    }

    // Cuts a block from the current chunk, starting a new chunk when it is used up (the tail of the
    // old one is left unused).
    void* carve(std::size_t size) {
        // Also true on the first call, when _left is 0. With 1008 bytes left, a request for 1024
        // starts a new chunk.
        if (_left < size) {
            auto* chunk = static_cast<std::uint8_t*>(::operator new(chunkSize)); // 16-aligned
            _chunks.push_back(chunk);
            LW_POISON(chunk, chunkSize);
            ++_stats.chunksFromSystem;
            _next = chunk;
            _left = chunkSize;
        }
        void* block = _next;
        _next += size;
        _left -= size;
        return block;
    }

    std::array<FreeBlock*, classSizes.size()> _free{};
    std::uint8_t* _next = nullptr;
    std::size_t _left = 0;
    std::vector<std::uint8_t*> _chunks; // kept reachable: the pool lives as long as the program
    ObjectPoolStats _stats;
};

// Never destroyed, so objects freed late in the program's exit still find their pool.
BlockPool& pool() {
    static BlockPool* p = new BlockPool;
    return *p;
}

} // namespace

ObjectPoolStats objectPoolStats() {
    return pool().stats();
}

void* detail::poolAllocate(std::size_t bytes) {
    return pool().allocate(bytes);
}

void detail::poolRelease(void* block, std::size_t bytes) noexcept {
    pool().release(block, bytes);
}

} // namespace engine

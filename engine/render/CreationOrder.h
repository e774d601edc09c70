#pragma once
// A number taken when a resource (a material, a mesh) is made, rising in the order they are made;
// a copy takes a number of its own, and assignment keeps the target's. The renderer sorts its draws
// by it rather than by address: the heap hands out addresses that change with what other threads
// allocated meanwhile (clips made on workers, the GL driver's own threads), and surfaces that meet
// at equal depth (a lane line's edge on the asphalt) show whichever is drawn first, so an order by
// address made the same fixed-seed frame come out differently from run to run.
#include <atomic>
#include <cstdint>

namespace engine::render {

class CreationOrder {
  public:
    CreationOrder() : _value(next()) {}
    CreationOrder(const CreationOrder&) : _value(next()) {}
    CreationOrder& operator=(const CreationOrder&) { return *this; }

    std::uint64_t value() const { return _value; }

  private:
    // Atomic: a resource may be made on any thread.
    static std::uint64_t next() {
        static std::atomic<std::uint64_t> counter{1};
        return counter.fetch_add(1, std::memory_order_relaxed);
    }
    std::uint64_t _value;
};

} // namespace engine::render

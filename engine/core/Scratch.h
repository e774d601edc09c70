#pragma once
// Containers lent out for the length of one walk (activation, destruction, copies, queue flushes) and
// taken back cleared with their capacity, so walks that run every frame reuse their buffers. A walk
// that starts another walk (a hook deactivating some other object) gets a container of its own.
//
// Lists start with room for initialRoom entries and are kept at the largest capacity any of them
// has needed since: a walk gets whichever list is free, and queues swap their contents with a lent
// list, so without this a walk as long as an earlier one (a pool's car put back on the road, as long
// as its parking was) would still grow the one list it happens to get. Lists therefore grow only at
// a new peak beyond initialRoom, and not again in the frames after.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {

template <class C> class ScratchPool {
  public:
    // Entries a list has room for from the start: the bursts of a running scene (a whole pool of
    // cars coming back at once) fit without growing anything.
    static constexpr std::size_t initialRoom = 256;

    class Lease {
      public:
        Lease(ScratchPool& pool, std::unique_ptr<C> c) : _pool(&pool), _c(std::move(c)) {}
        Lease(Lease&& other) noexcept : _pool(other._pool), _c(std::move(other._c)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (_c) _pool->giveBack(std::move(_c));
        }
        C& operator*() const { return *_c; }
        C* operator->() const { return _c.get(); }

      private:
        ScratchPool* _pool;
        std::unique_ptr<C> _c;
    };

    Lease take() {
        if (_free.empty()) {
            auto c = std::make_unique<C>();
            if constexpr (hasCapacity) c->reserve(_peak);
            return Lease(*this, std::move(c));
        }
        std::unique_ptr<C> c = std::move(_free.back());
        _free.pop_back();
        return Lease(*this, std::move(c));
    }

  private:
    static constexpr bool hasCapacity = requires(C & c) {
        c.capacity();
        c.reserve(std::size_t{});
    };

    void giveBack(std::unique_ptr<C> c) {
        c->clear();
        if constexpr (hasCapacity) {
            if (c->capacity() > _peak) {
                _peak = c->capacity();
                for (auto& f : _free)
                    f->reserve(_peak);
            } else {
                c->reserve(_peak); // it lent its room to a queue it swapped with
            }
        }
        _free.push_back(std::move(c));
    }
    std::vector<std::unique_ptr<C>> _free;
    std::size_t _peak = hasCapacity ? initialRoom : 0;
};

} // namespace engine::detail

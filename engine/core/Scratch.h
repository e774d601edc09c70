#pragma once
// Containers lent out for the length of one walk (activation, destruction, copies, queue flushes) and
// taken back cleared with their capacity, so walks that run every frame reuse their buffers. A walk
// that starts another walk (a hook deactivating some other object) gets a container of its own.
#include <memory>
#include <utility>
#include <vector>

namespace engine::detail {

template <class C> class ScratchPool {
  public:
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
        if (_free.empty()) return Lease(*this, std::make_unique<C>());
        std::unique_ptr<C> c = std::move(_free.back());
        _free.pop_back();
        return Lease(*this, std::move(c));
    }

  private:
    void giveBack(std::unique_ptr<C> c) {
        c->clear();
        _free.push_back(std::move(c));
    }
    std::vector<std::unique_ptr<C>> _free;
};

} // namespace engine::detail

#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace engine {
namespace {

// Size-class pool for coroutine frames. Freed blocks are kept for reuse and never returned, so a
// steady stream of routines stops allocating once the pool is warm.
class FramePool {
  public:
    static constexpr std::array<std::size_t, 5> sizes{128, 256, 512, 1024, 2048};

    void* allocate(std::size_t n) {
        std::size_t cls = classFor(n);
        if (cls == sizes.size()) return ::operator new(n);
        ++stats.blocksInUse;
        if (Block* b = free_[cls]) {
            free_[cls] = b->next;
            return b;
        }
        ++stats.blocksFromSystem;
        return ::operator new(sizes[cls]);
    }
    void release(void* p, std::size_t n) {
        std::size_t cls = classFor(n);
        if (cls == sizes.size()) {
            ::operator delete(p);
            return;
        }
        --stats.blocksInUse;
        auto* b = static_cast<Block*>(p);
        b->next = free_[cls];
        free_[cls] = b;
    }
    RoutinePoolStats stats;

  private:
    struct Block {
        Block* next;
    };
    static std::size_t classFor(std::size_t n) {
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (n <= sizes[i]) return i;
        return sizes.size();
    }
    std::array<Block*, sizes.size()> free_{};
};

FramePool& pool() {
    static FramePool p;
    return p;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return pool().allocate(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    pool().release(p, size);
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::error("A timed routine ended with an exception; it is stopped");
}

RoutinePoolStats routinePoolStats() {
    return pool().stats;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void SecondsAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    p.resumeAt = Time::timeAsDouble() + seconds;
    p.suspendFrame = Time::frameCount();
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NextFrame;
    p.suspendFrame = Time::frameCount();
}

void EndOfFrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::EndOfFrame;
    p.suspendFrame = Time::frameCount();
}

// --- scheduler ---

RoutineScheduler::~RoutineScheduler() {
    stopEverything();
}

std::uint64_t RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return 0;
    GameObject* g = owner.gameObject();
    if (!g || !g->activeInHierarchy()) {
        Log::warning("Routine '" + name + "' could not be started because the object '" +
                     (g ? g->name() : std::string("?")) + "' is inactive");
        return 0;
    }
    std::uint64_t id = nextId_++;
    entries_.push_back(Entry{routine.release(), Handle<Component>(&owner), &owner, std::move(name), id});
    resume(entries_.size() - 1);
    compact();
    return id;
}

void RoutineScheduler::resume(std::size_t index) {
    // Entries may grow while the routine runs (it can start others), so re-find by id afterwards.
    std::uint64_t id = entries_[index].id;
    Routine::Handle h = entries_[index].handle;
    entries_[index].executing = true;
    h.promise().wait = WaitKind::None;
    ++passDepth_;
    h.resume();
    --passDepth_;
    for (auto& e : entries_) {
        if (e.id != id) continue;
        e.executing = false;
        if (h.done() || e.cancelled) {
            h.destroy();
            e.handle = {};
            e.cancelled = true;
        }
        break;
    }
}

void RoutineScheduler::cancel(Entry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    if (!e.executing && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::compact() {
    if (passDepth_ > 0) return;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
        entries_.end());
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner && e.name == name) cancel(e);
    compact();
}

void RoutineScheduler::stop(const Component& owner, std::uint64_t id) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner && e.id == id) cancel(e);
    compact();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner) cancel(e);
    compact();
}

void RoutineScheduler::stopEverything() {
    for (auto& e : entries_)
        cancel(e);
    compact();
}

void RoutineScheduler::resumeDue() {
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    ++passDepth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.executing || !e.handle) continue;
        if (!e.owner) { // owner destroyed without stopping: drop it
            cancel(e);
            continue;
        }
        const auto& p = e.handle.promise();
        if (p.suspendFrame >= frame) continue;
        // A wait is over when the clock reaches it, give or take the rounding of summed frame times.
        bool due = (p.wait == WaitKind::NextFrame) ||
                   (p.wait == WaitKind::Seconds && now + 1e-6 >= p.resumeAt) || p.wait == WaitKind::None;
        if (due) resume(i);
    }
    --passDepth_;
    compact();
}

void RoutineScheduler::resumeEndOfFrame() {
    ++passDepth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled || e.executing || !e.handle || !e.owner) continue;
        if (e.handle.promise().wait == WaitKind::EndOfFrame) resume(i);
    }
    --passDepth_;
    compact();
}

std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

std::size_t RoutineScheduler::runningFor(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerAddress == &owner;
    }));
}

} // namespace engine

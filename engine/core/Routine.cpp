/*
 * Runs coroutines for components and keeps their frames in the block pool. An awaiter writes what
 * the routine waits for into its promise, and the scheduler's two passes read it there to decide
 * whom to resume. From start() on, the scheduler owns the frame and destroys it when the routine
 * finishes or is cancelled. Since a running routine may start or stop others, entries are only
 * marked as cancelled during a pass and erased once no pass or routine is active.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace engine {
namespace {

// Coroutine frames live in the scene graph's block pool (Pool.h), so a steady stream of routines
// stops allocating once the pool is warm.
std::size_t framesInUse = 0;

} // namespace

// The size is that of the whole coroutine frame, not just the promise. The delete below receives
// it again, which the pool needs to find the block's class.
void* Routine::promise_type::operator new(std::size_t size) {
    ++framesInUse;
    return detail::poolAllocate(size);
}
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    --framesInUse;
    detail::poolRelease(p, size);
}

// Returning normally takes the coroutine to its final suspend point, so resume() finds it done and
// destroys it like one that ended by itself.
void Routine::promise_type::unhandled_exception() noexcept {
    Log::error("A timed routine ended with an exception; it is stopped");
}

RoutinePoolStats routinePoolStats() {
    const ObjectPoolStats pool = objectPoolStats();
    return RoutinePoolStats{pool.chunksFromSystem + pool.largeAllocations, framesInUse};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check, assigning a routine to itself would destroy the frame it should keep.
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // Frees a coroutine that was never handed over, such as one start() refused; after release()
    // the handle is empty.
    if (_handle) _handle.destroy();
}

void SecondsAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::SECONDS;
    // Kept as an absolute time: waiting 0.5 s at game time 10.0 stores 10.5.
    p.resumeAt = Time::timeAsDouble() + seconds;
    p.suspendFrame = Time::frameCount();
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NEXT_FRAME;
    p.suspendFrame = Time::frameCount();
}

void EndOfFrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::END_OF_FRAME;
    p.suspendFrame = Time::frameCount();
}

// --- scheduler ---

RoutineScheduler::RoutineScheduler() {
    _entries.reserve(initialRoom);
}

RoutineScheduler::~RoutineScheduler() {
    stopEverything();
}

// Returns 0 when nothing was started. The routine runs to its first wait inside this call, so it
// may already be finished, and its entry gone, when the id is returned.
std::uint64_t RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return 0;
    GameObject* g = owner.gameObject();
    if (!g || !g->activeInHierarchy()) {
        Log::warning("Routine '" + name + "' could not be started because the object '" +
                     (g ? g->name() : std::string("?")) + "' is inactive");
        return 0;
    }
    std::uint64_t id = _nextId++;
    // The handle tells when the owner has been destroyed; the raw address is only compared, to
    // match entries in the stop calls.
    _entries.push_back(Entry{routine.release(), Handle<Component>(&owner), &owner, std::move(name), id});
    resume(_entries.size() - 1);
    compact();
    return id;
}

void RoutineScheduler::resume(std::size_t index) {
    // Entries may grow while the routine runs (it can start others), so re-find by id afterwards.
    std::uint64_t id = _entries[index].id;
    Routine::Handle h = _entries[index].handle;
    // Makes cancel() leave this frame alone while it runs: destroying a coroutine that is not
    // suspended is undefined behaviour.
    _entries[index].executing = true;
    h.promise().wait = WaitKind::NONE;
    // Holds compact() back, so entries keep their indices for the passes further up the call
    // stack.
    ++_passDepth;
    h.resume();
    --_passDepth;
    for (auto& e : _entries) {
        if (e.id != id) continue;
        e.executing = false;
        // A routine that stopped itself while running was only marked; now that it is suspended,
        // its frame can go.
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
    if (_passDepth > 0) return;
    _entries.erase(
        std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.cancelled; }),
        _entries.end());
}

// Names need not be unique: each of the owner's routines with this name is stopped.
void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& e : _entries)
        if (e.ownerAddress == &owner && e.name == name) cancel(e);
    compact();
}

void RoutineScheduler::stop(const Component& owner, std::uint64_t id) {
    for (auto& e : _entries)
        if (e.ownerAddress == &owner && e.id == id) cancel(e);
    compact();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& e : _entries)
        if (e.ownerAddress == &owner) cancel(e);
    compact();
}

void RoutineScheduler::stopEverything() {
    for (auto& e : _entries)
        cancel(e);
    compact();
}

void RoutineScheduler::resumeDue() {
    const double now = Time::timeAsDouble();
    const std::int64_t frame = Time::frameCount();
    ++_passDepth;
    // Routines started during the pass are appended beyond n and have already run to their first
    // wait, so they are left for a later pass.
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Fetched anew on each turn, because resume() may grow the vector and invalidate
        // references into it.
        Entry& e = _entries[i];
        if (e.cancelled || e.executing || !e.handle) continue;
        if (!e.owner) { // owner destroyed without stopping: drop it
            cancel(e);
            continue;
        }
        const auto& p = e.handle.promise();
        // A routine that suspended in frame 41 is considered from frame 42 on, even if its wait
        // was for 0 seconds.
        if (p.suspendFrame >= frame) continue;
        // A wait is over when the clock reaches it, give or take the rounding of summed frame times.
        bool due = (p.wait == WaitKind::NEXT_FRAME) ||
                   (p.wait == WaitKind::SECONDS && now + 1e-6 >= p.resumeAt) || p.wait == WaitKind::NONE;
        if (due) resume(i);
    }
    --_passDepth;
    compact();
}

// Does not compare frames, so a wait begun earlier in this frame ends here. A routine that waits
// for the end of frame again during the pass is not visited twice and resumes at the next call.
// Entries whose owner is gone are skipped and left for resumeDue() to drop.
void RoutineScheduler::resumeEndOfFrame() {
    ++_passDepth;
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (e.cancelled || e.executing || !e.handle || !e.owner) continue;
        if (e.handle.promise().wait == WaitKind::END_OF_FRAME) resume(i);
    }
    --_passDepth;
    compact();
}

// Entries already cancelled but not yet erased, as can happen during a pass, do not count.
std::size_t RoutineScheduler::running() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.cancelled; }));
}

std::size_t RoutineScheduler::runningFor(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerAddress == &owner;
    }));
}

} // namespace engine

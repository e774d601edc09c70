/*
 * Records the thread that ran static initialisation as the main thread, and carries work from
 * other threads over to it. Posted work collects in one list under a lock. Draining swaps that
 * list with a second one and runs it unlocked.
 */
#include "engine/core/Threads.h"

#include "engine/core/Log.h"

#include <string>
#include <thread>

namespace engine {
namespace {

const std::thread::id& mainThread() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}
// Fixes the main thread during static initialisation, before any worker can exist.
[[maybe_unused]] const bool mainThreadKnown = (mainThread(), true);

} // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThread();
}

void detail::reportOffMainThread(std::string_view call) {
    Log::error(std::string(call) +
               " was called from a thread other than the main thread; the scene graph, events and log "
               "listeners are main-thread only: hand the work over with Runtime::postToMainThread()");
}

void MainThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _queued.push_back(std::move(work));
    _pending.store(true, std::memory_order_release);
}

std::size_t MainThreadQueue::drain() {
    if (!_pending.load(std::memory_order_acquire)) return 0;
    {
        // The lock covers only the swap, so running work may itself call post() without deadlock.
        // Clearing the flag under the same lock keeps it in step with the list that post() fills.
        std::lock_guard lock(_mutex);
        _running.swap(_queued);
        _pending.store(false, std::memory_order_relaxed);
    }
    const std::size_t n = _running.size();
    for (std::size_t i = 0; i < n; ++i)
        _running[i]();
    _running.clear();
    return n;
}

void MainThreadQueue::discard() {
    std::lock_guard lock(_mutex);
    _queued.clear();
    _pending.store(false, std::memory_order_relaxed);
}

} // namespace engine

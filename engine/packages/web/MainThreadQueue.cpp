/*
 * Hands callables between threads through two vectors: post() fills one under the lock, and
 * drain() swaps it out and runs it unlocked, so running work can call post() without deadlock.
 */
#include "engine/packages/web/MainThreadQueue.h"

namespace engine::web {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(_mutex);
        if (_posted.empty()) return;
        _running.swap(_posted);
    }
    for (auto& work : _running)
        work();
    _running.clear();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(_mutex);
    return _posted.size();
}

} // namespace engine::web

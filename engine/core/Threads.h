#pragma once
// Threads. The scene graph (objects, components, transforms, scenes), the static events and the
// log's listeners belong to the main thread, the thread that started the program. Debug builds
// check the calls that change them and log an error naming the call when one comes from another
// thread. The log itself may be written from any thread (Log.h).
//
// Work done on a worker thread (a web request, a file read) hands its result to the main thread
// through Runtime::postToMainThread(): the queued work runs at one fixed step of the frame
// (Runtime.h), where it may touch the scene graph like any hook.
#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

bool isMainThread();

namespace detail {
// Logs "<call> was called from a thread other than the main thread ...".
void reportOffMainThread(std::string_view call);
} // namespace detail

// Work queued from any thread, run by the main thread in the order it was posted.
class MainThreadQueue {
  public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Thread-safe.
    void post(std::function<void()> work);
    // Main thread: runs what was posted before the call; work posted meanwhile waits for the next.
    // Returns how many pieces of work ran.
    std::size_t drain();
    // Drops everything queued (at shutdown).
    void discard();

  private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queued;  // guarded by _mutex
    std::vector<std::function<void()>> _running; // main thread only
    std::atomic<bool> _pending{false};           // lets an idle frame skip the lock
};

} // namespace engine

// Checks, in debug builds, that the current thread is the main thread; `call` names what was called.
#ifdef NDEBUG
#define LW_MAIN_THREAD_ONLY(call) ((void)0)
#else
#define LW_MAIN_THREAD_ONLY(call)                                                                            \
    (::engine::isMainThread() ? (void)0 : ::engine::detail::reportOffMainThread(call))
#endif

#pragma once
// Work handed from other threads to the main thread: post() from any thread, drain() on the main
// thread at one fixed step of the frame runs everything posted so far, in posting order.
//
// Stand-in for the runtime-wide queue (Runtime::postToMainThread): until that exists, the web
// request service owns one of these and drains it in its pollInput() step.
#include <functional>
#include <mutex>
#include <vector>

namespace engine::web {

class MainThreadQueue {
  public:
    void post(std::function<void()> work);
    // Runs the work posted before the call; work posted while it runs waits for the next drain.
    void drain();
    std::size_t pending() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _running;
};

} // namespace engine::web

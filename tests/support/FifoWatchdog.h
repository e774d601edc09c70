#pragma once
// Guards a test of code that must not wait on a FIFO: should it wait after all, the watchdog
// (after `patience`) keeps opening the FIFO for writing, which ends such a wait, so the fault shows
// as the time stop() reports instead of as a hung test.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

class FifoWatchdog {
  public:
    explicit FifoWatchdog(std::filesystem::path fifo,
                          std::chrono::milliseconds patience = std::chrono::milliseconds(2000))
        : _fifo(std::move(fifo)), _start(std::chrono::steady_clock::now()), _thread([this, patience] {
              while (!_stopped && std::chrono::steady_clock::now() - _start < patience)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              while (!_stopped) {
                  const int fd = ::open(_fifo.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~FifoWatchdog() { stop(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Ends the watch; the time since it began.
    std::chrono::steady_clock::duration stop() {
        _stopped = true;
        if (_thread.joinable()) _thread.join();
        return std::chrono::steady_clock::now() - _start;
    }

  private:
    std::filesystem::path _fifo;
    std::chrono::steady_clock::time_point _start;
    std::atomic<bool> _stopped{false};
    std::thread _thread;
};

} // namespace testing_support

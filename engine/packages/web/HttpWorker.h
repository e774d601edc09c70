#pragma once
// The thread that runs HTTP(S) transfers with libcurl, several at once. Each finished transfer is
// handed to `deliver` on the worker thread, which passes it on to the main thread.
//
// Every transfer: GET, http and https only (also after redirects, at most 5; one begun over https
// is redirected to https only), certificate and
// host name checks on (never turned off), a time-out for the whole transfer, and a limit on the
// body size (a larger declared length is refused before the body comes, a longer body is cut off).
#include "engine/packages/web/WebRequest.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::web {

struct RequestOptions {
    std::chrono::milliseconds timeout{10000};
    std::size_t maxBytes = 1024 * 1024;
};

class HttpWorker {
  public:
    using Deliver = std::function<void(std::shared_ptr<WebRequest>, Response)>;
    explicit HttpWorker(Deliver deliver);
    ~HttpWorker(); // stops: transfers under way are abandoned, nothing more is delivered
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(std::shared_ptr<WebRequest> request, RequestOptions options);

  private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        RequestOptions options;
    };
    void run();

    Deliver _deliver;
    std::mutex _mutex;
    std::vector<Job> _jobs;
    bool _stop = false;
    void* _multi = nullptr; // CURLM*, woken from other threads when a job comes or on stop
    std::thread _thread;
};

} // namespace engine::web

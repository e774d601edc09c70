#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) in its own thread, for tests of the web
// requests: each path gets a canned reply, optionally late or larger than it claims. It serves one
// connection at a time and closes each after the reply. Nothing leaves the machine.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::chrono::milliseconds delay{0}; // wait before answering (cut short when the server stops)
        bool declareLength = true;          // send Content-Length, else end the body by closing
        std::string location{};             // sent as the Location header when not empty (redirects)
    };
    explicit LocalHttpServer(std::map<std::string, Reply> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool listening() const { return _listenFd >= 0; }
    int port() const { return _port; }
    std::string url(const std::string& path) const;
    int requestsServed() const { return _served; }

  private:
    void run();
    void serve(int fd);

    std::map<std::string, Reply> _routes;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<int> _served{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    std::thread _thread;
};

} // namespace testing_support

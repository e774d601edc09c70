/*
 * Answers HTTP requests on the loopback address with replies fixed in advance by path, one
 * connection at a time on its own thread. The constructor has the port before it starts the
 * thread, so url() can be used as soon as it returns. run() accepts a connection, lets serve()
 * read the request and answer it, and closes it. The destructor raises _stop and wakes a delayed
 * reply.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

LocalHttpServer::LocalHttpServer(std::map<std::string, Reply> routes) : _routes(std::move(routes)) {
    _listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listenFd < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname() below reads back which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(_listenFd, 8) != 0 ||
        ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(_listenFd);
        // Keeps the destructor from closing the descriptor a second time.
        _listenFd = -1;
        return;
    }
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this] { run(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Set under the lock, so serve() cannot miss the wake-up between testing _stop and going
        // to sleep.
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    // The thread polls the listening socket, so it must end before that is closed.
    if (_thread.joinable()) _thread.join();
    if (_listenFd >= 0) ::close(_listenFd);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalHttpServer::run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stop) return;
        }
        pollfd p{_listenFd, POLLIN, 0};
        // The 20 ms limit brings the loop back to look at _stop even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        serve(fd);
        ::close(fd);
    }
}

void LocalHttpServer::serve(int fd) {
    std::string request;
    char buffer[2048];
    // The header may arrive in pieces; reading goes on until its closing blank line.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const std::size_t start = request.find(' ') + 1;
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, which leaves "/a". A query
    // string stays part of the path.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply{404, "Not Found", "no such page", {}, true};
    if (auto it = _routes.find(path); it != _routes.end()) reply = it->second;
    // A late reply waits, but gives up when the client hangs up (a time-out) or the server stops.
    const auto replyAt = std::chrono::steady_clock::now() + reply.delay;
    while (std::chrono::steady_clock::now() < replyAt) {
        {
            std::unique_lock lock(_mutex);
            if (_wake.wait_for(lock, std::chrono::milliseconds(5), [this] { return _stop; })) return;
        }
        pollfd p{fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    // Left out on request; the client then finds the body's end when the connection closes.
    if (reply.declareLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
    out += "Content-Type: application/json\r\nConnection: close\r\n\r\n" + reply.body;
    for (std::size_t sent = 0; sent < out.size();) {
        // The client may hang up early (a body over its limit): no SIGPIPE for that.
        const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        // send() may take only part of the data, so the next round goes on from there.
        sent += static_cast<std::size_t>(n);
    }
    // Also counts a reply cut short while sending, but not one given up during its delay.
    ++_served;
}

} // namespace testing_support

#pragma once
// One HTTP(S) GET, as the main thread sees it. Made by WebRequests::get() (engine/packages/web/
// WebRequests.h); the transfer runs on a worker thread and its result reaches this object on the
// main thread, at the web service's step of the frame. Until then isDone() is false, whatever the
// worker has done.
//
// A timed routine waits for it with co_await:
//
//     auto request = engine::web::get(url);
//     co_await *request;                 // resumes in the frame in which the result arrived
//     if (request->failed()) { engine::Log::info(request->error()); co_return; }
//     use(request->text());
//
// Only main-thread code reads or awaits it.
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::web {

enum class RequestResult {
    IN_PROGRESS,
    SUCCESS,          // a response with a status below 400
    CONNECTION_ERROR, // no usable response: refused address, name lookup, time-out, size limit, TLS
    PROTOCOL_ERROR,   // the server answered with an HTTP error status (400 and up)
};

// What the worker found; handed to the main thread as a whole.
struct Response {
    RequestResult result = RequestResult::IN_PROGRESS;
    long statusCode = 0; // 0 when no response came
    std::string error;   // empty on success
    std::string body;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    explicit WebRequest(std::string url) : _url(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return _url; }
    bool isDone() const { return _response.result != RequestResult::IN_PROGRESS; }
    RequestResult result() const { return _response.result; }
    bool failed() const {
        return _response.result == RequestResult::CONNECTION_ERROR ||
               _response.result == RequestResult::PROTOCOL_ERROR;
    }
    // The network error or the HTTP status line ("HTTP/1.1 404 Not Found"); empty on success.
    const std::string& error() const { return _response.error; }
    // The response body (also the body of an HTTP error page).
    const std::string& text() const { return _response.body; }
    long responseCode() const { return _response.statusCode; }

    // Main thread: the result has arrived. Resumes the routines waiting for it (at the routines'
    // step of this frame).
    void complete(Response response);

    class Awaiter {
      public:
        explicit Awaiter(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        bool await_ready() const noexcept { return _request->isDone(); }
        void await_suspend(Routine::Handle h) noexcept;
        void await_resume() const noexcept {}

      private:
        std::shared_ptr<WebRequest> _request;
        Routine::Handle _handle;
    };
    Awaiter operator co_await() { return Awaiter(shared_from_this()); }

  private:
    std::string _url;
    Response _response;
    // Routines suspended on this request. A routine stopped while it waits (its object deactivated
    // or destroyed) takes itself off this list as its frame is destroyed.
    std::vector<Routine::Handle> _waiters;
};

} // namespace engine::web

/*
 * Starts GETs and brings their results to the main thread. get() either refuses an address or
 * passes the request to a worker created on first use; both paths end in work on the runtime's
 * queue that calls complete().
 */
#include "engine/packages/web/WebRequests.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace engine::web {

WebRequests::WebRequests() : _runtime(&Runtime::current()) {}

WebRequests::~WebRequests() {
    shutdown();
}

std::shared_ptr<WebRequest> WebRequests::get(const std::string& url, RequestOptions options) {
    auto request = std::make_shared<WebRequest>(url);
    if (std::string refusal = Application::urlRefusal(url); !refusal.empty()) {
        Response r;
        r.result = RequestResult::CONNECTION_ERROR;
        r.error = "Cannot request '" + url + "': " + refusal;
        // Posted, not completed here, so the caller gets back an unfinished request, just as it
        // does for a real transfer.
        _runtime->postToMainThread(
            [request, r = std::move(r)]() mutable { request->complete(std::move(r)); });
        return request;
    }
    if (!_worker) {
        // The worker hands each result to the runtime's main-thread queue; it stops (at the
        // service's shutdown) before the runtime goes.
        _worker =
            std::make_unique<HttpWorker>([runtime = _runtime](std::shared_ptr<WebRequest> req, Response r) {
                runtime->postToMainThread(
                    [req = std::move(req), r = std::move(r)]() mutable { req->complete(std::move(r)); });
            });
    }
    _worker->submit(request, options);
    return request;
}

void WebRequests::shutdown() {
    // Destroying the worker joins its thread, so it posts no result after this; a repeated call
    // does nothing.
    _worker.reset();
}

WebRequests& requests() {
    return Runtime::current().service<WebRequests>();
}

std::shared_ptr<WebRequest> get(const std::string& url, RequestOptions options) {
    return requests().get(url, options);
}

} // namespace engine::web

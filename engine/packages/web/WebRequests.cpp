#include "engine/packages/web/WebRequests.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace engine::web {

WebRequests::WebRequests() : _results(std::make_shared<MainThreadQueue>()) {}

WebRequests::~WebRequests() {
    shutdown();
}

std::shared_ptr<WebRequest> WebRequests::get(const std::string& url, RequestOptions options) {
    auto request = std::make_shared<WebRequest>(url);
    if (std::string refusal = Application::urlRefusal(url); !refusal.empty()) {
        Response r;
        r.result = RequestResult::CONNECTION_ERROR;
        r.error = "Cannot request '" + url + "': " + refusal;
        _results->post([request, r = std::move(r)]() mutable { request->complete(std::move(r)); });
        return request;
    }
    if (!_worker) {
        // The worker posts into the queue it shares with this service; the queue outlives the
        // worker, which stops before the service goes.
        _worker = std::make_unique<HttpWorker>([queue = _results](std::shared_ptr<WebRequest> req,
                                                                  Response r) {
            queue->post([req = std::move(req), r = std::move(r)]() mutable { req->complete(std::move(r)); });
        });
    }
    _worker->submit(request, options);
    return request;
}

void WebRequests::pollInput() {
    _results->drain();
}

void WebRequests::shutdown() {
    _worker.reset();
}

WebRequests& requests() {
    return Runtime::current().service<WebRequests>();
}

std::shared_ptr<WebRequest> get(const std::string& url, RequestOptions options) {
    return requests().get(url, options);
}

} // namespace engine::web

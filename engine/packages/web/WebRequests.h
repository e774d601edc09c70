#pragma once
// The web request service: HTTP(S) GETs run by libcurl on a worker thread (engine/packages/web/
// HttpWorker.h has the rules every transfer follows); their results reach the main thread through
// the runtime's main-thread queue at step 1 of the frame, where the waiting routines are released
// to resume at step 6.
//
//     auto request = engine::web::get("https://example.org/version.json");
//     co_await *request;
//
// The worker starts with the first request, so a run that never asks for anything has no thread.
// At shutdown transfers under way are abandoned: their routines are gone with their objects.
#include "engine/core/Service.h"
#include "engine/packages/web/HttpWorker.h"
#include "engine/packages/web/WebRequest.h"

#include <memory>
#include <string>

namespace engine {
class Runtime;
}

namespace engine::web {

class WebRequests : public Service {
  public:
    static constexpr ServiceOrder order{{Phase::SHUTDOWN}, 800};

    WebRequests();
    ~WebRequests() override;

    // Starts a GET of `url`. An address that is not http(s) with a host fails at once (the result
    // still arrives at the next frame, like any other).
    std::shared_ptr<WebRequest> get(const std::string& url, RequestOptions options = {});

    void shutdown() override;

  private:
    Runtime* _runtime; // the runtime this service belongs to, whose queue takes the results
    std::unique_ptr<HttpWorker> _worker;
};

// The runtime's web request service.
WebRequests& requests();
// Shorthand for requests().get(url, options).
std::shared_ptr<WebRequest> get(const std::string& url, RequestOptions options = {});

} // namespace engine::web

#include "engine/packages/web/WebRequest.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine::web {

void WebRequest::complete(Response response) {
    if (isDone()) return;
    _response = std::move(response);
    if (_response.result == RequestResult::IN_PROGRESS) _response.result = RequestResult::CONNECTION_ERROR;
    std::vector<Routine::Handle> waiters;
    waiters.swap(_waiters);
    // A wait with nothing left to wait for: the scheduler resumes it at its next pass (step 6).
    for (Routine::Handle h : waiters)
        h.promise().wait = WaitKind::NONE;
}

void WebRequest::Awaiter::await_suspend(Routine::Handle h) noexcept {
    // Parked as a wait of game seconds that never comes due; complete() releases it.
    auto& p = h.promise();
    p.wait = WaitKind::SECONDS;
    p.resumeAt = std::numeric_limits<double>::infinity();
    p.suspendFrame = Time::frameCount();
    _handle = h;
    _request->_waiters.push_back(h);
}

WebRequest::Awaiter::~Awaiter() {
    if (_handle) std::erase(_request->_waiters, _handle);
}

} // namespace engine::web

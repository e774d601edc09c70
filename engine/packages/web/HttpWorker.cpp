/*
 * Runs HTTP GETs on one thread through a libcurl multi handle. submit() queues a job under the
 * mutex and wakes the loop in run(), which gives the job a Transfer with its own easy handle and
 * drives the open transfers together. libcurl calls onBody and onHeader as data comes in, finish()
 * turns what they gathered into a Response, and _deliver receives it on the worker thread. The
 * mutex guards _jobs and _stop; Transfers are touched by the worker thread alone.
 */
#include "engine/packages/web/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine::web {
namespace {

// curl_global_init has to run before the other libcurl calls, and call_once keeps a second worker
// from repeating it.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer under way on the worker thread.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    RequestOptions options;
    CURL* easy = nullptr;
    std::string body;
    std::string statusLine;
    // Set by onBody: libcurl reports a refused chunk as a plain write error, so finish() needs
    // this to name the limit.
    bool overLimit = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // A body of exactly maxBytes passes: with a limit of 1000 and 900 bytes held, a chunk of 100
    // is kept and one of 101 ends the transfer.
    if (t.body.size() + n > t.options.maxBytes) {
        t.overLimit = true;
        return 0; // stops the transfer
    }
    t.body.append(data, n);
    return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) { // each response of a redirect chain starts a new status line
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        t.statusLine.assign(line);
    }
    return n;
}

bool startsWithHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

std::string limitMessage(std::size_t maxBytes) {
    return "The response is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

Response finish(Transfer& t, CURLcode code) {
    Response r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.statusCode = status;
    if (code == CURLE_OK) {
        r.body = std::move(t.body);
        // A 404 also arrives with CURLE_OK, because the transfer itself worked; its body is kept
        // beside the error.
        if (status >= 400) {
            r.result = RequestResult::PROTOCOL_ERROR;
            r.error = t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine;
        } else {
            r.result = RequestResult::SUCCESS;
        }
        return r;
    }
    r.result = RequestResult::CONNECTION_ERROR;
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = limitMessage(t.options.maxBytes);
    } else {
        r.error = curl_easy_strerror(code);
        if (t.errorBuffer[0] != '\0') r.error += std::string(": ") + t.errorBuffer;
    }
    return r;
}

CURL* makeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, t.request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A transfer begun over https stays on https: a redirect to plain http would drop the
    // certificate check the address asked for.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     startsWithHttps(t.request->url()) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.options.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Laneweaver");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    return easy;
}

} // namespace

HttpWorker::HttpWorker(Deliver deliver) : _deliver(std::move(deliver)) {
    initialiseCurlOnce();
    _multi = curl_multi_init();
    _thread = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
    // run() uses the multi handle until it returns, so the thread must end before the handle is
    // freed.
    _thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void HttpWorker::submit(std::shared_ptr<WebRequest> request, RequestOptions options) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(Job{std::move(request), options});
    }
    curl_multi_wakeup(static_cast<CURLM*>(_multi));
}

void HttpWorker::run() {
    auto* multi = static_cast<CURLM*>(_multi);
    // Held by pointer so that a Transfer keeps its address when the vector grows; libcurl holds
    // pointers to it and to its error buffer.
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<Job> jobs;
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stop) break;
            // jobs is empty here, so the swap takes the whole queue and leaves an empty one; the
            // lock is not held during transfers or delivery.
            jobs.swap(_jobs);
        }
        for (Job& job : jobs) {
            auto t = std::make_unique<Transfer>();
            t->request = std::move(job.request);
            t->options = job.options;
            t->easy = makeEasy(*t);
            if (!t->easy) {
                Response r;
                r.result = RequestResult::CONNECTION_ERROR;
                r.error = "The transfer could not be set up";
                _deliver(std::move(t->request), std::move(r));
                continue;
            }
            curl_multi_add_handle(multi, t->easy);
            transfers.push_back(std::move(t));
        }
        jobs.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out now because msg is no longer valid once the handle is removed. finish()
            // must also precede the cleanup, as it asks the handle for the status code.
            const CURLcode code = msg->data.result;
            Response r = finish(*t, code);
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
            t->easy = nullptr;
            _deliver(std::move(t->request), std::move(r));
            std::erase_if(transfers, [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        }
        // Sleeps until a socket is ready, a wake-up comes or a second passes. A wake-up sent
        // before the poll begins makes it return at once, so a job queued meanwhile is not left
        // waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : transfers) {
        curl_multi_remove_handle(multi, t->easy);
        curl_easy_cleanup(t->easy);
    }
}

} // namespace engine::web

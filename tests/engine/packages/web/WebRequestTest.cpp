/*
 * These tests send web requests to small servers on the local machine and check what comes back,
 * then check the parser for the version document the requests fetch. A transfer runs on a worker
 * thread in real time, while its outcome is handed to the main thread only when a frame is
 * stepped. The tests therefore alternate short real sleeps with frames until a request is done.
 * They cover delivery to a waiting routine, failures and their texts, certificate checks, stopped
 * routines and shutdown in the middle of a transfer.
 */
#include "support/LocalHttpServer.h"
#include "support/LocalTlsServer.h"
#include "support/TestRuntime.h"

#include "engine/core/Time.h"
#include "engine/packages/web/VersionDocument.h"
#include "engine/packages/web/WebRequests.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using engine::web::RequestOptions;
using engine::web::RequestResult;
using testing::HasSubstr;
using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

// Fetches an address from a timed routine, as the game's version check does.
class Fetcher : public engine::Component {
    LW_COMPONENT(Fetcher)
  public:
    std::shared_ptr<engine::web::WebRequest> request;
    std::int64_t resumedInFrame = -1;

    // The address is taken by value because a coroutine keeps its parameters across suspension,
    // while a reference to the caller's temporary string would dangle.
    engine::Routine fetch(std::string url, RequestOptions options) {
        // The request is stored before the first wait, so a test can look at it as soon as
        // startRoutine() returns.
        request = engine::web::get(url, options);
        co_await *request;
        resumedInFrame = engine::Time::frameCount();
    }
};

const std::string kVersionDocument =
    R"({"MPlatform":[{"platformname":"Android","version":1.2},{"platformname":"Desktop","version":1.0}]})";

class WebRequests : public testing_support::RuntimeTest {
  protected:
    // The slow answer is held back for 5000 ms, and the two big ones have 5000 bytes so that a
    // limit of 1000 cuts them off.
    LocalHttpServer server{{
        {"/version.json", {200, "OK", kVersionDocument}},
        {"/slow", {200, "OK", kVersionDocument, 5000ms}},
        {"/big", {200, "OK", std::string(5000, 'x')}},
        {"/big-unsized", {200, "OK", std::string(5000, 'x'), {}, false}},
        {"/broken.json", {200, "OK", R"({"MPlatform": [ {"version": 1.0}, ]})"}},
    }};
    Fetcher* fetcher = engine::GameObject::create("fetcher")->addComponent<Fetcher>();

    // The check is made here because a fatal failure in SetUp() keeps the test body from running,
    // and without a server each request would fail for the wrong reason.
    void SetUp() override { ASSERT_TRUE(server.listening()); }

    // Steps frames (with a little real time for the worker) until `done` or five seconds pass.
    template <class F> bool stepUntil(F done) {
        // The limit is in real time, since stepped frames advance game time far faster than a
        // transfer proceeds. When it passes, the caller gets false and fails its assertion instead
        // of hanging.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            step();
        }
        return true;
    }
};

TEST_F(WebRequests, AResponseReachesTheWaitingRoutineOnTheMainThreadAtTheFramesFixedStep) {
    fetcher->startRoutine(fetcher->fetch(server.url("/version.json"), {}));
    ASSERT_TRUE(fetcher->request);
    // This loop deliberately steps no frame, as a step could already deliver the answer and spoil
    // the check that it has not arrived.
    while (server.requestsServed() == 0)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(50ms); // the worker has the answer by now, the main thread not yet
    EXPECT_FALSE(fetcher->request->isDone());
    EXPECT_EQ(fetcher->resumedInFrame, -1);

    ASSERT_TRUE(stepUntil([&] { return fetcher->request->isDone(); }));
    // stepUntil() returns right after the step that completed the request, so the frame count is
    // still that of the delivery.
    EXPECT_EQ(fetcher->resumedInFrame, engine::Time::frameCount()) << "resumed in the frame it arrived";
    EXPECT_EQ(fetcher->request->result(), RequestResult::SUCCESS);
    EXPECT_FALSE(fetcher->request->failed());
    EXPECT_EQ(fetcher->request->responseCode(), 200);
    EXPECT_EQ(fetcher->request->text(), kVersionDocument);
    EXPECT_EQ(fetcher->request->error(), "");

    auto doc = engine::web::readVersionDocument(fetcher->request->text());
    ASSERT_TRUE(doc) << doc.error();
    ASSERT_EQ(doc->MPlatform.size(), 2u);
    EXPECT_EQ(doc->MPlatform[0].platformname, "Android");
    // An exact comparison works here because the parsed number and the literal both round to the
    // same double.
    EXPECT_EQ(doc->MPlatform[0].version, 1.2);
    EXPECT_EQ(doc->MPlatform[1].version, 1.0);
}

TEST_F(WebRequests, FailuresCarryTheirErrorText) {
    struct Case {
        std::string url;
        RequestOptions options;
        RequestResult result;
        long status;
        std::string error;
    };
    const std::string closedPort = [] {
        LocalHttpServer gone({});
        return gone.url("/");
    }(); // the port is free again once that server has stopped
    // The options are a timeout and a size limit in bytes: 300 ms runs out long before the slow
    // answer, and 1000 bytes is less than the 5000 sent. The status is 0 when no response arrived,
    // but stays 200 when the headers came and only the body was too large.
    const Case cases[] = {
        {server.url("/missing"), {}, RequestResult::PROTOCOL_ERROR, 404, "HTTP/1.1 404 Not Found"},
        {server.url("/slow"), {300ms, 1 << 20}, RequestResult::CONNECTION_ERROR, 0, "Timeout was reached"},
        {server.url("/big"),
         {5000ms, 1000},
         RequestResult::CONNECTION_ERROR,
         200,
         "The response is larger than the limit of 1000 bytes"},
        {server.url("/big-unsized"),
         {5000ms, 1000},
         RequestResult::CONNECTION_ERROR,
         200,
         "The response is larger than the limit of 1000 bytes"},
        {closedPort, {}, RequestResult::CONNECTION_ERROR, 0, "Couldn't connect to server"},
        {"file:///etc/passwd",
         {},
         RequestResult::CONNECTION_ERROR,
         0,
         "Cannot request 'file:///etc/passwd': only http:// and https:// addresses are opened"},
    };
    for (const Case& c : cases) {
        auto request = engine::web::get(c.url, c.options);
        ASSERT_TRUE(stepUntil([&] { return request->isDone(); })) << c.url;
        EXPECT_EQ(request->result(), c.result) << c.url;
        EXPECT_TRUE(request->failed()) << c.url;
        EXPECT_EQ(request->responseCode(), c.status) << c.url;
        // Only a part of the text is compared, so further detail around the expected words does
        // not fail the test.
        EXPECT_THAT(request->error(), HasSubstr(c.error)) << c.url;
    }
}

// Certificates are checked, also where a redirect leads: a server whose certificate no authority
// of the machine signed is refused before anything is read, though it would answer.
TEST_F(WebRequests, AnHttpsServerWhoseCertificateNobodyVouchesForIsRefused) {
    testing_support::LocalTlsServer tls;
    if (!tls.listening()) GTEST_SKIP() << "No https server for the test: " << tls.error();
    // The second route starts at a plain http server that answers 302 with the https address, so
    // the certificate is met only after following the redirect.
    LocalHttpServer redirecting{{{"/moved", {302, "Found", "", {}, true, tls.url("/version.json")}}}};
    ASSERT_TRUE(redirecting.listening());
    for (const std::string& url : {tls.url("/version.json"), redirecting.url("/moved")}) {
        auto request = engine::web::get(url);
        ASSERT_TRUE(stepUntil([&] { return request->isDone(); })) << url;
        EXPECT_EQ(request->result(), RequestResult::CONNECTION_ERROR) << url;
        EXPECT_TRUE(request->failed()) << url;
        EXPECT_THAT(request->error(), HasSubstr("SSL certificate problem: self-signed certificate")) << url;
        // The empty text shows that nothing of the body was handed over along with the failure.
        EXPECT_EQ(request->text(), "") << url;
    }
}

TEST_F(WebRequests, AMalformedDocumentIsAClearErrorNotACrash) {
    auto request = engine::web::get(server.url("/broken.json"));
    ASSERT_TRUE(stepUntil([&] { return request->isDone(); }));
    // The transfer counts as a success whatever the body holds; the fault shows only when the
    // document is read.
    ASSERT_EQ(request->result(), RequestResult::SUCCESS);
    auto doc = engine::web::readVersionDocument(request->text());
    ASSERT_FALSE(doc);
    // Column 35 is the closing bracket that follows the trailing comma, where another array
    // element was expected.
    EXPECT_THAT(doc.error(), HasSubstr("version document: syntax error at line 1, column 35"));
}

TEST_F(WebRequests, ARoutineStoppedWhileWaitingIsNeverResumed) {
    fetcher->startRoutine(fetcher->fetch(server.url("/version.json"), {}));
    // This copy lets the test follow the request by itself, independently of the routine that was
    // waiting for it.
    auto request = fetcher->request;
    fetcher->gameObject()->setActive(false); // stops its routines
    ASSERT_TRUE(stepUntil([&] { return request->isDone(); }));
    // Two further frames give a late resumption the chance to show itself before the check.
    step(2);
    EXPECT_EQ(fetcher->resumedInFrame, -1);
    EXPECT_EQ(request->result(), RequestResult::SUCCESS);
}

TEST_F(WebRequests, TransfersUnderWayAreAbandonedAtShutdown) {
    // Declared outside the block so that the request can still be examined after its runtime has
    // been destroyed.
    std::shared_ptr<engine::web::WebRequest> request;
    {
        engine::Runtime other{engine::Runtime::Options{frameTime}};
        request = engine::web::get(server.url("/slow"));
        other.step();
    } // its service stops the worker without waiting for the slow answer
    EXPECT_FALSE(request->isDone());
}

TEST(VersionDocument, ReadsTheRecordsAndNamesThePlaceOfEveryFault) {
    struct Case {
        std::string text;
        std::size_t entries; // when valid
        std::string error;   // empty: valid
    };
    // The valid cases show what is tolerated: a whole number as version, an unknown extra key, a
    // record without a platformname and an empty list. The faulty ones expect the path to the bad
    // value, so a missing version in the second record is reported at MPlatform[1].
    const Case cases[] = {
        {kVersionDocument, 2, ""},
        {R"({"MPlatform":[{"platformname":"Android","version":3}], "other": true})", 1, ""},
        {R"({"MPlatform":[{"version":1.5}]})", 1, ""},
        {R"({"MPlatform":[]})", 0, ""},
        {R"([1, 2])", 0, "version document: expected an object, found an array ([1,2])"},
        {R"({"platforms":[]})", 0, "version document: MPlatform: missing"},
        {R"({"MPlatform":{}})", 0, "version document: MPlatform: expected an array, found an object ({})"},
        {R"({"MPlatform":[{"version":"1.0"}]})", 0,
         R"(version document: MPlatform[0].version: expected a number, found a string ("1.0"))"},
        {R"({"MPlatform":[{"version":1},{"platformname":"x"}]})", 0,
         "version document: MPlatform[1].version: missing"},
        {R"({"MPlatform":[{"platformname":7,"version":1}]})", 0,
         "version document: MPlatform[0].platformname: expected a string, found a number (7)"},
        {"", 0, "version document: syntax error at line 1, column 1"},
    };
    for (const Case& c : cases) {
        auto doc = engine::web::readVersionDocument(c.text);
        // An empty expected error marks a valid case; entries is compared only then.
        if (c.error.empty()) {
            ASSERT_TRUE(doc) << c.text << ": " << doc.error();
            EXPECT_EQ(doc->MPlatform.size(), c.entries) << c.text;
        } else {
            ASSERT_FALSE(doc) << c.text;
            EXPECT_THAT(doc.error(), HasSubstr(c.error)) << c.text;
        }
    }
}

} // namespace

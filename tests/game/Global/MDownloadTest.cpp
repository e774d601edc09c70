/*
 * Runs the version check against a local HTTP server and judges it by what it logs. A test makes
 * the component with its address and platform entry, then steps frames until an expected line
 * appears, while the request is answered in the background. From there it looks at the decoded
 * document and counts the show or don't-show decisions: one for a usable document, none after a
 * failure or when the platform has no entry. The last test covers the parsing of version strings
 * alone, without a request.
 */
#include "support/LocalHttpServer.h"
#include "support/TestRuntime.h"

#include "game/Global/MDownload.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using engine::GameObject;
using engine::LogLevel;
using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

namespace {

// The version this build reads as a number ("0.1.0" is 0.1), and another.
const std::string kOurs = "0.1";
const std::string kOther = "0.2";

// Android is entry 0 and Desktop entry 1. The versions are put in without quotes, so they are JSON
// numbers: document("0.2", "0.1") gives Android 0.2 and Desktop 0.1.
std::string document(const std::string& android, const std::string& desktop) {
    return R"({"MPlatform":[{"platformname":"Android","version":)" + android +
           R"(},{"platformname":"Desktop","version":)" + desktop + "}]}";
}

class VersionCheck : public testing_support::RuntimeTest {
  protected:
    // In /same.json the Desktop entry matches this build and Android's does not; /other.json is
    // the reverse. /huge.json is a valid document behind 64 KiB of spaces, which JSON allows, so
    // its size is the one reason to refuse it. /slow.json answers after three seconds.
    LocalHttpServer server{{
        {"/same.json", {200, "OK", document(kOther, kOurs)}},
        {"/other.json", {200, "OK", document(kOurs, kOther)}},
        {"/android-only.json", {200, "OK", R"({"MPlatform":[{"platformname":"Android","version":0.1}]})"}},
        {"/missing.json", {404, "Not Found", "no such page"}},
        {"/malformed.json", {200, "OK", R"({"MPlatform": [ {"version": "one"} ]})"}},
        {"/not-json", {200, "OK", "<html>\x1b[31m hello</html>"}},
        {"/huge.json", {200, "OK", std::string(64 * 1024, ' ') + document(kOurs, kOurs)}},
        {"/slow.json", {200, "OK", document(kOurs, kOurs), 3000ms}},
    }};

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        // The expected decisions hold only while the application's version reads as 0.1, the value
        // of kOurs, so another version stops the test here with a clear reason.
        ASSERT_EQ(engine::Application::version(), "0.1.0") << "the tables below assume this version";
    }

    // The fields are set after the component is added and before the first step; the time-out test
    // relies on that same gap to change the request options. The default entry is the one that
    // reads Desktop in these documents.
    MDownload* check(const std::string& url, std::size_t entry = MDownload::OTHER_ENTRY) {
        auto* d = GameObject::create("MDownload")->addComponent<MDownload>();
        d->url = url;
        d->platformEntry = entry;
        return d;
    }
    // Steps frames (with a little real time for the worker) until the check has said its last.
    bool stepUntilLogged(const std::string& fragment, LogLevel level = LogLevel::INFO) {
        // The limit is eight seconds of real time, not a number of frames, because the server and
        // the worker run on the real clock. A line that is already in the log ends the wait at
        // once, so a test that waits for the same text twice must clear the log in between.
        const auto end = std::chrono::steady_clock::now() + 8s;
        while (log.countContaining(level, fragment) == 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            step();
        }
        return true;
    }
    // Neither line contains the other, since "Don't Show Ad" lacks the final s, so no decision is
    // counted twice.
    std::size_t decisions() const {
        return log.count(LogLevel::INFO, "Don't Show Ad") + log.count(LogLevel::INFO, "Show Ads");
    }
};

// Equal versions mean no ad and different ones mean an ad. With /other.json the Desktop entry
// holds 0.2 against the build's 0.1, so ads are shown; Android's 0.1 in the same document gives
// the opposite.
TEST_F(VersionCheck, DecidesByThisPlatformsEntry) {
    const struct {
        const char* path;
        std::size_t entry;
        const char* decision;
        std::string desktopVersion; // as the document holds it
    } cases[] = {
        {"/same.json", MDownload::OTHER_ENTRY, "Don't Show Ad", kOurs},
        {"/other.json", MDownload::OTHER_ENTRY, "Show Ads", kOther},
        {"/other.json", MDownload::ANDROID_ENTRY, "Don't Show Ad", kOther},
        {"/same.json", MDownload::ANDROID_ENTRY, "Show Ads", kOurs},
    };
    for (const auto& c : cases) {
        log.clear();
        MDownload* d = check(server.url(c.path), c.entry);
        ASSERT_TRUE(stepUntilLogged("Application Version is   =")) << c.path;
        // One more frame, so that a second decision logged late would be counted too.
        step();
        EXPECT_TRUE(log.has(LogLevel::INFO, "Application Version is   =0.1")) << c.path;
        EXPECT_TRUE(log.has(LogLevel::INFO, "Version document: 2 platforms")) << c.path;
        // Index 1 is Desktop's entry even in the cases that decide by Android's, which is why the
        // table holds the Desktop version separately.
        EXPECT_TRUE(log.has(LogLevel::INFO, "Version document: MPlatform[1].version = " + c.desktopVersion))
            << c.path;
        EXPECT_TRUE(log.countContaining(LogLevel::INFO, "Version document: {\"MPlatform\"")) << c.path;
        EXPECT_EQ(log.count(LogLevel::INFO, c.decision), 1u) << c.path;
        EXPECT_EQ(decisions(), 1u) << c.path;
        EXPECT_EQ(d->rootObject.MPlatform.size(), 2u);
    }
}

TEST_F(VersionCheck, AFailureIsLoggedAndDecidesNothing) {
    const struct {
        const char* path;
        std::string error;
    } cases[] = {
        {"/missing.json", "Version check: HTTP/1.1 404 Not Found"},
        {"/malformed.json", "Version check: version document: MPlatform[0].version: expected a number"},
        {"/not-json", "Version check: version document:"},
        {"/huge.json", "Version check: The response is larger than the limit of 16384 bytes"},
    };
    for (const auto& c : cases) {
        log.clear();
        MDownload* d = check(server.url(c.path));
        ASSERT_TRUE(stepUntilLogged(c.error, LogLevel::WARNING)) << c.path;
        // Three further frames give a wrong, late decision the chance to show up before the count
        // is taken.
        step(3);
        EXPECT_EQ(decisions(), 0u) << c.path;
        EXPECT_FALSE(log.countContaining(LogLevel::INFO, "Application Version is")) << c.path;
        // A document that fails part of the way through decoding must not leave a half-filled list
        // behind.
        EXPECT_TRUE(d->rootObject.MPlatform.empty()) << c.path;
    }
    // What the server sent is logged with its control characters shown, not sent to the terminal.
    EXPECT_EQ(log.countContaining(LogLevel::INFO, "\x1b"), 0u);
}

// The document has a single entry, so the default index 1 lies past its end and nothing is
// decided. Read by Android's index 0, the same document holds 0.1, equal to the build's version,
// and gives a decision.
TEST_F(VersionCheck, NoEntryForThisPlatformDecidesNothing) {
    check(server.url("/android-only.json"));
    ASSERT_TRUE(stepUntilLogged("for this platform; no decision"));
    EXPECT_EQ(decisions(), 0u);
    log.clear();
    check(server.url("/android-only.json"), MDownload::ANDROID_ENTRY);
    ASSERT_TRUE(stepUntilLogged("Don't Show Ad"));
}

TEST_F(VersionCheck, NoServerOrASlowOneHoldsNothingUp) {
    // A port nobody listens on: the refusal comes back as a logged failure.
    check("http://127.0.0.1:1/version.json");
    ASSERT_TRUE(stepUntilLogged("Version check: ", LogLevel::WARNING));
    EXPECT_EQ(decisions(), 0u);

    // A server slower than the time-out: the scene goes on meanwhile, and the check gives up.
    log.clear();
    MDownload* d = check(server.url("/slow.json"));
    // This is set before the first step, in time for the request. At 300 ms against the server's
    // 3000 ms, the check gives up long before an answer comes.
    d->requestOptions.timeout = 300ms;
    const std::int64_t frame = engine::Time::frameCount();
    // These steps have no pause between them and must finish inside the 300 ms time-out, or the
    // warning would already be in the log at the check below.
    step(3);
    // The frames went on while it waited.
    EXPECT_EQ(engine::Time::frameCount(), frame + 3);
    EXPECT_EQ(log.countContaining(LogLevel::WARNING, "Version check: "), 0u);
    ASSERT_TRUE(stepUntilLogged("Version check: ", LogLevel::WARNING));
    EXPECT_EQ(decisions(), 0u);
}

// The first two parts make the number, so "1.25.3" is 1.25, but the remaining parts must be whole
// numbers as well: "1.2.x" and "1.2." give no value. Signs, prefixes and suffixes are refused in
// the same way. The comparison has no tolerance, so "0.1.0" must give the very double that the
// literal 0.1 does.
TEST_F(VersionCheck, TheApplicationVersionAsANumber) {
    const struct {
        const char* version;
        std::optional<double> number;
    } cases[] = {
        {"1.0", 1.0},       {"2", 2.0},     {"0.1.0", 0.1}, {"1.25.3", 1.25}, {"3.4.5.6", 3.4},
        {"", {}},           {"one", {}},    {"1.2.x", {}},  {"1..2", {}},     {"v1.2.3", {}},
        {"1.2.3-beta", {}}, {"-1.2.3", {}}, {"1.2.", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MDownload::versionNumber(c.version), c.number) << c.version;
}

} // namespace

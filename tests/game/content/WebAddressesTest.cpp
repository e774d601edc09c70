// The game's web addresses: the shipped file, the defaults and the checks of a file of one's own.
#include "support/TempDir.h"

#include "content/ContainerAssets.h"
#include "content/WebAddresses.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Loads small JSON files into the one process-wide set of web addresses and checks what the loader
// kept, replaced or refused. GoogleTest builds a new fixture for each test, so a test gets its own
// folder, and the destructor puts the shared addresses back to their defaults.
class WebAddressesTest : public ::testing::Test {
  protected:
    // Runs even after a failed ASSERT, so addresses loaded by one test cannot leak into the next.
    ~WebAddressesTest() override { content::webAddresses() = content::WebAddresses{}; }
    // Reuses one file name, so a second call replaces the first text. The temporary stream closes
    // at the end of its statement, so the text is on disk before the path is returned.
    std::filesystem::path write(const std::string& text) const {
        const auto path = dir / "links.json";
        std::ofstream(path, std::ios::trunc) << text;
        return path;
    }
    testing_support::TempDir dir;
};

TEST_F(WebAddressesTest, TheShippedFileHoldsTheDefaults) {
    ASSERT_TRUE(content::loadWebAddresses(content::contentDataDir() / content::WEB_ADDRESSES_ASSET));
    // A fresh object holds the compiled-in defaults, so changing an address in the code or in the
    // shipped file alone fails here.
    const content::WebAddresses defaults;
    const content::WebAddresses& loaded = content::webAddresses();
    EXPECT_EQ(loaded.ratingPage, defaults.ratingPage);
    EXPECT_EQ(loaded.appPage, defaults.appPage);
    EXPECT_EQ(loaded.developerPage, defaults.developerPage);
    EXPECT_EQ(loaded.anotherGamePage, defaults.anotherGamePage);
    EXPECT_EQ(loaded.versionDocument, defaults.versionDocument);
}

TEST_F(WebAddressesTest, AFileSetsWhatItNamesAndTheRestKeepsItsDefault) {
    ASSERT_TRUE(content::loadWebAddresses(write(
        R"({"versionDocument": "http://127.0.0.1:8123/version.json", "ratingPage": "https://store.test/rate"})")));
    EXPECT_EQ(content::webAddresses().versionDocument, "http://127.0.0.1:8123/version.json");
    EXPECT_EQ(content::webAddresses().ratingPage, "https://store.test/rate");
    EXPECT_EQ(content::webAddresses().developerPage, content::WebAddresses{}.developerPage);
}

TEST_F(WebAddressesTest, AFaultyFileIsNamedAndChangesNothing) {
    const struct {
        std::string text;
        // Only a part of the expected message, searched for within the whole error.
        std::string fault;
    } cases[] = {
        {R"({"ratingPage": "file:///etc/passwd"})",
         R"(ratingPage: "file:///etc/passwd" is not a web address the game opens: only http:// and https:// addresses are opened)"},
        {R"({"appPage": "https://store.test/a b"})",
         "appPage: \"https://store.test/a b\" is not a web address"},
        {R"({"versionDocument": "http://versions.test/v.json"})",
         R"(versionDocument: "http://versions.test/v.json": it must be fetched over https (plain http only from this machine))"},
        {R"({"developerPage": 7})", "developerPage: "},
        {R"({"morePages": "https://store.test"})", "morePages"},
        {R"(["https://store.test"])", "expected an object"},
        {R"({"ratingPage": )", "links.json: "},
    };
    for (const auto& c : cases) {
        // Differs from the default, so both a partly applied file and a reset to defaults would
        // show.
        content::webAddresses().ratingPage = "https://kept.test/";
        const engine::Status status = content::loadWebAddresses(write(c.text));
        ASSERT_FALSE(status) << c.text;
        EXPECT_NE(status.error().find((dir / "links.json").string()), std::string::npos) << status.error();
        EXPECT_NE(status.error().find(c.fault), std::string::npos) << status.error();
        EXPECT_EQ(content::webAddresses().ratingPage, "https://kept.test/") << c.text;
    }
    EXPECT_FALSE(content::loadWebAddresses(dir / "absent.json"));
}

TEST_F(WebAddressesTest, TheVersionDocumentTravelsOverHttpsExceptOnThisMachine) {
    // Accepted hosts may carry a port, brackets or capitals.
    for (const char* url : {"https://versions.test/v.json", "http://127.0.0.1:8000/v.json",
                            "http://localhost/v.json", "http://[::1]:9/v.json", "HTTP://LocalHost:80/v.json"})
        EXPECT_EQ(content::versionDocumentRefusal(url), "") << url;
    // Near misses: a host that merely begins with localhost, and a loopback address placed before
    // the @, where it is user information and the real host follows.
    for (const char* url : {"http://versions.test/v.json", "http://127.0.0.2/v.json",
                            "http://localhost.test/", "http://127.0.0.1@versions.test/", "ftp://127.0.0.1/"})
        EXPECT_NE(content::versionDocumentRefusal(url), "") << url;
}

} // namespace

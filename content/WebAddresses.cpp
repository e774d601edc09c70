/*
 * Reads the link settings into one process-wide object that scene code later takes its addresses
 * from. Loading fills a fresh copy with defaults, overwrites the fields the file gives, applies a
 * stricter rule to the version document, and replaces the shared object only if nothing failed. It
 * therefore has to run before a scene hands the addresses to its components.
 */
#include "content/WebAddresses.h"

#include "content/AssetReader.h"

#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

namespace content {

namespace {

using namespace assets;

std::string lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of an address urlRefusal accepted, in lower case.
std::string hostOf(const std::string& url) {
    const std::string rest = url.substr(url.find("://") + 3);
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    // User information goes first, since it may hold a colon itself: "user:pw@localhost:8080"
    // becomes "localhost:8080", and the port is cut below.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A bracketed IPv6 host contains colons, so it ends at the bracket: "[::1]:8080" gives
    // "[::1]", where cutting at the first colon would leave "[".
    if (!authority.empty() && authority.front() == '[')
        return lower(authority.substr(0, authority.find(']') + 1));
    return lower(authority.substr(0, authority.find(':')));
}

void readAddress(ObjectReader& r, const char* key, std::string& out) {
    std::string value = out;
    r.name(key, value, NEED::OPTIONAL);
    // A value equal to the default is accepted without a check.
    if (r.blocked() || value == out) return;
    if (std::string refusal = engine::Application::urlRefusal(value); !refusal.empty())
        return r.fail(key, show(json(value)) + " is not a web address the game opens: " + refusal);
    out = value;
}

} // namespace

WebAddresses& webAddresses() {
    static WebAddresses addresses;
    return addresses;
}

std::string versionDocumentRefusal(const std::string& url) {
    // This check comes first because hostOf relies on "://" being present.
    if (std::string refusal = engine::Application::urlRefusal(url); !refusal.empty()) return refusal;
    if (lower(url.substr(0, 8)) == "https://") return {};
    const std::string host = hostOf(url);
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return {};
    return "it must be fetched over https (plain http only from this machine)";
}

engine::Status loadWebAddresses(const std::filesystem::path& file) {
    AssetFile asset(file.string());
    WebAddresses loaded;
    if (std::optional<json> root = readJson(asset, file)) {
        if (!root->is_object()) {
            asset.fail("", wrongType(*root, "an object"));
        } else {
            ObjectReader r(asset, *root, "");
            readAddress(r, "ratingPage", loaded.ratingPage);
            readAddress(r, "appPage", loaded.appPage);
            readAddress(r, "developerPage", loaded.developerPage);
            readAddress(r, "anotherGamePage", loaded.anotherGamePage);
            readAddress(r, "versionDocument", loaded.versionDocument);
            // This also covers a default the file left alone. A plain http address of another
            // machine passes readAddress and is stopped here.
            if (!r.blocked())
                if (std::string refusal = versionDocumentRefusal(loaded.versionDocument); !refusal.empty())
                    r.fail("versionDocument", show(json(loaded.versionDocument)) + ": " + refusal);
            r.finish();
        }
    }
    if (asset.failed()) return engine::Status::failure(asset.error());
    webAddresses() = loaded;
    return engine::Status::success();
}

} // namespace content

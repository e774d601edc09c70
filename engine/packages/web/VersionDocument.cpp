/*
 * Turns the JSON text into version records, checking the kind of each value before reading it. The
 * first fault ends the reading with a failure that names its place, so a caller gets either the
 * whole document or none of it.
 */
#include "engine/packages/web/VersionDocument.h"

#include "engine/packages/json/Json.h"

namespace engine::web {
namespace {

constexpr const char* kWhat = "version document";

// fault("MPlatform[1].version", "missing") gives "version document: MPlatform[1].version:
// missing".
Result<VersionDocument> fault(const std::string& path, const std::string& what) {
    return Result<VersionDocument>::failure(std::string(kWhat) + ": " + path + ": " + what);
}

} // namespace

Result<VersionDocument> readVersionDocument(std::string_view text) {
    auto parsed = json::parse(text, kWhat);
    if (!parsed) return Result<VersionDocument>::failure(parsed.error());
    const json::Value& root = *parsed;
    // Checked before the member lookup, so a root of the wrong kind gets its own message instead
    // of "missing".
    if (!root.is_object())
        return Result<VersionDocument>::failure(std::string(kWhat) + ": " +
                                                json::expected("an object", root));
    const auto platforms = root.find("MPlatform");
    if (platforms == root.end()) return fault("MPlatform", "missing");
    if (!platforms->is_array()) return fault("MPlatform", json::expected("an array", *platforms));

    VersionDocument doc;
    // An empty array passes and gives a document without entries, so readers must check the size
    // before indexing.
    for (std::size_t i = 0; i < platforms->size(); ++i) {
        const json::Value& entry = (*platforms)[i];
        const std::string path = "MPlatform[" + std::to_string(i) + "]";
        if (!entry.is_object()) return fault(path, json::expected("an object", entry));
        VersionPlatform p;
        // An absent name leaves the string empty, but a name of another kind is still an error.
        if (const auto name = entry.find("platformname"); name != entry.end()) {
            if (!name->is_string()) return fault(path + ".platformname", json::expected("a string", *name));
            p.platformname = name->get<std::string>();
        }
        const auto version = entry.find("version");
        if (version == entry.end()) return fault(path + ".version", "missing");
        if (!version->is_number()) return fault(path + ".version", json::expected("a number", *version));
        p.version = version->get<double>();
        doc.MPlatform.push_back(std::move(p));
    }
    return Result<VersionDocument>::success(std::move(doc));
}

} // namespace engine::web

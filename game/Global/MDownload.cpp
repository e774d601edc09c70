/*
 * Fetches the version document in a routine, compares this platform's number with the
 * application's own and logs the outcome. Each step that fails logs its reason and ends the
 * routine, so the comparison is reached only with a parsed document, a readable version and an
 * entry in range.
 */
#include "game/Global/MDownload.h"

#include "engine/core/Log.h"
#include "engine/packages/web/WebRequests.h"
#include "engine/platform/Application.h"

#include <charconv>
#include <string>

namespace {

std::string number(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::optional<double> readWhole(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: in "0.1.0" the parse stops at the second dot, so the result
    // is empty.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<double> MDownload::versionNumber(std::string_view version) {
    if (version.empty()) return std::nullopt;
    if (auto whole = readWhole(version)) return whole;
    // "major.minor.patch": the number is major.minor.
    const auto first = version.find('.');
    // With no first dot, second takes npos too, and the one test below covers both cases.
    const auto second = first == std::string_view::npos ? first : version.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string_view major = version.substr(0, first);
    const std::string_view minor = version.substr(first + 1, second - first - 1);
    // A trailing dot, as in "1.2.", leaves rest empty, which digits refuses in the loop.
    const std::string_view rest = version.substr(second + 1);
    if (!digits(major) || !digits(minor)) return std::nullopt;
    for (std::size_t start = 0;;) {
        const auto dot = rest.find('.', start);
        // On the last part dot is npos and the length runs past the end; substr cuts it to what is
        // left.
        if (!digits(rest.substr(start, dot - start))) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // For "0.1.0" second is 3, so "0.1" is read.
    return readWhole(version.substr(0, second));
}

void MDownload::start() {
    startRoutine("check", check());
}

engine::Routine MDownload::check() {
    auto request = engine::web::get(url, requestOptions);
    // Suspends the routine until the request is done; its error and text are read only after that.
    co_await *request;
    if (request->failed()) {
        engine::Log::warning("Version check: " + engine::printable(request->error()));
        co_return;
    }
    engine::Log::info("Version document: " + engine::printable(request->text()));
    auto document = engine::web::readVersionDocument(request->text());
    if (!document) {
        engine::Log::warning("Version check: " + engine::printable(document.error()));
        co_return;
    }
    rootObject = std::move(*document);
    engine::Log::info("Version document: " + std::to_string(rootObject.MPlatform.size()) + " platforms");
    for (std::size_t i = 0; i < rootObject.MPlatform.size(); ++i)
        engine::Log::info("Version document: MPlatform[" + std::to_string(i) +
                          "].version = " + number(rootObject.MPlatform[i].version));

    const std::string versionText = engine::Application::version();
    const std::optional<double> version = versionNumber(versionText);
    if (!version) {
        engine::Log::warning("Version check: the application's version '" + versionText +
                             "' is not a number; no decision");
        co_return;
    }
    engine::Log::info("Application Version is   =" + number(*version));
    if (platformEntry >= rootObject.MPlatform.size()) {
        engine::Log::info("Version check: the document has no entry " + std::to_string(platformEntry) +
                          " for this platform; no decision");
        co_return;
    }
    // Only equality counts: with application 0.2, entries of 0.1 and 0.3 both give "Show Ads".
    engine::Log::info(rootObject.MPlatform[platformEntry].version == *version ? "Don't Show Ad" : "Show Ads");
}

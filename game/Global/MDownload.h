#pragma once
// The start-up version check: before its first frame it fetches the version document at `url`
// (https in the game: certificates checked; a short time-out and a size cap, so a slow or hostile
// server neither holds anything up nor floods the game), reads it with the JSON reader into
// `rootObject` and logs whether this version of the game should show ads: "Don't Show Ad" when the
// document's entry for this platform (entry 0 on Android, 1 on every other platform) names the
// application's version, "Show Ads" otherwise. The decision is only logged; nothing reads it.
//
// A failed request (no server, an HTTP error, a time-out, a document over the cap) logs its error
// and decides nothing; so does a document that is not a version document, one without this
// platform's entry, and an application version that is not a number. The check runs while the
// scene goes on: nothing waits for it.
//
// The application's version reads as a number by its leading "major.minor" ("0.1.0" is 0.1), the
// form the document's numbers take.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/packages/web/HttpWorker.h"
#include "engine/packages/web/VersionDocument.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class MDownload : public engine::Component {
    LW_COMPONENT(MDownload)

  public:
    using RootObject = engine::web::VersionDocument;
    using MPlatform = engine::web::VersionPlatform;

    static constexpr std::size_t ANDROID_ENTRY = 0;
    static constexpr std::size_t OTHER_ENTRY = 1;

    // The address of the version document; set by the scene from the game's web addresses.
    std::string url;
    // The limits of the request: the document is a few hundred bytes.
    engine::web::RequestOptions requestOptions{std::chrono::milliseconds(5000), 16 * 1024};
    // The entry of the running platform in the document.
    std::size_t platformEntry = OTHER_ENTRY;
    RootObject rootObject;

    // The application's version as the check reads it: a number, or its leading major.minor.
    static std::optional<double> versionNumber(std::string_view version);

  protected:
    void start() override;

  private:
    engine::Routine check();
};

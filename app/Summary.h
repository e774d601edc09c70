#pragma once
// The --summary-json object: what a run did, the profile and the preference store at exit.
#include <nlohmann/json.hpp>
#include <string>

namespace laneweaver {

struct RunSummary {
    nlohmann::ordered_json json;
    // Frame count, game seconds and the active scene, while the runtime still runs.
    static RunSummary capture();
    // Profile and preferences, after the data master has saved.
    void captureProfileAndPrefs();
    // One line of JSON. Text that is not valid UTF-8 (a preference string can hold any bytes) has
    // each invalid byte replaced by U+FFFD, so writing the summary never fails.
    std::string toJson() const {
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
};

} // namespace laneweaver

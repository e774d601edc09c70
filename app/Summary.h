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
    std::string toJson() const { return json.dump(); }
};

} // namespace laneweaver

#include "app/Summary.h"

#include "content/RaceReport.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"

#include <variant>

namespace laneweaver {

RunSummary RunSummary::capture() {
    RunSummary s;
    s.json["frames"] = engine::Time::frameCount();
    s.json["gameSeconds"] = engine::Time::timeAsDouble();
    s.json["scene"] = engine::SceneManager::activeSceneName();
    const content::RaceReport& race = content::lastRaceReport();
    if (race.ran) {
        nlohmann::ordered_json r;
        r["realSpeed"] = race.realSpeed;
        r["rawSpeed"] = race.rawSpeed;
        r["gear"] = race.gear;
        r["maxGear"] = race.maxGear;
        r["DistanceTraveled"] = race.distanceTraveled;
        r["crashed"] = race.crashed;
        r["gameOver"] = race.gameOver;
        r["cashPaid"] = race.cashPaid;
        s.json["race"] = r;
    }
    return s;
}

void RunSummary::captureProfileAndPrefs() {
    using Assets::Source::DataControl::Profile::ProfileDataContainer;
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    if (ProfileDataContainer* p = ProfileDataContainer::instance) {
        profile["cash"] = p->userCash;
        profile["highestScoreOneWay"] = p->highestScoreOneWay;
        profile["highestScoreTwoWays"] = p->highestScoreTwoWays;
    }
    json["profile"] = profile;
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& entry : engine::Prefs::entries())
        std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
    json["prefs"] = prefs;
}

} // namespace laneweaver

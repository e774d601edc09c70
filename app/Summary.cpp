/*
 * Gathers a run's results into one JSON object in two steps that fill the same member. The first
 * reads the engine's clock, the active scene and the last race report; the second adds the profile
 * and the preference store. Keys come out in the order they are assigned, because the object is an
 * ordered_json.
 */
#include "app/Summary.h"

#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Laneweaver/MissionTables.h"
#include "game/Laneweaver/RaceReport.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"

#include <cstdlib>
#include <variant>

namespace laneweaver {

namespace {
// A float as the game shows it (1.2f as 1.2, not 1.2000000476837158).
double asShown(float value) {
    // Goes through text because widening the float directly would carry its binary rounding error
    // into the double.
    return std::strtod(engine::formatFloat(value).c_str(), nullptr);
}
} // namespace

RunSummary RunSummary::capture() {
    RunSummary s;
    s.json["frames"] = engine::Time::frameCount();
    s.json["gameSeconds"] = engine::Time::timeAsDouble();
    s.json["scene"] = engine::SceneManager::activeSceneName();
    const Laneweaver::RaceReport& race = Laneweaver::lastRaceReport();
    // Without a race both "race" and "career" are left out, so a reader must test for the keys.
    if (race.ran) {
        nlohmann::ordered_json r;
        r["realSpeed"] = race.realSpeed;
        r["rawSpeed"] = race.rawSpeed;
        r["gear"] = race.gear;
        r["maxGear"] = race.maxGear;
        r["TotalScore"] = race.totalScore;
        r["DistanceScore"] = race.distanceScore;
        r["DistanceTraveled"] = race.distanceTraveled;
        r["OvertakesScore"] = race.overtakesScore;
        r["CloseOvertakes"] = race.closeOvertakes;
        r["HighSpeedScore"] = race.highSpeedScore;
        r["HighSpeedTime"] = asShown(race.highSpeedTime);
        r["OppositeDirScore"] = race.oppositeDirScore;
        r["OppositeDirTime"] = asShown(race.oppositeDirTime);
        r["crashed"] = race.crashed;
        r["gameOver"] = race.gameOver;
        r["cashPaid"] = race.cashPaid;
        r["speedRating"] = race.speedRating;
        r["accelerationFactor"] = asShown(race.accelerationFactor);
        r["topRawSpeed"] = asShown(race.topRawSpeed);
        // A negative time means there is none to report: -1 is written as null, 0.0 as a number,
        // and the key is present either way.
        if (race.timeToTopSpeed >= 0.0)
            r["timeToTopSpeed"] = race.timeToTopSpeed;
        else
            r["timeToTopSpeed"] = nullptr;
        s.json["race"] = r;
        if (race.career) {
            nlohmann::ordered_json c;
            c["mission"] = race.mission;
            c["complete"] = race.missionComplete;
            // Read from the preference store, not the race report, so it is the stored value at
            // the moment of capture.
            c["UnlockedLevels"] = engine::Prefs::getInt(Laneweaver::Career::UNLOCKED_LEVELS_KEY);
            s.json["career"] = c;
        }
    }
    return s;
}

void RunSummary::captureProfileAndPrefs() {
    using Assets::Source::DataControl::Profile::ProfileDataContainer;
    // Starts as an explicit object so that a run with no profile instance writes {} and not null.
    nlohmann::ordered_json profile = nlohmann::ordered_json::object();
    if (ProfileDataContainer* p = ProfileDataContainer::instance) {
        profile["cash"] = p->userCash;
        profile["highestScoreOneWay"] = p->highestScoreOneWay;
        profile["highestScoreTwoWays"] = p->highestScoreTwoWays;
    }
    json["profile"] = profile;
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    // The visit hands over each value in its own held type, so numbers stay numbers and strings
    // stay strings in the JSON.
    for (const auto& entry : engine::Prefs::entries())
        std::visit([&](const auto& v) { prefs[entry.key] = v; }, entry.value);
    json["prefs"] = prefs;
}

} // namespace laneweaver

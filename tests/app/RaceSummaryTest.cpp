// The run summary of a race: its scores, and the same command giving the same summary in two
// processes.
#include "GameProcess.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Takes the last non-empty line of the output as the summary. at() throws when that has no "race"
// entry, so a run without a race fails here and not in a later comparison.
nlohmann::json raceOf(const app_test::Outcome& run) {
    const std::string& out = run.out;
    const std::size_t end = out.find_last_not_of('\n');
    const std::size_t start = out.rfind('\n', end);
    const std::string line = out.substr(start == std::string::npos ? 0 : start + 1);
    return nlohmann::json::parse(line).at("race");
}

TEST(RaceSummary, AnAutopilotRaceReportsItsScoresAndTheSameCommandGivesTheSameSummary) {
    testing_support::TempDir dir;
    // Each run gets its own data folder, so the second does not start from what the first saved;
    // seed, step and frame count (3000 x 0.0133 = 39.9 s) stay the same.
    auto run = [&](const char* folder) {
        return app_test::runGame({"--headless", "--scene", "race", "--game-type", "two-way", "--autopilot",
                                  "--fixed-dt", "0.0133", "--seed", "7", "--frames", "3000", "--summary-json",
                                  "--data-dir", (dir.path() / folder).string()},
                                 dir.path(), std::chrono::seconds(60));
    };
    const app_test::Outcome first = run("first");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json race = raceOf(first);
    for (const char* key :
         {"TotalScore", "DistanceScore", "DistanceTraveled", "OvertakesScore", "CloseOvertakes",
          "HighSpeedScore", "HighSpeedTime", "OppositeDirScore", "OppositeDirTime", "crashed"})
        EXPECT_TRUE(race.contains(key)) << key;
    // If these were zero, the sum below could hold without close overtakes or wrong-way driving
    // having been tried.
    EXPECT_GT(race["CloseOvertakes"].get<int>(), 0);
    EXPECT_GT(race["OppositeDirTime"].get<double>(), 0.0);
    EXPECT_EQ(race["TotalScore"].get<int>(),
              race["DistanceScore"].get<int>() + race["OvertakesScore"].get<int>() +
                  race["HighSpeedScore"].get<int>() + race["OppositeDirScore"].get<int>());
    // Seconds to one decimal, as the game shows them.
    const double time = race["HighSpeedTime"].get<double>();
    // A time of 12.3 gives 123 and passes; 12.34 gives 123.4, which is 0.4 from the nearest whole
    // number.
    EXPECT_NEAR(time * 10.0, std::round(time * 10.0), 1e-9);

    const app_test::Outcome second = run("second");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Compares the whole race objects, decimals included, with no tolerance.
    EXPECT_EQ(raceOf(second), race);
}

} // namespace

// A race that ends in a crash, run by the real executable from a fresh data folder: the game-over
// panel pays twice the statistics' cash into the profile, the cash mirror holds the same, and the
// best score of the road kind is the race's; a second race in the same folder adds to them.
#include "GameProcess.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class RaceReward : public ::testing::Test {
  protected:
    testing_support::TempDir dir;

    // Full throttle without steering, until the car runs into the traffic ahead.
    nlohmann::json crash(const char* gameType) {
        const auto script = dir.path() / "full-throttle.txt";
        std::ofstream(script) << "hold up\n";
        const std::vector<std::string> args{"--headless",
                                            "--scene",
                                            "race",
                                            "--fixed-dt",
                                            "0.0133",
                                            "--frames",
                                            "4000",
                                            "--seed",
                                            "7",
                                            "--game-type",
                                            gameType,
                                            "--input-script",
                                            script.string(),
                                            "--summary-json",
                                            "--data-dir",
                                            (dir.path() / "data").string()};
        app_test::Outcome r = app_test::runGame(args, dir.path(), std::chrono::seconds(90));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::size_t end = r.out.find_last_not_of('\n');
        const std::size_t start = r.out.rfind('\n', end);
        return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    // What the statistics of the summary earn, paid twice.
    static int expectedPay(const nlohmann::json& race) {
        const auto rounded = [](double v) { return int(std::nearbyint(v)); }; // halves to even
        return 2 *
               (rounded(0.12f * race["DistanceTraveled"].get<float>()) +
                10 * race["CloseOvertakes"].get<int>() + rounded(race["HighSpeedTime"].get<float>() * 5.0f) +
                rounded(race["OppositeDirTime"].get<float>() * 8.4f));
    }
};

TEST_F(RaceReward, ACrashPaysTheRaceIntoTheProfileAndTheMirrorAndKeepsTheBestScore) {
    const nlohmann::json first = crash("two-way");
    const auto& race = first["race"];
    ASSERT_TRUE(race["crashed"].get<bool>());
    ASSERT_TRUE(race["gameOver"].get<bool>());
    const int paid = race["cashPaid"].get<int>();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, expectedPay(race));
    EXPECT_EQ(first["profile"]["cash"].get<int>(), 500 + paid);
    EXPECT_EQ(first["prefs"]["UserEarningPreff"].get<int>(), 500 + paid);
    EXPECT_EQ(first["profile"]["highestScoreTwoWays"], race["TotalScore"]);
    EXPECT_EQ(first["profile"]["highestScoreOneWay"].get<int>(), 0);

    // The next race, on a one-way road, adds its pay to the saved cash and keeps its own best.
    const nlohmann::json second = crash("one-way");
    const int paidAgain = second["race"]["cashPaid"].get<int>();
    EXPECT_EQ(paidAgain, expectedPay(second["race"]));
    EXPECT_EQ(second["profile"]["cash"].get<int>(), 500 + paid + paidAgain);
    EXPECT_EQ(second["prefs"]["UserEarningPreff"].get<int>(), 500 + paid + paidAgain);
    EXPECT_EQ(second["profile"]["highestScoreOneWay"], second["race"]["TotalScore"]);
    EXPECT_EQ(second["profile"]["highestScoreTwoWays"], race["TotalScore"]);
}

} // namespace

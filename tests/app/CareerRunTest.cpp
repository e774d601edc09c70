// Career missions played by the real executable with --mission: the autopilot wins missions 0, 1
// and 2 in turn on one data folder and each win of the highest open mission opens the next one,
// while a replay of mission 0 opens nothing; a mission lost by time-out pays only its statistics;
// and a mission number out of range is a bad command line.
#include "GameProcess.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class CareerRun : public ::testing::Test {
  protected:
    testing_support::TempDir dir;

    std::string dataDir() const { return (dir.path() / "data").string(); }

    // Mission `mission` for `frames` frames, driven by the autopilot or by `script`.
    nlohmann::json play(int mission, int frames, const std::string& script = "") {
        std::vector<std::string> args{"--headless",           "--mission", std::to_string(mission),
                                      "--fixed-dt",           "0.0133",    "--frames",
                                      std::to_string(frames), "--seed",    "7",
                                      "--game-type",          "two-way",   "--summary-json",
                                      "--data-dir",           dataDir()};
        if (script.empty()) {
            args.push_back("--autopilot");
        } else {
            const auto file = dir.path() / "script.txt";
            std::ofstream(file) << script;
            args.push_back("--input-script");
            args.push_back(file.string());
        }
        lastRun = app_test::runGame(args, dir.path(), std::chrono::seconds(180));
        EXPECT_EQ(lastRun.exitCode, 0) << lastRun.err;
        const std::size_t end = lastRun.out.find_last_not_of('\n');
        const std::size_t start = lastRun.out.rfind('\n', end);
        return nlohmann::json::parse(lastRun.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    // What the summary's statistics earn, paid twice.
    static int statisticsPay(const nlohmann::json& race) {
        const auto rounded = [](double v) { return int(std::nearbyint(v)); }; // halves to even
        return 2 *
               (rounded(0.12f * race["DistanceTraveled"].get<float>()) +
                10 * race["CloseOvertakes"].get<int>() + rounded(race["HighSpeedTime"].get<float>() * 5.0f) +
                rounded(race["OppositeDirTime"].get<float>() * 8.4f));
    }

    app_test::Outcome lastRun;
};

TEST_F(CareerRun, TheAutopilotWinsMissionsInTurnAndOnlyTheHighestOpenOneOpensTheNext) {
    struct Step {
        int mission;
        int frames;
        int reward;
        int unlockedAfter;
    };
    // Mission 0 (2 km in 1:45), mission 0 again, mission 1 (2.5 km in 2:10), mission 2 (five close
    // overtakes in 1:30).
    const Step steps[] = {{0, 4000, 1000, 1}, {0, 4000, 1000, 1}, {1, 5500, 1300, 2}, {2, 4500, 2100, 3}};
    int cash = 500;
    for (const Step& s : steps) {
        SCOPED_TRACE("mission " + std::to_string(s.mission));
        const nlohmann::json summary = play(s.mission, s.frames);
        const auto& race = summary["race"];
        ASSERT_TRUE(summary.contains("career"));
        EXPECT_EQ(summary["career"]["mission"].get<int>(), s.mission);
        EXPECT_TRUE(summary["career"]["complete"].get<bool>());
        EXPECT_EQ(summary["career"]["UnlockedLevels"].get<int>(), s.unlockedAfter);
        EXPECT_EQ(summary["prefs"]["UnlockedLevels"].get<int>(), s.unlockedAfter);
        EXPECT_FALSE(race["crashed"].get<bool>());
        EXPECT_TRUE(race["gameOver"].get<bool>());
        // Twice the sum of the statistics' cash and the reward.
        const int paid = race["cashPaid"].get<int>();
        EXPECT_EQ(paid, statisticsPay(race) + 2 * s.reward);
        cash += paid;
        EXPECT_EQ(summary["profile"]["cash"].get<int>(), cash);
        EXPECT_THAT(lastRun.out,
                    testing::HasSubstr("Career mission " + std::to_string(s.mission) +
                                       ": Mission Complete, " + std::to_string(paid) + " cash paid"));
    }
    // A mission that is started and left at once opens nothing.
    const nlohmann::json again = play(1, 1);
    EXPECT_FALSE(again["career"]["complete"].get<bool>());
    EXPECT_EQ(again["career"]["UnlockedLevels"].get<int>(), 3);
}

TEST_F(CareerRun, AMissionLostByTimeOutSaysMissionFailedAndPaysOnlyTheStatistics) {
    // A second of throttle, then the car rolls slower than the traffic comes out: no crash, and
    // far short of the 2 km when the 1:45 are up.
    const nlohmann::json summary = play(0, 8600, "hold up\nwait 1.2\nrelease up\n");
    const auto& race = summary["race"];
    EXPECT_FALSE(race["crashed"].get<bool>());
    EXPECT_TRUE(race["gameOver"].get<bool>());
    EXPECT_LT(race["DistanceTraveled"].get<int>(), 2000);
    EXPECT_FALSE(summary["career"]["complete"].get<bool>());
    EXPECT_EQ(summary["career"]["UnlockedLevels"].get<int>(), 0);
    const int paid = race["cashPaid"].get<int>();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, statisticsPay(race));
    EXPECT_EQ(summary["profile"]["cash"].get<int>(), 500 + paid);
    EXPECT_THAT(lastRun.out, testing::HasSubstr("Career mission 0: Mission Failed, " + std::to_string(paid) +
                                                " cash paid"));
}

TEST_F(CareerRun, AMissionNumberOutOfRangeIsABadCommandLine) {
    for (const std::string bad : {"20", "-1", "x", "", "1.5", "99999999999"}) {
        SCOPED_TRACE("--mission '" + bad + "'");
        const app_test::Outcome r = app_test::runGame(
            {"--headless", "--frames", "1", "--mission", bad, "--data-dir", dataDir()}, dir.path());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_THAT(r.err, testing::HasSubstr("--mission needs a career mission number from 0 to 19 (got '" +
                                              bad + "')"));
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
    }
    // The ends of the range start the race; an endless race has no career in its summary.
    for (const std::string good : {"0", "19"}) {
        const nlohmann::json summary = play(std::stoi(good), 2);
        EXPECT_EQ(summary["scene"], "race");
        EXPECT_EQ(summary["career"]["mission"].get<int>(), std::stoi(good));
    }
    const app_test::Outcome endless = app_test::runGame(
        {"--headless", "--frames", "2", "--scene", "race", "--summary-json", "--data-dir", dataDir()},
        dir.path());
    EXPECT_EQ(endless.exitCode, 0);
    EXPECT_THAT(endless.out, testing::HasSubstr("\"race\":"));
    EXPECT_THAT(endless.out, testing::Not(testing::HasSubstr("\"career\"")));
}

} // namespace

// Races run by the real executable: a script drives as a player would, the autopilot drives alone,
// and the summary reports the race.
#include "GameProcess.h"
#include "support/TestRuntime.h"

#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

class RaceRun : public ::testing::Test {
  protected:
    testing_support::TempDir dir;

    // The summary is the last line of the output that is not empty: trailing newlines are skipped,
    // then the text after the newline before it is parsed, so lines printed earlier do not matter.
    // A wrong exit code does not end the test here, and output that is not JSON throws in the
    // parse. Runs within one test share the data folder.
    nlohmann::json race(std::vector<std::string> extra) {
        std::vector<std::string> args{
            "--headless", "--scene",        "race",       "--fixed-dt",
            "0.0133",     "--summary-json", "--data-dir", (dir.path() / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        app_test::Outcome r = app_test::runGame(args, dir.path(), std::chrono::seconds(60));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::size_t end = r.out.find_last_not_of('\n');
        const std::size_t start = r.out.rfind('\n', end);
        return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    // Each call rewrites the same file, so a path returned earlier then leads to the newer text.
    std::string script(const std::string& text) {
        const auto path = dir.path() / "drive.txt";
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(RaceRun, TheGasKeyOfAScriptDrivesTheCarThroughItsOnScreenButton) {
    const nlohmann::json idle = race({"--frames", "300"});
    const nlohmann::json driven = race({"--frames", "300", "--input-script", script("hold up\n")});
    ASSERT_TRUE(idle.contains("race"));
    // Both runs cover 300 x 0.0133 = 3.99 s; measuring against the undriven car keeps speed it has
    // without gas from counting.
    EXPECT_GT(driven["race"]["realSpeed"].get<double>(), idle["race"]["realSpeed"].get<double>() + 30.0);
    EXPECT_GT(driven["race"]["gear"].get<int>(), 1);
    EXPECT_FALSE(driven["race"]["gameOver"].get<bool>());
}

// Seeded: with the clock's seed about one road in thirty puts a slow car where the autopilot must
// brake in the first twelve seconds, and the race would end a gear short.
TEST_F(RaceRun, TheAutopilotReachesTopSpeedShiftingThroughEveryGear) {
    const nlohmann::json s = race({"--frames", "900", "--autopilot", "--seed", "7"});
    const auto& r = s["race"];
    EXPECT_EQ(s["scene"], "race");
    EXPECT_EQ(r["gear"], r["maxGear"]);
    EXPECT_GT(r["maxGear"].get<int>(), 3);
    EXPECT_GT(r["DistanceTraveled"].get<double>(), 300.0);
    EXPECT_NEAR(r["realSpeed"].get<double>(), r["rawSpeed"].get<double>() * 2.2, 0.01);
}

} // namespace

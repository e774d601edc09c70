// The game as a new player meets it, run by the real executable from a fresh data folder with an
// input script: the menu's loading screen, the privacy terms, the language, the menu's ad, the
// settings, the garage through its loading screen, the second car unlocked by a video, the race's
// set-up (two ways, the desert unlocked by a video), the race until a crash, the game-over panel's
// way back to the garage; then what the preference store keeps, and a second start that asks
// nothing.
#include "GameProcess.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr const char* kFirstStart = R"(wait 4.6
click PrivacyAcceptButton
wait 0.3
click German
click LanguageOkButton
wait 0.3
click AdCloseButton
wait 0.5
tap escape
wait 0.3
click QuitNoButton
click SettingsButton
wait 0.3
click SettingsQualityButton
click SettingsCloseButton
click GarageButton
wait 5.5
click NextCarButton
wait 0.5
click UnlockCarVideoButton
wait 6
click PlayButton
wait 0.5
click TwoWaysButton
click DesertLockButton
wait 6
click DesertButton
wait 0.3
click AdCloseButton
click RaceButton
wait 0.3
click AdCloseButton
wait 5
hold up
wait 60
release up
click GameOverGarageButton
wait 5.5
quit
)";

// A later start: the menu shows no question (the script's click on the terms finds no button).
constexpr const char* kSecondStart = R"(wait 4.6
click PrivacyAcceptButton
click GarageButton
wait 5.5
quit
)";

class FirstStartFlow : public ::testing::Test {
  protected:
    app_test::Outcome run(const char* script, const char* name) {
        const auto file = dir.path() / name;
        std::ofstream(file) << script;
        const std::vector<std::string> args{
            "--headless",  "--frames",       "30000",      "--fixed-dt",
            "0.0133",      "--seed",         "7",          "--input-script",
            file.string(), "--summary-json", "--data-dir", (dir.path() / "data").string()};
        return app_test::runGame(args, dir.path(), std::chrono::seconds(120));
    }
    static nlohmann::json summary(const app_test::Outcome& r) {
        const std::size_t end = r.out.find_last_not_of('\n');
        const std::size_t start = r.out.rfind('\n', end);
        return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    testing_support::TempDir dir;
};

TEST_F(FirstStartFlow, FromTheFirstStartToARaceAndBackThenASecondStartThatAsksNothing) {
    const app_test::Outcome first = run(kFirstStart, "first.txt");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out.find("cannot click"), std::string::npos) << "every control was there:\n" << first.out;
    const nlohmann::json s = summary(first);
    EXPECT_EQ(s["scene"], "garage") << "back in the garage";
    EXPECT_TRUE(s["race"]["crashed"].get<bool>());
    EXPECT_TRUE(s["race"]["gameOver"].get<bool>());
    EXPECT_GT(s["race"]["cashPaid"].get<int>(), 0);
    const nlohmann::json& prefs = s["prefs"];
    EXPECT_EQ(prefs["privacy"], 6676);
    EXPECT_EQ(prefs["IsRunningFirstTime"], 6676);
    EXPECT_EQ(prefs["SelectedCar"], 1) << "the car unlocked by the video and driven";
    EXPECT_EQ(prefs["Marlin"], 6676);
    EXPECT_EQ(prefs["DesertMap"], 6676);
    EXPECT_EQ(prefs["LastLanguageButton"], "German");
    EXPECT_EQ(prefs["CurrentLanguage"], "German");
    EXPECT_EQ(prefs["QualityLevel"], "LOW");
    EXPECT_EQ(prefs["gameOpenCounter"], 1) << "the menu counted the first start";
    EXPECT_EQ(prefs["UserEarningPreff"], s["profile"]["cash"]);
    EXPECT_EQ(s["profile"]["cash"].get<int>(), 500 + s["race"]["cashPaid"].get<int>())
        << "the video cost nothing";
    EXPECT_EQ(s["profile"]["highestScoreTwoWays"], s["race"]["TotalScore"]);

    const app_test::Outcome second = run(kSecondStart, "second.txt");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("cannot click 'PrivacyAcceptButton'"), std::string::npos)
        << "no privacy question on a later start";
    EXPECT_EQ(summary(second)["scene"], "garage");
    // The one thing every start stores: the rating question's count of starts.
    nlohmann::json expected = prefs;
    expected["gameOpenCounter"] = prefs["gameOpenCounter"].get<int>() + 1;
    EXPECT_EQ(summary(second)["prefs"], expected) << "a start that changes nothing else stores nothing else";
}

} // namespace

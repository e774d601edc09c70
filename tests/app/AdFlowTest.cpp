// The ads, the rewards and the version check as the real executable runs them: a whole first start
// driven by a script, read back from its log; the map a video unlocked, found again by the next
// start; and the version document fetched from a server on this machine.
#include "GameProcess.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing_support::LocalHttpServer;
using namespace std::chrono_literals;

// The first start to the race's crash and back to the menu: the privacy terms, the menu, the
// garage, the island map unlocked by a video, the island chosen, the car confirmed, a race steered
// into the oncoming lane, the game-over panel, the menu again.
constexpr const char* FIRST_START = R"(wait 5
click PrivacyAcceptButton
wait 1
click LanguageOkButton
wait 1
click AdCloseButton
wait 0.5
click GarageButton
wait 6
click PlayButton
wait 1
click TwoWaysButton
wait 0.5
click BridgeLockButton
wait 7
click BridgeButton
wait 1
click AdCloseButton
wait 0.5
click RaceButton
wait 6
hold w
wait 3
hold a
wait 1
release a
wait 30
release w
click GameOverMainMenuButton
wait 6
quit
)";

class AdFlow : public ::testing::Test {
  protected:
    testing_support::TempDir dir;

    std::string file(const std::string& name, const std::string& text) const {
        const auto path = dir.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    app_test::Outcome run(std::vector<std::string> extra, int frames = 8000) const {
        std::vector<std::string> args{
            "--headless", "--frames", std::to_string(frames), "--fixed-dt", "0.0166667",
            "--seed",     "7",        "--summary-json",       "--data-dir", (dir.path() / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        app_test::Outcome r = app_test::runGame(args, dir.path(), 120s);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r;
    }
    static nlohmann::json summary(const app_test::Outcome& r) {
        const std::size_t end = r.out.find_last_not_of('\n');
        const std::size_t start = r.out.rfind('\n', end);
        return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    // The log's lines that begin with one of `prefixes`, in order.
    static std::vector<std::string> lines(const std::string& out,
                                          std::initializer_list<const char*> prefixes) {
        std::vector<std::string> kept;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            for (const char* p : prefixes)
                if (line.starts_with(p)) kept.push_back(line);
        return kept;
    }
    // The ad service's calls (not their outcomes), the scenes and the end of the race.
    static std::vector<std::string> moments(const std::string& out) {
        std::vector<std::string> kept;
        for (const std::string& line : lines(out, {"Ads: ", "Scene '", "Game over!"})) {
            if (line.starts_with("Ads: ")) {
                const auto open = line.find('(');
                if (open == std::string::npos || line.find(' ', 5) < open) continue; // an outcome
                kept.push_back(line.substr(5, line.find(')') - 4));
            } else {
                kept.push_back(line);
            }
        }
        return kept;
    }
};

TEST_F(AdFlow, EveryAdCallComesAtItsMoment) {
    const app_test::Outcome r = run({"--input-script", file("first-start.txt", FIRST_START)});
    const std::vector<std::string> expected = {
        "Scene 'loadingMenu'",
        "initialize(consent: true)", // the ad manager, made by the run's first scene
        "loadRewardedVideo(0)",
        "initialize(consent: true)", // the starter
        "loadRewardedVideo(0)",
        "Scene 'menu'", // after the privacy terms were accepted:
        "showBanner(0, view 1, type 0)",
        "showInterstitial(0)",
        "Scene 'loadingGarage'",
        "Scene 'garage'",
        "showBanner(0, view 2, type 0)", // the garage's banner at its start
        "isRewardedVideoAvailable(0)",   // the island map's lock: a rewarded video
        "showRewardedVideo(0)",
        "loadRewardedVideo(0)", // watched to the end: the next one is asked for
        "showInterstitial(0)",  // the world chosen
        "showInterstitial(0)",  // the car confirmed
        "Scene 'loadingRace'",
        "Scene 'race'",
        "Game over!",
        "showInterstitial(3)", // once, however long the panel stays
        "Scene 'loadingMenu'",
        "showInterstitial(2)", // the loading menu's, now that the terms are accepted
        "Scene 'menu'",
        "showBanner(0, view 3, type 0)",
        "showInterstitial(0)",
    };
    EXPECT_THAT(moments(r.out), ElementsAreArray(expected));
    // The card still open from the car's confirmation was closed as the race began.
    EXPECT_THAT(r.out, HasSubstr("AdManager: a race is on, the open ad card is closed"));
    EXPECT_THAT(r.out, HasSubstr("Ads: rewarded video 0 completed"));
    const nlohmann::json s = summary(r);
    EXPECT_TRUE(s["race"]["crashed"].get<bool>());
    EXPECT_EQ(s["prefs"]["Bridge"], 6676);
    EXPECT_EQ(s["prefs"]["gameOpenCounter"], 2);
}

TEST_F(AdFlow, TheIslandMapAVideoUnlockedStaysUnlockedAtTheNextStart) {
    const std::string chooseIsland =
        file("island.txt", "wait 1\nclick PlayButton\nwait 1\nclick BridgeButton\nwait 1\nquit\n");
    // A fresh start: the island's button is locked, so choosing it asks for no interstitial.
    app_test::Outcome locked = run({"--scene", "garage", "--input-script", chooseIsland}, 400);
    EXPECT_EQ(lines(locked.out, {"Ads: showInterstitial("}).size(), 0u);

    // Unlocked with a video watched to the end.
    app_test::Outcome unlocking =
        run({"--scene", "garage", "--input-script",
             file("unlock.txt", "wait 2\nclick PlayButton\nwait 1\nclick BridgeLockButton\nwait "
                                "7\nquit\n")},
            1000);
    EXPECT_THAT(unlocking.out, HasSubstr("Ads: rewarded video 0 completed"));
    EXPECT_EQ(summary(unlocking)["prefs"]["Bridge"], 6676);

    // The next start: open from the start, and chosen.
    app_test::Outcome again = run({"--scene", "garage", "--input-script", chooseIsland}, 400);
    EXPECT_EQ(lines(again.out, {"Ads: showInterstitial(0)"}).size(), 1u);
    EXPECT_EQ(summary(again)["prefs"]["Bridge"], 6676);
}

TEST_F(AdFlow, TheVersionCheckAsksAServerOnThisMachine) {
    const std::string document =
        R"({"MPlatform":[{"platformname":"Android","version":9.9},{"platformname":"Desktop","version":)";
    LocalHttpServer server{{
        {"/same.json", {200, "OK", document + "0.1}]}"}},
        {"/other.json", {200, "OK", document + "0.2}]}"}},
        {"/broken.json", {200, "OK", R"({"MPlatform": 3})"}},
        {"/big.json", {200, "OK", std::string(20000, ' ') + document + "0.1}]}"}},
    }};
    ASSERT_TRUE(server.listening());
    // The menu runs (a headless run is faster than the network) until the check has said its last,
    // then the test ends it as a player's Ctrl+C would.
    const auto check = [&](const std::string& address, const std::string& last) {
        const std::string links = file("links.json", R"({"versionDocument": ")" + address + R"("})");
        testing_support::TempDir data;
        app_test::GameProcess game({"--headless", "--frames", "1000000000", "--fixed-dt", "0.0166667",
                                    "--scene", "menu", "--links", links, "--data-dir", data.path().string()},
                                   dir.path());
        EXPECT_TRUE(game.waitForOutput(last, 20s)) << address;
        game.signal(SIGINT);
        EXPECT_TRUE(game.wait(20s)) << address;
        return game.out();
    };
    const struct {
        std::string path;
        std::string logged;
    } cases[] = {
        {"/same.json", "Don't Show Ad"},
        {"/other.json", "Show Ads"},
        {"/missing.json", "warning: Version check: HTTP/1.1 404 Not Found"},
        {"/broken.json", "warning: Version check: version document: MPlatform: expected an array"},
        {"/big.json", "warning: Version check: The response is larger than the limit of 16384 bytes"},
    };
    for (const auto& c : cases) {
        const std::string out = check(server.url(c.path), c.logged);
        EXPECT_THAT(out, HasSubstr(c.logged)) << c.path;
        const std::size_t decisions = lines(out, {"Don't Show Ad", "Show Ads"}).size();
        EXPECT_EQ(decisions, c.logged.starts_with("warning") ? 0u : 1u) << c.path;
        if (decisions) {
            EXPECT_THAT(out, HasSubstr("Application Version is   =0.1")) << c.path;
        }
    }
    // No server at all: a logged failure after the menu's first frame, which did not wait for it.
    const std::string none = check("http://127.0.0.1:1/version.json", "warning: Version check: ");
    EXPECT_LT(none.find("The first frame is done"), none.find("warning: Version check: "));
    EXPECT_EQ(lines(none, {"Don't Show Ad", "Show Ads"}).size(), 0u);
}

} // namespace

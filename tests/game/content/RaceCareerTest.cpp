// A career race in the race scene as the game builds it: the career panel in the dashboard's place
// with the mission running, and the game-over panel's result, paid once, won and lost.
#include "game/content/RaceTest.h"

#include "game/Assets/Source/UI/Components/GameOverPanel.h"
#include "game/Global/CareerMode.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/MissionTables.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <gtest/gtest.h>

namespace data_test {
namespace {

using Assets::Source::Game::Race::RaceMaster;
namespace career = Laneweaver::Career;

// Runs whole races with a mission set in GameManager beforehand and compares what the game-over
// panel shows with what the player's profile receives. The helpers carry the order: chooseMission
// before the race starts, untilPaid to step it to the end, and statisticsPay to work out the
// expected cash independently from RaceMaster's figures. Those figures are read through
// RaceMaster's instance, so the checks come before the race is shut down.
class RaceCareerTest : public RaceTest {
  protected:
    static engine::GameObject* find(const char* name) { return engine::findObject(name); }
    static std::string text(const char* name) { return find(name)->getComponent<engine::ui::Text>()->text(); }
    static Assets::Source::UI::Components::GameOverPanel* panel() {
        return find("GameOver")->getComponent<Assets::Source::UI::Components::GameOverPanel>();
    }
    // A missing object and one switched off by itself or by a parent both count as not shown, so a
    // misspelt name would pass an EXPECT_FALSE.
    static bool shown(const char* name) {
        const engine::GameObject* g = find(name);
        return g && g->activeInHierarchy();
    }
    // Mission `number` of the level selection, with a time limit of `seconds` to keep the race short.
    static void chooseMission(int32_t number, int32_t seconds) {
        // The row is applied first and the time set after it, so that the short limit replaces the
        // row's own. A failed ASSERT leaves only this helper; the test goes on.
        ASSERT_TRUE(career::applyMissionRow(career::LEVEL_SELECTION_MISSIONS, number));
        GameManager& game = GameManager::Instance();
        game.isCareerMode = true;
        game.missionMinutes = 0;
        game.missionSeconds = seconds;
    }
    // Runs the race until its game-over panel has paid.
    static void untilPaid(engine::Runtime& race) {
        // The step limit keeps a race that never ends from hanging the test. Two more frames after
        // the panel appears let the payment happen before anything is compared.
        for (int i = 0; i < 6000 && !shown("GameOverPanel"); ++i)
            race.step();
        race.run(2);
        ASSERT_TRUE(shown("GameOverPanel"));
    }
    // What the race's statistics earn (twice, as the panel pays), without any mission reward.
    static int32_t statisticsPay() {
        const RaceMaster& m = *RaceMaster::instance;
        // nearbyint rounds halves to the even number in the default mode, so 2.5 becomes 2 and 3.5
        // becomes 4; another way of rounding could miss the paid sum.
        const auto rounded = [](float v) { return int32_t(std::nearbyint(v)); };
        // Each part is rounded before the sum is doubled. With a distance of 1000, two close
        // overtakes, 3 s at high speed and none in the opposite direction, this is 2 * (120 + 20 +
        // 15 + 0) = 310.
        return 2 * (rounded(0.12f * float(m.DistanceTraveled())) + 10 * m.CloseOvertakes() +
                    rounded(m.HighSpeedTime() * 5.0f) + rounded(m.OppositeDirTime() * 8.4f));
    }
};

TEST_F(RaceCareerTest, AMissionLostByTimeOutShowsMissionFailedAndPaysOnlyTheStatistics) {
    // A second of throttle, then the car rolls on slowly: under the traffic's speed, and far from
    // the destination when the time is up.
    content::raceSceneOptions().autopilot = false;
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    chooseMission(0, 5);
    startRace(race);
    engine::Input::current().state().pressKey(engine::Key::UP);
    race.run(2);
    EXPECT_FALSE(shown("DashBoard"));
    EXPECT_TRUE(shown("CareerStats"));
    auto* mode = find("CareerMode")->getComponent<CareerMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->enabled());
    // The objective still names the 1:45 of the mission's row while the clock below shows the five
    // seconds set by chooseMission, as only the limit was replaced.
    EXPECT_EQ(text("ObjectiveText"), "Reach At Destination Point in 1:45");
    EXPECT_EQ(text("MissionTime"), "00:05");
    EXPECT_EQ(text("MissionNumber"), "Mission 1");
    race.run(70);
    engine::Input::current().state().releaseKey(engine::Key::UP);

    untilPaid(race);
    EXPECT_EQ(text("MissionTime"), "00:00");
    EXPECT_EQ(text("EndLable"), "Mission Failed");
    EXPECT_TRUE(shown("MissionFailedMark"));
    EXPECT_FALSE(shown("MissionCompleteMark"));
    EXPECT_TRUE(shown("LevelsButton"));
    EXPECT_FALSE(shown("NextMissionButton"));
    EXPECT_TRUE(shown("RetryMissionButton"));
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), find("RetryMissionButton"));
    EXPECT_EQ(panel()->missionRewardText->text(), "0");
    EXPECT_EQ(panel()->totalCashRewardText->text(), engine::formatInt(statisticsPay()));
    EXPECT_GT(RaceMaster::instance->DistanceTraveled(), 100);
    EXPECT_LT(RaceMaster::instance->DistanceTraveled(), 2000);
    EXPECT_GT(statisticsPay(), 0);
    // The 500 is the cash the player starts with, and statisticsPay is already doubled, so a
    // second payment would show up here.
    EXPECT_EQ(containers().profile.userCash, 500 + statisticsPay());
    EXPECT_EQ(engine::Prefs::getInt(career::UNLOCKED_LEVELS_KEY), 0);
    EXPECT_TRUE(log.has(engine::LogLevel::INFO, "Career mission 0: Mission Failed, " +
                                                    engine::formatInt(statisticsPay()) + " cash paid"));
    race.shutdown();
}

TEST_F(RaceCareerTest, AWonMissionShowsMissionCompleteOpensTheNextAndPaysTwiceTheSumWithItsReward) {
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    chooseMission(0, 59);
    // Set after chooseMission, which fills in the row's values, and before the race starts, so
    // that the mission runs with this nearer destination.
    GameManager::Instance().flagDistance = 150; // the autopilot gets there in a few seconds
    startRace(race);
    untilPaid(race);
    EXPECT_TRUE(GameManager::Instance().isMissionComplete);
    EXPECT_EQ(text("EndLable"), "Mission Complete");
    EXPECT_TRUE(shown("MissionCompleteMark"));
    EXPECT_FALSE(shown("MissionFailedMark"));
    EXPECT_TRUE(shown("NextMissionButton"));
    EXPECT_TRUE(shown("LevelsButton"));
    EXPECT_FALSE(shown("RetryMissionButton"));
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), find("NextMissionButton"));
    EXPECT_EQ(panel()->missionRewardText->text(), "1000");
    EXPECT_GE(RaceMaster::instance->DistanceTraveled(), 150);
    // The panel shows the reward once, as 1000, but it is paid twice like the statistics: with 60
    // from the statistics the profile ends at 500 + 2000 + 60 = 2560.
    EXPECT_EQ(containers().profile.userCash, 500 + 2 * 1000 + statisticsPay());
    // The stored progress goes from 0 to 1 on a win, whereas the lost mission above leaves it at
    // 0.
    EXPECT_EQ(engine::Prefs::getInt(career::UNLOCKED_LEVELS_KEY), 1);
    race.shutdown();
}

TEST_F(RaceCareerTest, AnEndlessRaceKeepsItsDashboardAndNoMissionRuns) {
    GameManager::Instance().isCareerMode = false;
    engine::Runtime race{engine::Runtime::Options{raceFrame}};
    startRace(race);
    race.run(700);
    EXPECT_TRUE(shown("DashBoard"));
    EXPECT_FALSE(shown("CareerStats"));
    // The CareerMode object is part of an endless race's scene too; what keeps the mission from
    // running is that the component stays disabled.
    const auto* mode = find("CareerMode")->getComponent<CareerMode>();
    EXPECT_FALSE(mode->enabled());
    EXPECT_FALSE(mode->isMissionStart);
    EXPECT_TRUE(RaceMaster::instance->IsGameOn());
    race.shutdown();
}

} // namespace
} // namespace data_test

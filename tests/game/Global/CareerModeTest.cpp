// A career mission in the race: the banner's timings, the countdown and its red blinking, the goal
// tests chosen by number, the win with its unlock, the time-out and the crash.
#include "game/Global/CareerMode.h"

#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"
#include "game/Global/GameManager.h"
#include "game/Laneweaver/MissionTables.h"
#include "support/AllocationCounter.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/packages/localization/Localize.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace race_test {
namespace {

using Assets::Source::Game::Components::OvertakeTrigger;
namespace career = Laneweaver::Career;

class CareerModeTest : public RaceTest {
  protected:
    void SetUp() override {
        RaceTest::SetUp();
        engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY);
    }
    void TearDown() override {
        RaceTest::TearDown();
        engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY);
    }

    // A career race of row `number` of the level selection's table on a road moving at `roadSpeed`:
    // the race master, the car and the career mode with its panel, enabled as the scene master's
    // career set-up enables it (`withRace` false: the race master and the car are there already).
    // Nothing has started yet.
    void buildMission(int32_t number, float roadSpeed = 0.0f, bool withRace = true) {
        if (number >= 0 && number < career::MISSION_COUNT) {
            ASSERT_TRUE(career::applyMissionRow(career::LEVEL_SELECTION_MISSIONS, number));
        }
        GameManager::Instance().isCareerMode = true;
        gameData.tilesMoveSpeed = roadSpeed;
        if (withRace) buildPlayer();
        engine::Runtime::Batch batch(engine::Runtime::current());
        engine::GameObject* canvas = engine::GameObject::createUi("Career");
        auto rect = [canvas](const char* name, glm::vec2 at) {
            return engine::ui::createUi(canvas, name, {0.5f, 1}, at, {400, 90})->rectTransform();
        };
        auto text = [canvas](const char* name) {
            return engine::ui::createUi(canvas, name, {0.5f, 0.5f}, {0, 0}, {100, 40})
                ->addComponent<engine::ui::Text>();
        };
        mode = engine::GameObject::create("CareerMode")->addComponent<CareerMode>();
        mode->setEnabled(false);
        mode->objectiveDialog = rect("Banner", {0, 150});
        mode->progressDialog = rect("Destination", {0, 600});
        mode->distanceMissionProgressionDialog = rect("Distance", {0, 600});
        mode->overtakeMissionDialog = rect("Overtakes", {0, 600});
        mode->racingCar = engine::ui::createUi(mode->progressDialog->gameObject(), "RacingCar", {0.5f, 0.5f},
                                               {-200, 0}, {30, 30})
                              ->rectTransform();
        mode->missionTime = text("MissionTime");
        mode->missionTime->setColor(engine::ui::Colors::white);
        mode->objectiveText = text("ObjectiveText");
        mode->speedText = text("SpeedText");
        mode->leftDistanceText = text("LeftDistanceText");
        mode->leftOvertakeText = text("LeftOvertakeText");
        mode->setEnabled(true);
    }
    // Runs frames until the mission has started (the banner's 6.5 s).
    void untilStarted() {
        for (int i = 0; i < 1000 && !mode->isMissionStart; ++i)
            step();
        ASSERT_TRUE(mode->isMissionStart);
    }
    // `count` close passes (in and out of the zone) completed in the same frame, each by a zone of
    // its own.
    void closePasses(int count) {
        std::vector<OvertakeTrigger*> zones;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* g = engine::GameObject::create("Zone");
            g->addComponent<engine::BoxCollider>()->isTrigger = true;
            zones.push_back(g->addComponent<OvertakeTrigger>());
        }
        step(); // their start takes the score from the tunables
        auto* box = player->gameObject()->getComponent<engine::BoxCollider>();
        for (OvertakeTrigger* zone : zones) {
            zone->onTriggerEnter(box);
            zone->onTriggerExit(box);
        }
    }
    std::string time() const { return mode->missionTime->text(); }
    static int32_t unlocked() { return engine::Prefs::getInt(career::UNLOCKED_LEVELS_KEY); }

    CareerMode* mode = nullptr;
};

// "mm:ss" for a number of seconds.
std::string clock(int total) {
    const int m = total / 60, s = total % 60;
    return std::string(m < 10 ? "0" : "") + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

TEST_F(CareerModeTest,
       TheBannerDropsInAfterTwoSecondsLeavesAfterThreeAndAHalfAndTheMissionStartsASecondLater) {
    buildMission(0);
    step();
    EXPECT_EQ(mode->objectiveText->text(), "Reach At Destination Point in 1:45");
    EXPECT_EQ(time(), "01:45"); // the limit shows while the banner is up
    struct Moment {
        double at; // seconds of game time
        glm::vec2 banner;
        bool started;
    };
    // Each slide takes 0.3 s; a frame of slack on each side of a change.
    const Moment moments[] = {{1.95, {0, 150}, false},    {2.35, {0, 0}, false},
                              {5.45, {0, 0}, false},      {5.85, {3.5f, 150}, false},
                              {6.45, {3.5f, 150}, false}, {6.55, {3.5f, 150}, true}};
    for (const Moment& m : moments) {
        while (engine::Time::timeAsDouble() < m.at)
            step();
        const glm::vec2 at = mode->objectiveDialog->anchoredPosition();
        EXPECT_NEAR(at.x, m.banner.x, 1e-3) << "at " << m.at << " s";
        EXPECT_NEAR(at.y, m.banner.y, 1e-3) << "at " << m.at << " s";
        EXPECT_EQ(mode->isMissionStart, m.started) << "at " << m.at << " s";
    }
    // The destination's progress panel slides in; the other kinds' stay away.
    step(30);
    EXPECT_EQ(mode->progressDialog->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(mode->distanceMissionProgressionDialog->anchoredPosition(), glm::vec2(0, 600));
    EXPECT_EQ(mode->overtakeMissionDialog->anchoredPosition(), glm::vec2(0, 600));
}

TEST_F(CareerModeTest, ALimitOf145CountsDownToOneSecondTurnsRedAtTenAndEndsTheRaceAt0000) {
    buildMission(0); // the road stands still: the destination is never reached
    untilStarted();
    const double started = engine::Time::timeAsDouble();
    std::vector<std::string> shown{time()};
    glm::vec4 colorAt110{0}, colorAt010{0};
    while (race->IsGameOn() && engine::Time::timeAsDouble() < started + 200) {
        step();
        if (time() != shown.back()) shown.push_back(time());
        if (time() == "01:10") colorAt110 = mode->missionTime->color();
        if (time() == "00:10" && colorAt010 == glm::vec4(0)) colorAt010 = mode->missionTime->color();
    }
    std::vector<std::string> expected;
    for (int s = 105; s >= 61; --s)
        expected.push_back(clock(s));
    for (int s = 59; s >= 0; --s)
        expected.push_back(clock(s));
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_TRUE(mode->isDone);
    EXPECT_FALSE(GameManager::Instance().isMissionComplete);
    // 45 s of the first minute (it started on a whole second of game time) and 59 of the last.
    EXPECT_NEAR(engine::Time::timeAsDouble() - started, 104.0, 1.0);
    // White at 01:10; red and blinking from 00:10.
    EXPECT_EQ(glm::vec3(colorAt110), glm::vec3(engine::ui::Colors::white));
    EXPECT_EQ(glm::vec3(colorAt010), glm::vec3(engine::ui::Colors::red));
    EXPECT_TRUE(mode->isBlinking());
    EXPECT_EQ(unlocked(), 0);
}

TEST_F(CareerModeTest, ThePauseHoldsTheBannerAndTheCountdown) {
    buildMission(2);
    step(60);
    engine::Time::setTimeScale(0.0f);
    step(60 * 20);
    EXPECT_FALSE(mode->isMissionStart);
    EXPECT_EQ(mode->objectiveDialog->anchoredPosition(), glm::vec2(0, 150));
    engine::Time::setTimeScale(1.0f);
    untilStarted();
    step(60 * 5);
    const std::string before = time();
    engine::Time::setTimeScale(0.0f);
    step(60 * 30);
    EXPECT_EQ(time(), before);
    EXPECT_TRUE(race->IsGameOn());
    engine::Time::setTimeScale(1.0f);
    step(60 * 2);
    EXPECT_NE(time(), before);
}

TEST_F(CareerModeTest, MissionEightSaysThreeFiftyButCountsDownFromFourThirty) {
    buildMission(8);
    untilStarted();
    EXPECT_EQ(mode->objectiveText->text(), "Overtake 12 Cars in 3:50");
    EXPECT_EQ(time(), "04:30");
    step(61);
    EXPECT_EQ(time(), "04:29");
    EXPECT_EQ(mode->leftOvertakeText->text(), "12");
}

TEST_F(CareerModeTest, TwoOvertakesInTheFrameThatPassesTheTargetWin) {
    buildMission(2); // five close overtakes
    untilStarted();
    closePasses(4);
    step();
    EXPECT_EQ(race->CloseOvertakes(), 4);
    EXPECT_EQ(mode->leftOvertakeText->text(), "1");
    EXPECT_TRUE(race->IsGameOn());
    closePasses(2); // from 4 to 6 in one frame
    step();
    EXPECT_EQ(race->CloseOvertakes(), 6);
    EXPECT_TRUE(mode->isMissionCompleted);
    EXPECT_TRUE(GameManager::Instance().isMissionComplete);
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_EQ(mode->leftOvertakeText->text(), "0");
    // Won: the countdown stops where it was.
    const std::string at = time();
    step(120);
    EXPECT_EQ(time(), at);
}

TEST_F(CareerModeTest, ARideOf2500MetresShows25AtTheStartAndIsWonOnTheFrameItsLastMetreIsDone) {
    buildMission(1, 60.0f); // one metre a frame
    untilStarted();
    EXPECT_EQ(mode->leftDistanceText->text(), "2.5");
    step();
    EXPECT_EQ(mode->leftDistanceText->text(), "2.499");
    while (mode->tempDist < 1234)
        step();
    EXPECT_EQ(mode->leftDistanceText->text(), "1.266");
    while (mode->tempDist < 2499)
        step();
    EXPECT_FALSE(mode->isMissionCompleted);
    EXPECT_TRUE(race->IsGameOn());
    step();
    EXPECT_EQ(mode->tempDist, 2500);
    EXPECT_TRUE(mode->isMissionCompleted);
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_EQ(mode->leftDistanceText->text(), "0");
}

TEST_F(CareerModeTest, TheDestinationMarkerRunsAlongTheBarToTheFinish) {
    buildMission(0, 60.0f); // 2000 m
    untilStarted();
    EXPECT_NEAR(mode->racingCar->localPosition().x, -200.0f, 1e-3f);
    step();
    EXPECT_NEAR(mode->racingCar->localPosition().x, -199.8f, 1e-3f);
    while (mode->tempDist < 1000)
        step();
    EXPECT_NEAR(mode->racingCar->localPosition().x, 0.0f, 1e-3f);
    EXPECT_FALSE(mode->isMissionCompleted);
    while (race->IsGameOn())
        step();
    EXPECT_EQ(mode->tempDist, 2000);
    EXPECT_NEAR(mode->racingCar->localPosition().x, 200.0f, 1e-3f);
    EXPECT_TRUE(GameManager::Instance().isMissionComplete);
}

TEST_F(CareerModeTest, OnlyWinningTheHighestOpenMissionOpensTheNextOne) {
    struct Case {
        int32_t mission;
        int32_t before; // -1: the key is absent
        int32_t after;
    };
    const Case cases[] = {{0, -1, 1}, {0, 1, 1}, {1, 1, 2}, {3, 1, 1}, {19, 19, 20}};
    for (const Case& c : cases) {
        engine::SceneManager::registerScene("careerModeTest", [&] { buildMission(c.mission); });
        if (c.before < 0)
            engine::Prefs::deleteKey(career::UNLOCKED_LEVELS_KEY);
        else
            engine::Prefs::setInt(career::UNLOCKED_LEVELS_KEY, c.before);
        ASSERT_TRUE(runtime.startScene("careerModeTest"));
        // Missions 0 and 1 are won on distance, 3 and 19 on overtakes.
        gameData.tilesMoveSpeed = 600.0f;
        untilStarted();
        closePasses(25);
        for (int i = 0; i < 600 && race->IsGameOn(); ++i)
            step();
        EXPECT_TRUE(GameManager::Instance().isMissionComplete) << "mission " << c.mission;
        EXPECT_EQ(unlocked(), c.after) << "mission " << c.mission << " from " << c.before;
    }
}

TEST_F(CareerModeTest, ACrashLosesTheMissionAndPassesInTheWindDownDoNotCount) {
    buildMission(2);
    untilStarted();
    closePasses(4);
    step();
    race->receiveHitAccident();
    closePasses(3);
    step(3 * 60);
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_EQ(race->CloseOvertakes(), 4);
    EXPECT_FALSE(mode->isMissionCompleted);
    EXPECT_FALSE(GameManager::Instance().isMissionComplete);
    EXPECT_EQ(unlocked(), 0);
}

TEST_F(CareerModeTest, ANumberWithoutARowHasNoGoalAndEndsOnlyByTimeOut) {
    buildMission(2);
    GameManager& game = GameManager::Instance();
    game.currentMissionNumber = 20;
    game.missionMinutes = 0;
    game.missionSeconds = 20;
    untilStarted();
    closePasses(10);
    step(60);
    EXPECT_TRUE(race->IsGameOn());
    EXPECT_EQ(mode->leftOvertakeText->text(), ""); // no test writes it
    step(20 * 60);
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_FALSE(game.isMissionComplete);
}

// Every second writes the time, and every frame the distance left and the speed: none of it
// allocates once the mission runs, the red blinking included.
TEST_F(CareerModeTest, ARunningMissionAllocatesNothing) {
    for (const int32_t mission : {1, 2}) {
        engine::SceneManager::registerScene("careerModeTest", [&] { buildMission(mission, 30.0f); });
        ASSERT_TRUE(runtime.startScene("careerModeTest"));
        GameManager::Instance().missionMinutes = 0;
        GameManager::Instance().missionSeconds = 40;
        untilStarted();
        step(60 * 32); // into the last ten seconds: the time is red and blinks
        ASSERT_TRUE(mode->isBlinking());
        const testing_support::AllocationScope frames;
        step(60 * 3);
        EXPECT_EQ(frames.allocations(), 0u) << "mission " << mission;
        EXPECT_TRUE(race->IsGameOn());
    }
}

TEST_F(CareerModeTest, TheSpeedShowsTheDashboardsEvenWhenTheCarAnnouncedItselfFirst) {
    gameData.tilesMoveSpeed = 20.0f; // 44 km/h
    buildPlayer();
    step(); // the car announces itself before any career mode is there
    buildMission(2, 20.0f, false);
    step(3);
    ASSERT_NE(race->playerCarReference.get(), nullptr);
    EXPECT_EQ(mode->speedText->text(),
              std::to_string(race->playerCarReference->carDashboard.actualRealSpeed));
    EXPECT_EQ(mode->speedText->text(), "44");
}

} // namespace
} // namespace race_test

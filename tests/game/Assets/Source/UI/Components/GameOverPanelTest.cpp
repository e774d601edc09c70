// The game-over panel: what a race earns, what is paid into the profile and how often, the mission
// result of a career race and the best score of the road kind.
#include "game/Assets/Source/UI/Components/GameOverPanel.h"

#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Global/GameManager.h"

#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"
#include "game/Assets/Source/Game/RaceTestSupport/ScoringRace.h"

#include "engine/core/NumberFormat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include "game/KestrowUtility/DataSerializer.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::UI::Base::RaceStatistics;
using Assets::Source::UI::Components::CashRatios;
using Assets::Source::UI::Components::computeRewards;
using Assets::Source::UI::Components::GameOverPanel;
using Assets::Source::UI::Components::RaceRewards;
using engine::ui::Text;

// One row of the reward table. `expected` lists the amounts in the order distance, close
// overtakes, high speed, opposite lane, mission, total. The fifth is left at 0 in the rows below
// because the test compares the mission reward with `missionReward`, the value passed in.
struct RewardCase {
    const char* name;
    RaceStatistics stats;
    int32_t missionReward;
    RaceRewards expected;
};

// Runs once per row of the table below; the row's `name` becomes the suffix of the test's name, so
// names must be unique and made of characters gtest accepts.
class RewardsTest : public testing::TestWithParam<RewardCase> {};

// Fills just the four figures that the rows vary. Distance and overtakes are whole numbers; the
// two times are seconds, which is where fractions, and so rounding, enter the table.
RaceStatistics stats(int32_t distance, int32_t overtakes, float highSpeed, float opposite) {
    RaceStatistics s;
    s.DistanceTraveled = distance;
    s.CloseOvertakes = overtakes;
    s.HighSpeedTime = highSpeed;
    s.OppositeDirTime = opposite;
    return s;
}

TEST_P(RewardsTest, EachStatisticEarnsItsRatioRoundedHalfToEvenAndTheRacePaysTwiceTheSum) {
    const RewardCase& c = GetParam();
    // Default-built ratios keep the table independent of the game's tunables. In the "race" row,
    // 1000 x 0.12 = 120, 3 overtakes give 30 and 10 s x 5 = 50, which makes 200, paid twice as
    // 400.
    const RaceRewards r = computeRewards(c.stats, CashRatios{}, c.missionReward);
    EXPECT_EQ(r.totalDistanceCash, c.expected.totalDistanceCash);
    EXPECT_EQ(r.closeOvertakesCash, c.expected.closeOvertakesCash);
    EXPECT_EQ(r.keepAboveCash, c.expected.keepAboveCash);
    EXPECT_EQ(r.oppositeDirCash, c.expected.oppositeDirCash);
    // The mission reward must come through unchanged. It is doubled only inside the total: in
    // "wonMission" (120 + 30 + 50 + 1000) x 2 = 2400.
    EXPECT_EQ(r.missionReward, c.missionReward);
    EXPECT_EQ(r.totalCashReward, c.expected.totalCashReward);
}

// Each row isolates one rule. In "huge" the doubled reward would be 4000000000, beyond what an
// int32_t holds, so the total has to stop at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Races, RewardsTest,
    testing::Values(RewardCase{"race", stats(1000, 3, 10.0f, 0.0f), 0, {120, 30, 50, 0, 0, 400}},
                    // 0.5 s x 5 = 2.5 rounds to 2; 1.5 s x 5 = 7.5 rounds to 8.
                    RewardCase{"halfDown", stats(0, 0, 0.5f, 0.0f), 0, {0, 0, 2, 0, 0, 4}},
                    RewardCase{"halfUp", stats(0, 0, 1.5f, 0.0f), 0, {0, 0, 8, 0, 0, 16}},
                    // 1.2 s x 8.4 = 10.08; 1234 x 0.12 = 148.08.
                    RewardCase{"oppositeLane", stats(1234, 0, 0.0f, 1.2f), 0, {148, 0, 0, 10, 0, 316}},
                    RewardCase{"wonMission", stats(1000, 3, 10.0f, 0.0f), 1000, {120, 30, 50, 0, 0, 2400}},
                    RewardCase{"nothing", stats(0, 0, 0.0f, 0.0f), 0, {0, 0, 0, 0, 0, 0}},
                    // Far past anything a race earns: the largest amount instead of a wrapped one.
                    RewardCase{"huge", stats(0, 0, 0.0f, 0.0f), 2000000000, {0, 0, 0, 0, 0, 2147483647}}),
    [](const testing::TestParamInfo<RewardCase>& p) { return std::string(p.param.name); });

// Runs the real panel against a real race object and the real data containers. A test sets the
// mode and mission result first, then calls open(), because the panel pays during the frame that
// open() steps. Unless a test drives a car, the race has no statistics and scores 0.
class GameOverPanelTest : public DataTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, then the data master, then the race object. The step gives
        // the race a frame of its own before a test changes any state or makes a panel.
        DataTest::SetUp();
        startDataMaster();
        race =
            engine::GameObject::create("RaceMaster")->addComponent<Assets::Source::Game::Race::RaceMaster>();
        step();
    }
    // The panel's holder, inactive as the race scene holds it.
    GameOverPanel* makePanel() {
        // The batch holds back the components' start hooks until the scope ends. By then every
        // reference is wired and the holder is inactive, so the panel does not start before open()
        // shows it.
        engine::Runtime::Batch batch(runtime);
        engine::GameObject* holder = engine::GameObject::createUi("GameOver");
        auto* p = holder->addComponent<GameOverPanel>();
        // Builds a child of the holder with a text on it. The child itself stays active, so it
        // shows as soon as the holder does.
        auto text = [holder](const char* name) {
            engine::GameObject* g = engine::GameObject::createUi(name);
            g->transform()->setParent(holder->transform(), false);
            return g->addComponent<Text>();
        };
        // These parts begin switched off, so a test that finds one active knows that the panel
        // turned it on, and one that finds it inactive knows that the panel left it hidden.
        auto object = [holder](const char* name) {
            engine::GameObject* g = engine::GameObject::createUi(name);
            g->transform()->setParent(holder->transform(), false);
            g->setActive(false);
            return g;
        };
        p->totalScoreText = text("TotalScore");
        p->totalDistanceText = text("TotalDistance");
        p->closeOvertakesCount = text("CloseOvertakes");
        p->keepAboveText = text("KeepAbove");
        p->oppositeDirection = text("OppositeDirection");
        p->totalDistanceRewardText = text("TotalDistanceReward");
        p->closeOvertakesCountRewardText = text("CloseOvertakesReward");
        p->keepAboveRewardText = text("KeepAboveReward");
        p->oppositeDirectionRewardText = text("OppositeDirectionReward");
        p->totalCashRewardText = text("TotalCash");
        p->missionRewardText = text("MissionReward");
        p->endLable = text("EndLable");
        // The label's text as the scene would give it. An endless race must leave it alone, while
        // a career race replaces it with the mission's result.
        p->endLable->setText("Game Over");
        p->missionRewardLableObj = object("MissionRewardLabel");
        p->missionRewadTextObj = object("MissionRewardValue");
        p->levelButton = object("LevelsButton");
        p->nextLevelButton = object("NextMissionButton");
        p->missionCompleteMark = object("MissionCompleteMark");
        p->missionFailedMark = object("MissionFailedMark");
        p->retryButton = object("RetryMissionButton");
        // Must happen while the batch is still open; otherwise the panel would start here, before
        // the race has been set to over.
        holder->setActive(false);
        return p;
    }
    // The race is over: the panel's object is shown, it is made and, before its first frame, pays.
    GameOverPanel* open() {
        GameOverPanel* p = makePanel();
        // The race has to be over before the panel is shown, since the panel works out its results
        // as it starts.
        race->SetGameOver();
        p->gameObject()->setActive(true);
        step();
        return p;
    }
    // The cash in the profile and its copy in the preference store are read separately, so a test
    // can tell whether the panel wrote both, or wrote one of them a second time.
    int32_t cash() const { return containers().profile.userCash; }
    static int32_t mirror() { return engine::Prefs::getInt(GameOverPanel::CASH_MIRROR_KEY); }

    Assets::Source::Game::Race::RaceMaster* race = nullptr;
};

// With no statistics the mission is the sole income: 2 x 1000 = 2000, which takes the profile from
// 500 to 2500.
TEST_F(GameOverPanelTest, AWonMissionPaysTwiceItsRewardOnceAndWritesTheMirrorOnce) {
    GameManager& game = GameManager::Instance();
    game.isCareerMode = true;
    game.isMissionComplete = true;
    game.MissionReward = 1000;
    // Cleared here so that finding it true after open() shows that the panel set it.
    game.isFromGamePlay = false;
    ASSERT_EQ(cash(), 500);
    // The key must be absent beforehand, so the value found later can only have been written by
    // this panel.
    ASSERT_FALSE(engine::Prefs::hasKey(GameOverPanel::CASH_MIRROR_KEY));

    GameOverPanel* p = open();
    EXPECT_TRUE(p->isRaceFinished());
    EXPECT_EQ(p->totalCashReward(), 2000);
    EXPECT_EQ(cash(), 2500);
    EXPECT_EQ(mirror(), 2500);
    // The pay and the best score are in the profile file at once, before the scene ends.
    const auto saved = KestrowUtility::DataSerializer::ReadFromBinaryFile<
        Assets::Source::DataControl::Components::ProfileDataObject>(
        Assets::Source::DataControl::Profile::ProfileDataContainer::filePath());
    // Two conditions: the read succeeded, and it produced a profile at all. This is an assertion
    // that stops the test because the next line dereferences both levels.
    ASSERT_TRUE(saved.ok() && saved->has_value()) << saved.error();
    EXPECT_EQ((*saved)->cash, 2500);
    EXPECT_TRUE(game.isFromGamePlay);
    EXPECT_FALSE(p->isEntered);
    EXPECT_EQ(p->totalCashRewardText->text(), "2000");
    EXPECT_EQ(p->missionRewardText->text(), "1000");
    EXPECT_EQ(p->endLable->text(), "Mission Complete");
    EXPECT_TRUE(p->nextLevelButton->activeSelf());
    EXPECT_TRUE(p->levelButton->activeSelf());
    EXPECT_TRUE(p->missionRewadTextObj->activeSelf());
    EXPECT_TRUE(p->missionRewardLableObj->activeSelf());

    // The player spends meanwhile; asking again pays nothing and leaves the mirror alone.
    engine::Prefs::setInt(GameOverPanel::CASH_MIRROR_KEY, 1234);
    // 1234 stands in the mirror as a marker. If the repeated call or one of the 120 frames after
    // it wrote the mirror again, the marker would be replaced.
    p->updateGameOverResults();
    step(120);
    EXPECT_EQ(cash(), 2500);
    EXPECT_EQ(mirror(), 1234);
    // Counts over the whole test, so neither the second call nor the extra frames may ask for
    // another advertisement.
    EXPECT_EQ(log.count(engine::LogLevel::INFO, "Ads: showInterstitial(3)"), 1u);
}

TEST_F(GameOverPanelTest, ALostMissionShowsMissionFailedPaysNoRewardAndOffersNoNextMission) {
    GameManager& game = GameManager::Instance();
    game.isCareerMode = true;
    game.isMissionComplete = false;
    // The reward stays set to 1000 on purpose: the panel has to drop it because of the lost
    // mission, not because there is nothing to pay.
    game.MissionReward = 1000;
    GameOverPanel* p = open();
    EXPECT_EQ(p->totalCashReward(), 0);
    EXPECT_EQ(cash(), 500);
    EXPECT_EQ(p->endLable->text(), "Mission Failed");
    EXPECT_EQ(p->missionRewardText->text(), "0");
    EXPECT_FALSE(p->nextLevelButton->activeSelf());
    EXPECT_TRUE(p->levelButton->activeSelf());
}

TEST_F(GameOverPanelTest, AWonAndALostMissionLookDifferentAndTheLastMissionHasNoNextOne) {
    GameManager& game = GameManager::Instance();
    game.isCareerMode = true;
    // `mission` counts from 0. A next mission is offered when the race was won and the number is
    // below 19, so 18 and 19 test the two sides of that limit.
    struct Case {
        int32_t mission;
        bool won;
        bool nextOffered;
    };
    // All cases run in one fixture, each with a new panel. Earlier panels stay in the scene, so
    // the focus check also shows that the newest panel takes the focus over from the one before.
    for (const Case c :
         {Case{0, true, true}, Case{18, true, true}, Case{19, true, false}, Case{3, false, false}}) {
        game.currentMissionNumber = c.mission;
        game.isMissionComplete = c.won;
        // The mission number and result must be set before this call, because the panel reads them
        // while open() runs.
        GameOverPanel* p = open();
        EXPECT_EQ(p->endLable->text(), c.won ? "Mission Complete" : "Mission Failed") << c.mission;
        EXPECT_EQ(p->endLable->color(), c.won ? p->missionCompleteColor : p->missionFailedColor) << c.mission;
        EXPECT_EQ(p->missionCompleteMark->activeSelf(), c.won) << c.mission;
        EXPECT_EQ(p->missionFailedMark->activeSelf(), !c.won) << c.mission;
        EXPECT_EQ(p->nextLevelButton->activeSelf(), c.nextOffered) << c.mission;
        EXPECT_EQ(p->retryButton->activeSelf(), !c.won) << c.mission;
        EXPECT_TRUE(p->levelButton->activeSelf()) << c.mission;
        // The result's action has the focus.
        const engine::GameObject* action = c.nextOffered ? p->nextLevelButton.get()
                                           : c.won       ? p->levelButton.get()
                                                         : p->retryButton.get();
        EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), action) << c.mission;
    }
}

// No car has driven, so all ten figures read "0", the two times included: a zero time is shown
// without decimals.
TEST_F(GameOverPanelTest, AnEndlessRaceShowsItsStatisticsAndKeepsTheCareerPartsHidden) {
    GameManager::Instance().isCareerMode = false;
    GameOverPanel* p = open();
    EXPECT_EQ(p->endLable->text(), "Game Over");
    for (const auto& text :
         {p->totalScoreText, p->totalDistanceText, p->closeOvertakesCount, p->keepAboveText,
          p->oppositeDirection, p->totalDistanceRewardText, p->closeOvertakesCountRewardText,
          p->keepAboveRewardText, p->oppositeDirectionRewardText, p->totalCashRewardText})
        EXPECT_EQ(text->text(), "0") << text->gameObject()->name();
    EXPECT_FALSE(p->levelButton->activeSelf());
    EXPECT_FALSE(p->nextLevelButton->activeSelf());
    EXPECT_FALSE(p->missionRewadTextObj->activeSelf());
    EXPECT_FALSE(p->missionCompleteMark->activeSelf());
    EXPECT_FALSE(p->missionFailedMark->activeSelf());
    EXPECT_FALSE(p->retryButton->activeSelf());
    // Even a race that earns nothing sets the mirror to the cash.
    EXPECT_EQ(mirror(), 500);
}

// Each statistic and its cash in its own place: a race whose figures all differ.
TEST_F(GameOverPanelTest, EveryStatisticAndItsCashShowInTheirOwnPlaces) {
    GameManager::Instance().isCareerMode = false;
    // The road kind and the speed are set before the car is made, so that they already hold in the
    // first frame it drives.
    containers().gameData.GameType(GAME_TYPE::TWO_WAYS);
    containers().gameData.tilesMoveSpeed = 20.0f; // 44 km/h: distance without its points
    engine::GameObject* car = engine::GameObject::create("PlayerVehicle");
    car->transform()->setPosition({0, 0, 10});
    car->addComponent<engine::RigidBody>();
    car->addComponent<engine::BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
    car->addComponent<race_test::StandInCar>();
    // A slow stretch first, which adds distance but no points. It keeps the distance and the score
    // from growing in step, so swapping their two texts would be noticed.
    step(60);
    containers().gameData.tilesMoveSpeed = 40.0f; // 88 km/h: distance and high-speed points
    race_test::driveScoringRace(*car, frameTime, 16.0);
    // Taken before open() sets the race over. The comparison below therefore also needs the end of
    // the race and the frame after it to leave these figures unchanged.
    const auto f = race_test::distinctFigures();
    GameOverPanel* p = open();
    // The mission reward is 0 because this is not a career race. The default ratios match the
    // panel's as long as the tunables have not been altered in this fixture.
    const auto r = computeRewards(f, CashRatios{}, 0);
    // Refers to the panel's own handle instead of copying it, so the panel must stay alive while
    // the loop runs.
    struct Shown {
        const engine::Handle<Text>& text;
        std::string expected;
    };
    for (const Shown& s : {Shown{p->totalScoreText, engine::formatInt(f.TotalScore)},
                           Shown{p->totalDistanceText, engine::formatInt(f.DistanceTraveled)},
                           Shown{p->closeOvertakesCount, engine::formatInt(f.CloseOvertakes)},
                           Shown{p->keepAboveText, engine::formatFloat(f.HighSpeedTime)},
                           Shown{p->oppositeDirection, engine::formatFloat(f.OppositeDirTime)},
                           Shown{p->totalDistanceRewardText, engine::formatInt(r.totalDistanceCash)},
                           Shown{p->closeOvertakesCountRewardText, engine::formatInt(r.closeOvertakesCash)},
                           Shown{p->keepAboveRewardText, engine::formatInt(r.keepAboveCash)},
                           Shown{p->oppositeDirectionRewardText, engine::formatInt(r.oppositeDirCash)},
                           Shown{p->totalCashRewardText, engine::formatInt(r.totalCashReward)}})
        EXPECT_EQ(s.text->text(), s.expected) << s.text->gameObject()->name();
    // The four cash figures differ too, and all earn something.
    EXPECT_EQ(
        (std::set<int32_t>{r.totalDistanceCash, r.closeOvertakesCash, r.keepAboveCash, r.oppositeDirCash})
            .size(),
        4u);
    // The total is already the doubled sum, so it is added once to the 500 the profile starts
    // with.
    EXPECT_EQ(cash(), 500 + r.totalCashReward);
}

TEST_F(GameOverPanelTest, ItCopiesTheCashRatiosOfTheTunablesWhenItIsMade) {
    // Set before the panel exists, as the ratios are copied when it is made. 7 differs from the
    // default of 5, while the untouched distance ratio must still be 0.12.
    containers().gamePrefs.keepAboveCashRatio = 7.0f;
    GameOverPanel* p = open();
    EXPECT_EQ(p->ratios().keepAbove, 7.0f);
    EXPECT_EQ(p->ratios().distance, 0.12f);
}

TEST_F(GameOverPanelTest, TheBestScoreOfTheRoadKindIsKept) {
    // The race scores 0 here; best scores below it show which one the panel offered it to.
    struct Case {
        GAME_TYPE type;
        bool twoWaysChanges;
    };
    // Both best scores go back to -5 in each round, since the round before has raised one of them
    // to 0. The road kind not being raced must keep its -5.
    for (const Case c : {Case{GAME_TYPE::TWO_WAYS, true}, Case{GAME_TYPE::ONE_WAY, false}}) {
        containers().gameData.GameType(c.type);
        containers().profile.highestScoreOneWay = -5;
        containers().profile.highestScoreTwoWays = -5;
        open();
        EXPECT_EQ(containers().profile.highestScoreTwoWays, c.twoWaysChanges ? 0 : -5);
        EXPECT_EQ(containers().profile.highestScoreOneWay, c.twoWaysChanges ? -5 : 0);
    }
}

// Two panels over the same race object each pay 2 x 100, so 500 becomes 900. Paying once is
// therefore a rule of the single panel: showing a new one pays again.
TEST_F(GameOverPanelTest, EveryNewPanelPaysItsOwnRace) {
    GameManager& game = GameManager::Instance();
    game.isCareerMode = true;
    game.isMissionComplete = true;
    game.MissionReward = 100;
    open();
    open();
    EXPECT_EQ(cash(), 900);
    EXPECT_EQ(mirror(), 900);
}

} // namespace
} // namespace data_test

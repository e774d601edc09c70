// The race's four scores: distance, close overtakes with their combo, high speed and the opposite
// lane, each rounded on its own (halves to even) in the total; none earned once the race is lost.
#include "game/Assets/Source/Game/RaceTestSupport/RaceTest.h"

#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Game/Race/OvertakesTracker.h"

#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace race_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::Game::Components::OppositeDirectionTrigger;
using Assets::Source::Game::Components::OvertakeTrigger;

class ScoreTrackersTest : public RaceTest {
  protected:
    // A close-pass zone of its own for each pass, so that no lock gets in the way; the player goes in
    // and out again, which completes the pass.
    void closePass() {
        engine::GameObject* g = engine::GameObject::create("Zone");
        g->addComponent<engine::BoxCollider>()->isTrigger = true;
        auto* zone = g->addComponent<OvertakeTrigger>();
        engine::Runtime::current().step(); // its start takes the score from the tunables
        auto* box = player->gameObject()->getComponent<engine::BoxCollider>();
        zone->onTriggerEnter(box);
        zone->onTriggerExit(box);
    }
    OppositeDirectionTrigger* oppositeLanes() {
        engine::GameObject* g = engine::GameObject::create("OppositeLanes");
        g->addComponent<engine::BoxCollider>();
        return g->addComponent<OppositeDirectionTrigger>();
    }
};

TEST_F(ScoreTrackersTest, TenSecondsAt80GiveHighSpeedAndDistancePoints) {
    gameData.tilesMoveSpeed = 36.4f; // display 80.08
    buildPlayer();
    EXPECT_EQ(race->TotalScore(), 0); // no trackers before the start
    seconds(10.0);
    EXPECT_EQ(race->HighSpeedScore(), 500);
    EXPECT_FLOAT_EQ(race->HighSpeedTime(), 10.0f);
    EXPECT_EQ(race->DistanceScore(), 364);
    EXPECT_EQ(race->DistanceTraveled(), 364);
    EXPECT_EQ(race->OvertakesScore(), 0);
    EXPECT_EQ(race->OppositeDirScore(), 0);
    EXPECT_EQ(race->TotalScore(), 864);
}

TEST_F(ScoreTrackersTest, BelowSixtyTheRoadCountsAsTravelledButScoresNothing) {
    gameData.tilesMoveSpeed = 27.0f; // display 59.4
    buildPlayer();
    seconds(10.0);
    EXPECT_EQ(race->DistanceTraveled(), 270);
    EXPECT_EQ(race->DistanceScore(), 0);
    EXPECT_EQ(race->HighSpeedScore(), 0);
    EXPECT_FLOAT_EQ(race->HighSpeedTime(), 0.0f);
}

TEST_F(ScoreTrackersTest, ClosePassesInARowScore200400600AndThe200AgainAfterTheComboRunsOut) {
    buildPlayer();
    step();
    const struct {
        double wait;
        int32_t total;
        uint16_t multiplierAfter;
    } passes[] = {{0.0, 200, 2}, {1.0, 600, 3}, {1.0, 1200, 4}, {3.5, 1400, 2}};
    int count = 0;
    for (const auto& p : passes) {
        seconds(p.wait);
        closePass();
        ++count;
        EXPECT_EQ(race->OvertakesScore(), p.total);
        EXPECT_EQ(race->CloseOvertakes(), count);
        EXPECT_EQ(race->overtakesTracker()->ComboMultiplier(), p.multiplierAfter);
    }
    seconds(3.1);
    EXPECT_EQ(race->overtakesTracker()->ComboMultiplier(), 1);
    EXPECT_FALSE(race->overtakesTracker()->IsCounterRunning());
}

TEST_F(ScoreTrackersTest, TheOppositeLaneScoresFromSixtyOnlyWhileThePlayerIsInIt) {
    gameData.GameType(GAME_TYPE::TWO_WAYS);
    gameData.tilesMoveSpeed = 26.8f; // display 58.96
    buildPlayer();
    OppositeDirectionTrigger* lanes = oppositeLanes();
    step();
    EXPECT_TRUE(lanes->gameObject()->activeSelf());
    EXPECT_EQ(lanes->gameObject()->layer(), OppositeDirectionTrigger::OPPOSITE_LANE_LAYER);
    lanes->onTriggerEnter(nullptr);
    seconds(2.0);
    EXPECT_EQ(race->OppositeDirScore(), 0);
    gameData.tilesMoveSpeed = 27.28f; // display 60.016
    seconds(2.0);
    EXPECT_EQ(race->OppositeDirScore(), 100);
    EXPECT_FLOAT_EQ(race->OppositeDirTime(), 2.0f);
    lanes->onTriggerExit(nullptr);
    seconds(2.0);
    EXPECT_EQ(race->OppositeDirScore(), 100);
}

TEST_F(ScoreTrackersTest, OnAOneWayRoadTheOppositeLaneTriggersSwitchThemselvesOff) {
    gameData.GameType(GAME_TYPE::ONE_WAY);
    gameData.tilesMoveSpeed = 30.0f;
    buildPlayer();
    OppositeDirectionTrigger* lanes = oppositeLanes();
    step();
    EXPECT_FALSE(lanes->gameObject()->activeSelf());
    seconds(2.0);
    EXPECT_EQ(race->OppositeDirScore(), 0);
}

TEST_F(ScoreTrackersTest, TheTotalRoundsEachScoreOnItsOwnHalvesToEven) {
    // Quarter-second frames and 2 points a second: every amount is exact, so the halves are halves.
    engine::Runtime quarters{engine::Runtime::Options{0.25}};
    publishContainers();
    gameData.GameType(GAME_TYPE::TWO_WAYS);
    gamePrefs.highSpeedScoreIncrement = 2;
    gameData.tilesMoveSpeed = 34.5f; // display 75.9: distance, high speed and opposite-lane points
    buildPlayer();
    OppositeDirectionTrigger* lanes = oppositeLanes();
    quarters.step(); // distance 8.625, high speed 0.5
    EXPECT_EQ(race->DistanceScore(), 9);
    EXPECT_EQ(race->HighSpeedScore(), 0);
    lanes->onTriggerEnter(nullptr);
    for (int i = 0; i < 3; ++i)
        closePass();
    // Each pass's zone takes a frame to start, so four frames have run: distance 34.5, high speed
    // 2.0, opposite lane 1.5; then each frame adds 8.625, 0.5 and 0.5.
    const struct {
        int distance, highSpeed, opposite; // 34.5, 2.0, 1.5; 43.125, 2.5, 2.0; 51.75, 3.0, 2.5; ...
    } parts[] = {{34, 2, 2}, {43, 2, 2}, {52, 3, 2}, {60, 4, 3}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.distance);
        EXPECT_EQ(race->DistanceScore(), p.distance);
        EXPECT_EQ(race->HighSpeedScore(), p.highSpeed);
        EXPECT_EQ(race->OppositeDirScore(), p.opposite);
        EXPECT_EQ(race->OvertakesScore(), 1200);
        EXPECT_EQ(race->TotalScore(), p.distance + 1200 + p.highSpeed + p.opposite);
        quarters.step();
    }
    quarters.shutdown();
}

TEST_F(ScoreTrackersTest, AfterTheAccidentTheTotalNoLongerChanges) {
    gameData.GameType(GAME_TYPE::TWO_WAYS);
    gameData.tilesMoveSpeed = 36.4f;
    buildPlayer();
    OppositeDirectionTrigger* lanes = oppositeLanes();
    seconds(1.0);
    lanes->onTriggerEnter(nullptr);
    closePass();
    seconds(1.0);
    race->receiveHitAccident();
    EXPECT_FALSE(race->AreTrackersOn());
    const int32_t total = race->TotalScore();
    ASSERT_GT(total, 0);
    // The two seconds of the wind-down and after: a car sliding back through close-pass zones, still
    // in the opposite lane, at speed, earns nothing.
    for (int i = 0; i < 5; ++i) {
        seconds(1.0);
        closePass();
        EXPECT_EQ(race->TotalScore(), total);
    }
    EXPECT_FALSE(race->IsGameOn());
}

TEST_F(ScoreTrackersTest, AfterSetGameOverNothingAccumulatesButTheComboStillRunsOut) {
    gameData.tilesMoveSpeed = 36.4f;
    buildPlayer();
    seconds(1.0);
    closePass();
    race->SetGameOver();
    const int32_t total = race->TotalScore();
    seconds(3.5);
    EXPECT_EQ(race->TotalScore(), total);
    EXPECT_TRUE(race->AreTrackersOn());
    EXPECT_EQ(race->overtakesTracker()->ComboMultiplier(), 1);
}

} // namespace
} // namespace race_test

// The career's two mission tables as the game state receives them, and the goal test each number
// takes.
#include "game/Laneweaver/MissionTables.h"

#include "game/Global/GameManager.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Laneweaver::Career;

// One expected row: the table and number to apply, and the values the game state must hold
// afterwards. The single target field serves both units, and kind decides whether it is compared
// with totalOvertakes or with flagDistance.
struct RowCase {
    const MissionTable* table;
    const char* tableName;
    int32_t number;
    const char* kind;
    int32_t reward, target, minutes, seconds;
    const char* objective;
};

class MissionRowTest : public testing::TestWithParam<RowCase> {
  protected:
    // The game state lives in a runtime; each test's starts fresh.
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
};

// What a row writes, and that the target of the other kind keeps its value.
TEST_P(MissionRowTest, ARowFillsTheGameStateAndLeavesTheOtherKindsTargetAlone) {
    const RowCase& c = GetParam();
    GameManager& game = GameManager::Instance();
    // Two different negative marks, which no row in the list below has as its target. A field that
    // was left alone can so be told from one that was written, and from a mix-up of the two.
    game.flagDistance = -7;
    game.totalOvertakes = -9;
    // The comparisons below mean nothing if the row was refused, so the test stops here in that
    // case.
    ASSERT_TRUE(applyMissionRow(*c.table, c.number));
    EXPECT_EQ(game.modeType, c.kind);
    EXPECT_EQ(game.MissionReward, c.reward);
    EXPECT_EQ(game.missionMinutes, c.minutes);
    EXPECT_EQ(game.missionSeconds, c.seconds);
    EXPECT_EQ(game.objective, c.objective);
    EXPECT_EQ(game.currentMissionNumber, c.number);
    // The conversion to a string makes this compare characters; two plain character pointers would
    // be compared by address.
    const bool overtakes = std::string(c.kind) == OVERTAKE_MISSION;
    // Row 2 of the level selection, with target 5, must give totalOvertakes 5 and leave
    // flagDistance at -7. Row 0, with target 2000, must give flagDistance 2000 and leave
    // totalOvertakes at -9.
    EXPECT_EQ(game.totalOvertakes, overtakes ? c.target : -9);
    EXPECT_EQ(game.flagDistance, overtakes ? -7 : c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissionRowTest,
    testing::Values(
        // The level selection: the first missions, and the two whose objective names another time.
        RowCase{&LEVEL_SELECTION_MISSIONS, "levels", 0, REACH_FLAG_DESTINATION, 1000, 2000, 1, 45,
                "Reach At Destination Point in 1:45"},
        RowCase{&LEVEL_SELECTION_MISSIONS, "levels", 1, COVER_DISTANCE, 1300, 2500, 2, 10, "Ride 2.5KM 2:10"},
        RowCase{&LEVEL_SELECTION_MISSIONS, "levels", 2, OVERTAKE_MISSION, 2100, 5, 1, 30,
                "Overtake 5 Cars in 1:30"},
        RowCase{&LEVEL_SELECTION_MISSIONS, "levels", 8, OVERTAKE_MISSION, 3500, 12, 4, 30,
                "Overtake 12 Cars in 3:50"},
        RowCase{&LEVEL_SELECTION_MISSIONS, "levels", 19, OVERTAKE_MISSION, 6000, 25, 6, 15,
                "Overtake 25 Cars in 6:55"},
        // The follow-up table's rows 1 to 4 (the missions reached by the next-mission control give
        // more time), and its row 0, whose objective says 2:30 of a 2:45 limit.
        RowCase{&FOLLOW_UP_MISSIONS, "followUp", 0, REACH_FLAG_DESTINATION, 1000, 2000, 2, 45,
                "Reach At Destination Point in 2:30"},
        RowCase{&FOLLOW_UP_MISSIONS, "followUp", 1, COVER_DISTANCE, 1300, 2500, 3, 10, "Ride 2.5KM 3:10"},
        RowCase{&FOLLOW_UP_MISSIONS, "followUp", 2, OVERTAKE_MISSION, 2100, 5, 3, 10,
                "Overtake 5 Cars in 3:10"},
        RowCase{&FOLLOW_UP_MISSIONS, "followUp", 3, OVERTAKE_MISSION, 2300, 7, 4, 15,
                "Overtake 7 Cars in 4:15"},
        RowCase{&FOLLOW_UP_MISSIONS, "followUp", 4, OVERTAKE_MISSION, 2400, 10, 4, 50,
                "Overtake 10 Cars in 4:50"}),
    [](const testing::TestParamInfo<RowCase>& p) {
        // Gives names such as levels8 and followUp0. The table's name has to be part of it because
        // both tables use the same numbers and test names within a suite must be unique.
        return std::string(p.param.tableName) + std::to_string(p.param.number);
    });

// Kind, reward and target must agree in every row. Time limit and objective must agree only from
// row 5 on, since the first five follow-up rows allow longer.
TEST(MissionTables, FromMissionFiveOnBothTablesAgreeAndEachKindHasTheTargetOfItsUnit) {
    for (int32_t n = 0; n < MISSION_COUNT; ++n) {
        const MissionRow& a = LEVEL_SELECTION_MISSIONS[std::size_t(n)];
        const MissionRow& b = FOLLOW_UP_MISSIONS[std::size_t(n)];
        EXPECT_STREQ(a.kind, b.kind) << n;
        EXPECT_EQ(a.reward, b.reward) << n;
        EXPECT_EQ(a.target, b.target) << n;
        if (n >= 5) {
            EXPECT_EQ(a.minutes, b.minutes) << n;
            EXPECT_EQ(a.seconds, b.seconds) << n;
            EXPECT_STREQ(a.objective, b.objective) << n;
        } else {
            // Compared as total seconds, because the fields alone don't show which limit is
            // longer: row 0 has 45 seconds in both tables, but 2:45 is 165 s against 105 s for
            // 1:45.
            EXPECT_GT(b.minutes * 60 + b.seconds, a.minutes * 60 + a.seconds) << n;
        }
        // Metres for the distance kinds, a handful of cars for the overtakes.
        if (std::string(a.kind) == OVERTAKE_MISSION)
            EXPECT_LE(a.target, 25) << n;
        else
            EXPECT_GE(a.target, 2000) << n;
        // Keeps the limit in clock form, with whole minutes carried into the minutes field. From
        // row 5 on this holds for the follow-up table too, as its seconds were found equal above.
        EXPECT_GE(a.seconds, 0) << n;
        EXPECT_LT(a.seconds, 60) << n;
    }
    // The rewards grow with the missions.
    for (int32_t n = 1; n < MISSION_COUNT; ++n)
        EXPECT_GT(LEVEL_SELECTION_MISSIONS[std::size_t(n)].reward,
                  LEVEL_SELECTION_MISSIONS[std::size_t(n - 1)].reward);
}

// goalTestOf gets only the number and never the row, so changing a row's kind without changing
// goalTestOf fails here. One table is enough, since the test above holds the kinds of both equal.
TEST(MissionTables, TheGoalTestGoesByTheNumberAndMatchesEachRowsKind) {
    for (int32_t n = 0; n < MISSION_COUNT; ++n) {
        const std::string kind = LEVEL_SELECTION_MISSIONS[std::size_t(n)].kind;
        // The last branch takes whatever is neither of the first two kinds as an overtake mission,
        // so a further kind would need its own branch here.
        const GOAL_TEST expected = kind == REACH_FLAG_DESTINATION ? GOAL_TEST::DESTINATION
                                   : kind == COVER_DISTANCE       ? GOAL_TEST::DISTANCE
                                                                  : GOAL_TEST::OVERTAKES;
        EXPECT_EQ(goalTestOf(n), expected) << n;
    }
    // Fixed points for each goal: the loop alone would still pass if the table and goalTestOf were
    // changed together.
    EXPECT_EQ(goalTestOf(0), GOAL_TEST::DESTINATION);
    EXPECT_EQ(goalTestOf(15), GOAL_TEST::DISTANCE);
    EXPECT_EQ(goalTestOf(19), GOAL_TEST::OVERTAKES);
    // -1 and 20 lie just outside the valid range of 0 to 19.
    for (const int32_t n : {-1, 20, 1000})
        EXPECT_EQ(goalTestOf(n), GOAL_TEST::NONE) << n;
}

TEST(MissionTables, ANumberWithoutARowChangesNothing) {
    // Made before the first use of GameManager, whose state lives in a runtime; a plain test has
    // no fixture to supply one.
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
    ASSERT_TRUE(applyMissionRow(LEVEL_SELECTION_MISSIONS, 5));
    // This must be a copy. A reference would name the same object as after does below, and the
    // comparisons would then hold whatever the calls had written.
    const GameManager before = GameManager::Instance();
    for (const int32_t n : {-1, 20, 21}) {
        EXPECT_FALSE(applyMissionRow(LEVEL_SELECTION_MISSIONS, n)) << n;
        EXPECT_FALSE(applyMissionRow(FOLLOW_UP_MISSIONS, n)) << n;
        EXPECT_EQ(missionRow(FOLLOW_UP_MISSIONS, n), nullptr) << n;
    }
    const GameManager& after = GameManager::Instance();
    // The literal 5 shows that the first row really was applied, which a comparison with before
    // would not.
    EXPECT_EQ(after.currentMissionNumber, 5);
    EXPECT_EQ(after.objective, before.objective);
    EXPECT_EQ(after.flagDistance, before.flagDistance);
    EXPECT_EQ(after.missionMinutes, before.missionMinutes);
}

} // namespace

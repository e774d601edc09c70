#pragma once
// The career's twenty missions, numbered 0 to 19, in the two tables the game offers them from: the
// level selection's (the garage) and the follow-up table of the race's next-mission control, whose
// rows 0 to 4 give more time than the level selection's. A row's objective is shown as written, as
// a localisation term; where its time differs from the row's time limit (missions 8 and 19 of the
// level selection, 0 of the follow-up table) the countdown takes the time-limit columns.
//
// The goal test of a race is chosen by the mission number, not by the row's kind: 0, 6, 7, 11, 12,
// 16, 17 reach a destination, 1, 5, 9, 10, 15 ride a distance, the others make close overtakes; a
// number outside 0 to 19 has no test (such a race ends only by time-out or crash).
#include <array>
#include <cstdint>

namespace Laneweaver::Career {

inline constexpr const char* REACH_FLAG_DESTINATION = "ReachFlagDestination";
inline constexpr const char* COVER_DISTANCE = "CoverDistance";
inline constexpr const char* OVERTAKE_MISSION = "OvertakeMission";

// Missions won so far: mission k is open when k <= the stored number. It grows by one each time
// the highest open mission is won.
inline constexpr const char* UNLOCKED_LEVELS_KEY = "UnlockedLevels";

inline constexpr int32_t MISSION_COUNT = 20;
inline constexpr int32_t LAST_MISSION = MISSION_COUNT - 1;

struct MissionRow {
    const char* kind;
    int32_t reward;
    int32_t target; // metres for the two distance kinds, close overtakes for "OvertakeMission"
    int32_t minutes;
    int32_t seconds;
    const char* objective;
};

using MissionTable = std::array<MissionRow, MISSION_COUNT>;

extern const MissionTable LEVEL_SELECTION_MISSIONS;
extern const MissionTable FOLLOW_UP_MISSIONS;

// The row `number` of `table`, or nullptr when the number has no row.
const MissionRow* missionRow(const MissionTable& table, int32_t number);

// Copies row `number` of `table` into the run-wide game state: its kind, reward, time limit,
// objective and number, and its target into the distance or the overtakes field (the other keeps
// its value). A number without a row changes nothing; the answer says whether a row was applied.
bool applyMissionRow(const MissionTable& table, int32_t number);

enum class GOAL_TEST : std::uint8_t { NONE, DESTINATION, DISTANCE, OVERTAKES };

GOAL_TEST goalTestOf(int32_t missionNumber);

} // namespace Laneweaver::Career

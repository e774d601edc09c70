/*
 * Holds two constant tables of mission rows and the functions that turn a mission number into race
 * settings. applyMissionRow finds its row through missionRow and writes it into the shared
 * GameManager, while goalTestOf maps the same number to a goal test through its own switch,
 * reading neither table. A row's position is its mission number, so moving or inserting a row
 * renumbers the missions after it and puts them out of step with that switch.
 */
#include "game/Laneweaver/MissionTables.h"

#include "game/Global/GameManager.h"

#include <string_view>

namespace Laneweaver::Career {

// The columns are kind, reward, target, minutes, seconds and objective. All 20 places must be
// filled: std::array accepts a shorter list and zeroes the rest, and a null kind must not reach
// the string_view in applyMissionRow.
const MissionTable LEVEL_SELECTION_MISSIONS{{
    {REACH_FLAG_DESTINATION, 1000, 2000, 1, 45, "Reach At Destination Point in 1:45"},
    {COVER_DISTANCE, 1300, 2500, 2, 10, "Ride 2.5KM 2:10"},
    {OVERTAKE_MISSION, 2100, 5, 1, 30, "Overtake 5 Cars in 1:30"},
    {OVERTAKE_MISSION, 2300, 7, 2, 15, "Overtake 7 Cars in 2:15"},
    {OVERTAKE_MISSION, 2400, 10, 3, 45, "Overtake 10 Cars in 3:45"},
    {COVER_DISTANCE, 2500, 3500, 4, 10, "Ride 3.5KM 4:10"},
    {REACH_FLAG_DESTINATION, 2700, 4500, 4, 40, "Reach At Destination Point in 4:40"},
    {REACH_FLAG_DESTINATION, 3000, 5000, 4, 30, "Reach At Destination Point in 4:30"},
    {OVERTAKE_MISSION, 3500, 12, 4, 30, "Overtake 12 Cars in 3:50"},
    {COVER_DISTANCE, 3750, 4000, 4, 10, "Ride 4KM 4:10"},
    {COVER_DISTANCE, 3800, 5000, 4, 30, "Ride 5KM 4:30"},
    {REACH_FLAG_DESTINATION, 4000, 4000, 3, 30, "Reach At Destination Point in 3:30"},
    {REACH_FLAG_DESTINATION, 4300, 5000, 4, 15, "Reach At Destination Point in 4:15"},
    {OVERTAKE_MISSION, 4500, 15, 6, 15, "Overtake 15 Cars in 6:15"},
    {OVERTAKE_MISSION, 4750, 15, 4, 45, "Overtake 15 Cars in 4:45"},
    {COVER_DISTANCE, 5000, 5000, 4, 15, "Ride 5KM 4:15"},
    {REACH_FLAG_DESTINATION, 5200, 6400, 4, 50, "Reach At Destination Point in 4:50"},
    {REACH_FLAG_DESTINATION, 5500, 8000, 5, 15, "Reach At Destination Point in 5:15"},
    {OVERTAKE_MISSION, 5850, 20, 5, 45, "Overtake 20 Cars in 5:45"},
    {OVERTAKE_MISSION, 6000, 25, 6, 15, "Overtake 25 Cars in 6:55"},
}};

// Kinds, rewards and targets equal the level selection's row by row, and rows 5 to 19 are the same
// throughout, so a change to one of those belongs in both tables. Row 2, for instance, allows 3:10
// here against 1:30 there for the same 5 cars.
const MissionTable FOLLOW_UP_MISSIONS{{
    {REACH_FLAG_DESTINATION, 1000, 2000, 2, 45, "Reach At Destination Point in 2:30"},
    {COVER_DISTANCE, 1300, 2500, 3, 10, "Ride 2.5KM 3:10"},
    {OVERTAKE_MISSION, 2100, 5, 3, 10, "Overtake 5 Cars in 3:10"},
    {OVERTAKE_MISSION, 2300, 7, 4, 15, "Overtake 7 Cars in 4:15"},
    {OVERTAKE_MISSION, 2400, 10, 4, 50, "Overtake 10 Cars in 4:50"},
    {COVER_DISTANCE, 2500, 3500, 4, 10, "Ride 3.5KM 4:10"},
    {REACH_FLAG_DESTINATION, 2700, 4500, 4, 40, "Reach At Destination Point in 4:40"},
    {REACH_FLAG_DESTINATION, 3000, 5000, 4, 30, "Reach At Destination Point in 4:30"},
    {OVERTAKE_MISSION, 3500, 12, 4, 30, "Overtake 12 Cars in 3:50"},
    {COVER_DISTANCE, 3750, 4000, 4, 10, "Ride 4KM 4:10"},
    {COVER_DISTANCE, 3800, 5000, 4, 30, "Ride 5KM 4:30"},
    {REACH_FLAG_DESTINATION, 4000, 4000, 3, 30, "Reach At Destination Point in 3:30"},
    {REACH_FLAG_DESTINATION, 4300, 5000, 4, 15, "Reach At Destination Point in 4:15"},
    {OVERTAKE_MISSION, 4500, 15, 6, 15, "Overtake 15 Cars in 6:15"},
    {OVERTAKE_MISSION, 4750, 15, 4, 45, "Overtake 15 Cars in 4:45"},
    {COVER_DISTANCE, 5000, 5000, 4, 15, "Ride 5KM 4:15"},
    {REACH_FLAG_DESTINATION, 5200, 6400, 4, 50, "Reach At Destination Point in 4:50"},
    {REACH_FLAG_DESTINATION, 5500, 8000, 5, 15, "Reach At Destination Point in 5:15"},
    {OVERTAKE_MISSION, 5850, 20, 5, 45, "Overtake 20 Cars in 5:45"},
    {OVERTAKE_MISSION, 6000, 25, 6, 15, "Overtake 25 Cars in 6:55"},
}};

// The result points into the table itself, so it stays valid as long as the table does and nobody
// has to free it.
const MissionRow* missionRow(const MissionTable& table, int32_t number) {
    // The sign is tested before the cast below, since -1 as a size_t would become a huge index.
    if (number < 0 || number >= MISSION_COUNT) return nullptr;
    return &table[std::size_t(number)];
}

// The row is looked up before GameManager is touched, so a bad number leaves the previous
// mission's settings whole.
bool applyMissionRow(const MissionTable& table, int32_t number) {
    const MissionRow* row = missionRow(table, number);
    if (!row) return false;
    GameManager& game = GameManager::Instance();
    game.modeType = row->kind;
    game.MissionReward = row->reward;
    game.missionMinutes = row->minutes;
    game.missionSeconds = row->seconds;
    game.objective = row->objective;
    game.currentMissionNumber = number;
    // Comparing through string_view matches the text, not the pointer, so it does not depend on
    // where the literal is stored. Mission 2 puts 5 into totalOvertakes, and mission 1 puts 2500
    // into flagDistance.
    if (std::string_view(row->kind) == OVERTAKE_MISSION)
        game.totalOvertakes = row->target;
    else
        game.flagDistance = row->target;
    return true;
}

// The groups agree with the kind column of both tables, for example 8 is an overtake row and is
// listed under OVERTAKES. Nothing ties the two together, so changing a row's kind means moving its
// number here as well.
GOAL_TEST goalTestOf(int32_t missionNumber) {
    switch (missionNumber) {
    case 0:
    case 6:
    case 7:
    case 11:
    case 12:
    case 16:
    case 17:
        return GOAL_TEST::DESTINATION;
    case 1:
    case 5:
    case 9:
    case 10:
    case 15:
        return GOAL_TEST::DISTANCE;
    case 2:
    case 3:
    case 4:
    case 8:
    case 13:
    case 14:
    case 18:
    case 19:
        return GOAL_TEST::OVERTAKES;
    default:
        return GOAL_TEST::NONE;
    }
}

} // namespace Laneweaver::Career

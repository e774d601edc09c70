#pragma once
// The race master's score figures in one record, read in one place by the race screen and the
// game-over panel.
#include <cstdint>

namespace Assets::Source::Game::Race {
class RaceMaster;
}

namespace Assets::Source::UI::Base {

struct RaceStatistics {
    int32_t TotalScore = 0;
    int32_t DistanceScore = 0;
    int32_t DistanceTraveled = 0;
    int32_t OvertakesScore = 0;
    int32_t CloseOvertakes = 0;
    int32_t HighSpeedScore = 0;
    float HighSpeedTime = 0.0f; // seconds
    int32_t OppositeDirScore = 0;
    float OppositeDirTime = 0.0f; // seconds
};

// The figures of `master`; all zero without one.
RaceStatistics readRaceStatistics(const Game::Race::RaceMaster* master);

} // namespace Assets::Source::UI::Base

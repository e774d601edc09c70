/*
 * Copies the race master's score getters into a plain record, so callers work on a snapshot that
 * later scoring does not change and need no null check of their own.
 */
#include "game/Assets/Source/UI/Base/RaceStatistics.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"

namespace Assets::Source::UI::Base {

RaceStatistics readRaceStatistics(const Game::Race::RaceMaster* master) {
    RaceStatistics s;
    // The member initializers have already set the figures to zero.
    if (!master) return s;
    s.TotalScore = master->TotalScore();
    s.DistanceScore = master->DistanceScore();
    s.DistanceTraveled = master->DistanceTraveled();
    s.OvertakesScore = master->OvertakesScore();
    s.CloseOvertakes = master->CloseOvertakes();
    s.HighSpeedScore = master->HighSpeedScore();
    s.HighSpeedTime = master->HighSpeedTime();
    s.OppositeDirScore = master->OppositeDirScore();
    s.OppositeDirTime = master->OppositeDirTime();
    return s;
}

} // namespace Assets::Source::UI::Base

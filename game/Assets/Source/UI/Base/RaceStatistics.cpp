#include "game/Assets/Source/UI/Base/RaceStatistics.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"

namespace Assets::Source::UI::Base {

RaceStatistics readRaceStatistics(const Game::Race::RaceMaster* master) {
    RaceStatistics s;
    if (!master) return s;
    // The race master keeps no scores yet: its score trackers come with the traffic and scoring
    // work, and these reads go to its score properties then.
    return s;
}

} // namespace Assets::Source::UI::Base

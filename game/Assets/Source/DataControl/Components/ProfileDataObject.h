#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::Components {

// The player's progress, saved as ProfileData.dat.
struct ProfileDataObject {
    int32_t cash = 0;
    int32_t highestScoreOneWay = 0;
    int32_t highestScoreTwoWays = 0;

    ProfileDataObject() = default;
    ProfileDataObject(int32_t cash_, int32_t highestScoreOneWay_, int32_t highestScoreTwoWays_)
        : cash(cash_), highestScoreOneWay(highestScoreOneWay_), highestScoreTwoWays(highestScoreTwoWays_) {}

    friend bool operator==(const ProfileDataObject&, const ProfileDataObject&) = default;
};

} // namespace Assets::Source::DataControl::Components

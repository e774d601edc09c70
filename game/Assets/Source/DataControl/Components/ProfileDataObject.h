/*
 * Holds the cash and the best score for each road kind as a plain value, compared field by field.
 */
#pragma once

#include <cstdint>

namespace Assets::Source::DataControl::Components {

// The player's progress, saved as ProfileData.dat.
struct ProfileDataObject {
    int32_t cash = 0;
    int32_t highestScoreOneWay = 0;
    int32_t highestScoreTwoWays = 0;

    ProfileDataObject() = default;
    // All three arguments are int32_t, so a swapped pair compiles silently; values are stored
    // unchecked.
    ProfileDataObject(int32_t _cash, int32_t _highestScoreOneWay, int32_t _highestScoreTwoWays)
        : cash(_cash), highestScoreOneWay(_highestScoreOneWay), highestScoreTwoWays(_highestScoreTwoWays) {}

    friend bool operator==(const ProfileDataObject&, const ProfileDataObject&) = default;
};

} // namespace Assets::Source::DataControl::Components

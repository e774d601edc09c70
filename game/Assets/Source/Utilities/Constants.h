#pragma once
// Names shared across the game: save files and preference keys.

namespace Assets::Source::Utilities {

struct Constants {
    // Save files, below Application::persistentDataPath().
    static constexpr const char* PPATH_PROFILE_DATA = "ProfileData.dat";
    static constexpr const char* PPATH_CARS_DATA = "CarsData.dat";

    // Preference keys.
    // Present (as the string "check") once the application has run.
    static constexpr const char* PREF_FIRST_RUN = "run0";
    // Mirror of the player's cash, adjusted on every change of cash.
    static constexpr const char* PREF_USER_EARNING = "UserEarningPreff";
};

} // namespace Assets::Source::Utilities

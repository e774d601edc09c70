#pragma once
// The project's data containers and their assets. The eight containers live in a run-wide slot of
// the current runtime: scenes come and go, the containers stay (their addresses never change, so the
// containers' `instance` pointers stay good) until the runtime ends; a new runtime starts with
// containers at their code defaults.
//
// Their starting values come from the JSON assets in content/data. Loading validates every file
// completely: an unknown or doubled field, a wrong type, a missing required field, a value outside
// its type's range, an unknown enumeration name, an unknown template name, a list too long or
// empty. The first fault is reported as one line naming the file, the field (as a JSON path) and
// the value, and nothing is changed. The game refuses to start on a broken asset.
#include "game/Assets/Source/DataControl/AudioData/AudioDataContainer.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/GamePreferences/GamePrefsContainer.h"
#include "game/Assets/Source/DataControl/Profile/ProfileDataContainer.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Assets/Source/DataControl/Traffic/TrafficResourcesContainer.h"
#include "game/Assets/Source/DataControl/UI/UiDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"

#include "engine/platform/Application.h"

#include <filesystem>

namespace content {

struct DataContainers {
    Assets::Source::DataControl::GameData::GameDataContainer gameData;
    Assets::Source::DataControl::SettingsData::SettingsDataContainer settings;
    Assets::Source::DataControl::GamePreferences::GamePrefsContainer gamePrefs;
    Assets::Source::DataControl::AudioData::AudioDataContainer audio;
    Assets::Source::DataControl::Traffic::TrafficResourcesContainer traffic;
    Assets::Source::DataControl::UI::UiDataContainer ui;
    Assets::Source::DataControl::Profile::ProfileDataContainer profile;
    Assets::Source::DataControl::VehiclesData::CarsResourcesContainer cars;
};

// The asset files, inside the data folder.
inline constexpr const char* GAME_DATA_ASSET = "game.json";
inline constexpr const char* SETTINGS_ASSET = "settings.json";
inline constexpr const char* GAME_PREFS_ASSET = "gamePrefs.json";
inline constexpr const char* AUDIO_ASSET = "audio.json";
inline constexpr const char* TRAFFIC_ASSET = "traffic.json";
inline constexpr const char* UI_ASSET = "ui.json";
inline constexpr const char* CATALOGUE_ASSET = "catalogue.json";

// The current runtime's containers, made on first use; a runtime must exist.
DataContainers& dataContainers();

// The shipped data folder, content/data.
std::filesystem::path contentDataDir();

// Reads and validates every asset of `dataDir` and, when all are sound, puts every container
// (the profile included, which has no asset) back to the assets' values. Template names are
// resolved against the content's templates, which are made in the current runtime if needed, so a
// runtime must exist. On failure the containers keep their values and the status says what is wrong.
engine::Status loadContainerAssets(const std::filesystem::path& dataDir);

} // namespace content

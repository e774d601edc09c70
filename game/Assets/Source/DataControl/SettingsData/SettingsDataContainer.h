#pragma once
// The player's settings: steering input, sensitivities, the two on-screen control sets, volumes
// and the graphics quality, and the tilt steering's strength and level.
//
// What the player chooses in the settings panel is kept in the preference store and comes back at
// the next start: loadContainer (each scene's data master, when it starts) takes the stored
// choices over the asset's values and applies a stored quality level to the engine at once;
// saveContainer writes the settings that changed since they were loaded or last written (the
// settings panel saves after every change), so a run in which the player changes nothing writes
// no key. Without a stored quality the level shown is the one the engine runs at (HIGH, or MID on a
// window the software renderer holds lower), so what the panel shows is what the player sees.
// Stored values outside their range are ignored with a warning.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Assets::Source::DataControl::SettingsData {

enum class INPUT_TYPE : int32_t { TILT = 0, BUTTONS = 1 };
enum class QUALITY_LEVEL : int32_t { LOW = 0, MID = 1, HIGH = 2 };

// "TILT", "BUTTONS"; "LOW", "MID", "HIGH": the names the settings panel shows and the store keeps.
std::string_view inputTypeName(INPUT_TYPE type);
std::string_view qualityLevelName(QUALITY_LEVEL level);
std::optional<INPUT_TYPE> inputTypeFromName(std::string_view name);
std::optional<QUALITY_LEVEL> qualityLevelFromName(std::string_view name);

class SettingsDataContainer : public Base::BaseDataContainer {
  public:
    // The one settings container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<SettingsDataContainer> instance;
    // The frame rate the game asks of the application (and the frame time of a headless run).
    static constexpr int TARGET_FRAME_RATE = 75;

    // Preference keys of the player's choices.
    static constexpr const char* INPUT_TYPE_KEY = "InputType";         // string: "TILT" or "BUTTONS"
    static constexpr const char* QUALITY_KEY = "QualityLevel";         // string: "LOW", "MID", "HIGH"
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";     // float 0..1
    static constexpr const char* EFFECTS_VOLUME_KEY = "SoundFxVolume"; // float 0..1
    static constexpr const char* TILT_SENSITIVITY_KEY = "TiltSensitivity";
    static constexpr const char* TILT_CENTRE_KEY = "TiltCentre";

    // The tilt sensitivity's steps in the settings panel.
    static constexpr float TILT_SENSITIVITY_MIN = 0.25f;
    static constexpr float TILT_SENSITIVITY_MAX = 2.0f;
    static constexpr float TILT_SENSITIVITY_STEP = 0.25f;

    // `storedQualityLevel` is the level the asset holds; it is stored without applying it.
    explicit SettingsDataContainer(QUALITY_LEVEL storedQualityLevel = QUALITY_LEVEL::LOW)
        : _qualityLevel(storedQualityLevel) {}

    INPUT_TYPE inputType = INPUT_TYPE::TILT;
    float buttonsSensitivity = 1.0f;
    float tiltDelay = 0.05f;
    engine::Handle<engine::GameObject> accelerometerControls; // control set used with tilt steering
    engine::Handle<engine::GameObject> buttonsControls;       // control set used with button steering
    float soundEffectsVolume = 0.5f;
    float musicVolume = 0.5f;
    // Tilt steering: the reading times buttonsSensitivity times this, measured from tiltCentre, the
    // sideways reading the player last took as level (a pad held at an angle, a phone on a stand).
    float tiltSensitivity = 1.0f;
    float tiltCentre = 0.0f;

    // Takes `sidewaysReading` (the accelerometer's x now) as level for tilt steering, and keeps it.
    void recentreTilt(float sidewaysReading);

    // Graphics quality. Writing a different level applies it to the engine at once; writing the
    // level already stored does nothing.
    QUALITY_LEVEL QualityLevel() const { return _qualityLevel; }
    void QualityLevel(QUALITY_LEVEL value);

    // Sets the engine's quality level for `level` (LOW 0, MID 2, HIGH 5), expensive changes included.
    void applyQuality(QUALITY_LEVEL level);
    // The engine's quality index of a level, and the level an engine index stands nearest to.
    static int engineIndex(QUALITY_LEVEL level);
    static QUALITY_LEVEL levelForEngineIndex(int index);

    // Publishes the instance, turns vertical sync off and aims at 75 frames per second.
    void initializeContainer() override;
    // The player's stored choices (see the top of this file), and the stored key bindings into the
    // runtime's input.
    void loadContainer() override;
    // Writes the choices that changed since the last load or save.
    void saveContainer() override;
    void createContainerData() override {}

  private:
    struct Choices {
        INPUT_TYPE inputType = INPUT_TYPE::TILT;
        QUALITY_LEVEL quality = QUALITY_LEVEL::LOW;
        float musicVolume = 0.0f;
        float soundEffectsVolume = 0.0f;
        float tiltSensitivity = 1.0f;
        float tiltCentre = 0.0f;
    };
    Choices current() const;

    QUALITY_LEVEL _qualityLevel;
    Choices _written; // what the store holds (or what was loaded without a stored key)
};

} // namespace Assets::Source::DataControl::SettingsData

#pragma once
// The player's settings: steering input, sensitivities, the two on-screen control sets, volumes
// and the graphics quality. Not saved: every start begins with the values of the settings asset.
#include "game/Assets/Source/DataControl/Base/BaseDataContainer.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace Assets::Source::DataControl::SettingsData {

enum class INPUT_TYPE : int32_t { TILT = 0, BUTTONS = 1 };
enum class QUALITY_LEVEL : int32_t { LOW = 0, MID = 1, HIGH = 2 };

class SettingsDataContainer : public Base::BaseDataContainer {
  public:
    // The one settings container, set by initializeContainer (the last one initialised wins).
    static inline Utilities::RunInstance<SettingsDataContainer> instance;
    // The frame rate the game asks of the application (and the frame time of a headless run).
    static constexpr int TARGET_FRAME_RATE = 75;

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

    // Graphics quality. Writing a different level applies it to the engine at once; writing the
    // level already stored does nothing.
    QUALITY_LEVEL QualityLevel() const { return _qualityLevel; }
    void QualityLevel(QUALITY_LEVEL value);

    // Sets the engine's quality level for `level` (LOW 0, MID 2, HIGH 5), expensive changes included.
    void applyQuality(QUALITY_LEVEL level);

    // Publishes the instance, turns vertical sync off and aims at 75 frames per second.
    void initializeContainer() override;
    // The settings are not saved.
    void saveContainer() override {}
    void loadContainer() override {}
    void createContainerData() override {}

  private:
    QUALITY_LEVEL _qualityLevel;
};

} // namespace Assets::Source::DataControl::SettingsData

#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <string>

namespace Assets::Source::DataControl::SettingsData {

void SettingsDataContainer::initializeContainer() {
    instance = this;
    engine::Application::setVSyncCount(0);
    engine::Application::setTargetFrameRate(TARGET_FRAME_RATE);
}

void SettingsDataContainer::QualityLevel(QUALITY_LEVEL value) {
    if (value == _qualityLevel) return;
    _qualityLevel = value;
    applyQuality(value);
}

void SettingsDataContainer::applyQuality(QUALITY_LEVEL level) {
    int index = 0;
    switch (level) {
    case QUALITY_LEVEL::LOW:
        index = 0;
        break;
    case QUALITY_LEVEL::MID:
        index = 2;
        break;
    case QUALITY_LEVEL::HIGH:
        index = 5;
        break;
    default:
        engine::Log::warning("Unknown quality level " + std::to_string(static_cast<int32_t>(level)));
        return;
    }
    engine::Application::setQualityLevel(index, true);
}

} // namespace Assets::Source::DataControl::SettingsData

/*
 * Connects the settings buttons to SettingsDataContainer and shows its values. Each handler
 * changes the container or the window mode and ends in changed, which saves and clicks; the texts
 * and fills are not touched there, because update reads everything back each frame. The panel's
 * two volume members are only copies of the container's values.
 */
#include "game/Assets/Source/UI/Components/SettingsPanel.h"

#include "game/Assets/Source/Audio/Components/AudioObject.h"
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"
#include "game/Laneweaver/WindowMode.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/packages/localization/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <string_view>

namespace Assets::Source::UI::Components {

namespace {

using DataControl::SettingsData::INPUT_TYPE;
using DataControl::SettingsData::QUALITY_LEVEL;
using DataControl::SettingsData::SettingsDataContainer;

void show(const engine::Handle<engine::ui::Text>& text, std::string_view value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->setText(value);
}

void fill(const engine::Handle<engine::ui::Image>& image, float amount) {
    // A volume step may carry the value up to half a step past its end, for example 0.94 to 1.04
    // with a step of 0.1; the bar still shows 1.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (engine::ui::Image* i = image.get(); i && i->fillAmount() != amount) i->setFillAmount(amount);
}

} // namespace

void SettingsPanel::start() {
    _scratch.reserve(32);
    if (SettingsDataContainer* settings = SettingsDataContainer::instance)
        settings->applyQuality(settings->QualityLevel());
    update();
}

void SettingsPanel::update() {
    const SettingsDataContainer* settings = SettingsDataContainer::instance;
    if (!settings) return;
    show(controlsButtonText, DataControl::SettingsData::inputTypeName(settings->inputType));
    show(qualityButtonText, DataControl::SettingsData::qualityLevelName(settings->QualityLevel()));
    currentMusicVolume = settings->musicVolume;
    currentSoundFxVolume = settings->soundEffectsVolume;
    fill(soundLevelFillImage, currentSoundFxVolume);
    fill(musicLevelFillImage, currentMusicVolume);
    show(windowModeButtonText, Laneweaver::WindowMode::fullscreen() ? "FULLSCREEN" : "WINDOWED");
    // The bar shows the share of the maximum, counted from zero and not from TILT_SENSITIVITY_MIN.
    const float span = SettingsDataContainer::TILT_SENSITIVITY_MAX;
    fill(tiltSensitivityFillImage, settings->tiltSensitivity / span);
    if (engine::ui::Text* t = tiltSensitivityText.get()) {
        _scratch.clear();
        fmt::format_to(std::back_inserter(_scratch), "{:.2f}", settings->tiltSensitivity);
        // Compared as text, so a change too small to alter the second decimal writes nothing.
        if (t->text() != _scratch) t->setText(_scratch);
    }
}

// Must come after the new value is in the container, or the save would keep the old one.
void SettingsPanel::changed() {
    if (SettingsDataContainer* settings = SettingsDataContainer::instance) settings->saveContainer();
    if (auto* sounds = Audio::Components::AudioObject::instance.get()) sounds->playClickSound();
}

void SettingsPanel::switchControl() {
    SettingsDataContainer* settings = SettingsDataContainer::instance;
    if (!settings) return;
    // An input type other than these two is left as it is, though the save and the click still
    // follow.
    if (settings->inputType == INPUT_TYPE::TILT)
        settings->inputType = INPUT_TYPE::BUTTONS;
    else if (settings->inputType == INPUT_TYPE::BUTTONS)
        settings->inputType = INPUT_TYPE::TILT;
    changed();
}

void SettingsPanel::switchQuality() {
    SettingsDataContainer* settings = SettingsDataContainer::instance;
    if (!settings) return;
    const QUALITY_LEVEL level = settings->QualityLevel();
    // Cycles LOW, MID, HIGH and back to LOW. Adding 1 relies on the enum values being consecutive
    // with HIGH last; testing for HIGH first keeps the sum inside the enum.
    settings->QualityLevel(level == QUALITY_LEVEL::HIGH
                               ? QUALITY_LEVEL::LOW
                               : static_cast<QUALITY_LEVEL>(static_cast<int32_t>(level) + 1));
    changed();
}

// A step is taken while the volume is more than half a step short of its end: the steps add up in
// floats, so five lowers from 0.5 end a hair above 0 (or five rises a hair below 1), and a plain
// "above 0" would take a sixth step to -0.1. The copy is taken afresh, so two presses in one frame
// cannot step past the end either.
void SettingsPanel::stepVolume(float& volume, float current, float step) {
    // The sign of step gives the direction, so the margin needs its absolute value. With a step of
    // 0.1 it is 0.05: a rise from 0.9 is taken, as 0.9 is below 0.95, and a rise from 1.0 is not.
    // A refused step still saves and clicks.
    const float margin = std::abs(step) * 0.5f;
    if ((step > 0.0f && current < 1.0f - margin) || (step < 0.0f && current > margin)) volume += step;
    changed();
}

// The container's volume goes in by reference, so stepVolume changes it in place. The assignment
// inside the call refreshes the panel's copy and passes that same value as current, the one the
// limit is tested against. The other three volume handlers work the same way.
void SettingsPanel::SoundFxRise() {
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        stepVolume(s->soundEffectsVolume, currentSoundFxVolume = s->soundEffectsVolume, soundIncrementValue);
}
void SettingsPanel::SoundFxLower() {
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        stepVolume(s->soundEffectsVolume, currentSoundFxVolume = s->soundEffectsVolume, -soundIncrementValue);
}
void SettingsPanel::MusicRise() {
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        stepVolume(s->musicVolume, currentMusicVolume = s->musicVolume, soundIncrementValue);
}
void SettingsPanel::MusicLower() {
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        stepVolume(s->musicVolume, currentMusicVolume = s->musicVolume, -soundIncrementValue);
}

// Toggles from the mode WindowMode reports now, not from a copy held here, so a switch made
// outside the panel is taken into account.
void SettingsPanel::switchWindowMode() {
    Laneweaver::WindowMode::set(!Laneweaver::WindowMode::fullscreen());
    changed();
}

void SettingsPanel::TiltSensitivityRise() {
    // The min stops the last step exactly at the maximum, so unlike the volumes this value cannot
    // overshoot, even when the range is not a whole number of steps.
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        s->tiltSensitivity = std::min(s->tiltSensitivity + SettingsDataContainer::TILT_SENSITIVITY_STEP,
                                      SettingsDataContainer::TILT_SENSITIVITY_MAX);
    changed();
}

void SettingsPanel::TiltSensitivityLower() {
    // The same limit at the lower end: a step that would pass the minimum lands on it.
    if (SettingsDataContainer* s = SettingsDataContainer::instance)
        s->tiltSensitivity = std::max(s->tiltSensitivity - SettingsDataContainer::TILT_SENSITIVITY_STEP,
                                      SettingsDataContainer::TILT_SENSITIVITY_MIN);
    changed();
}

void SettingsPanel::RecentreTilt() {
    // The device is read only while a runtime exists. Just the x component of the acceleration is
    // handed over as the new level position; without a runtime the old one stays, and the save and
    // click still happen.
    if (SettingsDataContainer* s = SettingsDataContainer::instance; s && engine::Runtime::exists())
        s->recentreTilt(engine::Input::acceleration().x);
    changed();
}

} // namespace Assets::Source::UI::Components

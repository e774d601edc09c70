/*
 * Moves the player's choices between the fields and the preference store, and passes the frame
 * pacing and quality level to the engine. The name tables turn enum values into the stored text,
 * and the stored... helpers read entries back, giving nothing for a missing or unusable one so
 * that the field keeps its value. loadContainer ends with a snapshot in _written, and
 * saveContainer compares against it to find what to write. A load therefore has to precede the
 * first save, or the comparison runs against the defaults of Choices.
 */
#include "game/Assets/Source/DataControl/SettingsData/SettingsDataContainer.h"

#include "game/Laneweaver/KeyBindings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace Assets::Source::DataControl::SettingsData {

namespace {

// Both directions of the conversion read these tables, so a new enum value needs one entry here.
// Renaming an entry makes choices already stored under the old name unusable: they are ignored
// with a warning.
constexpr std::array<std::pair<INPUT_TYPE, std::string_view>, 2> INPUT_NAMES{
    {{INPUT_TYPE::TILT, "TILT"}, {INPUT_TYPE::BUTTONS, "BUTTONS"}}};
constexpr std::array<std::pair<QUALITY_LEVEL, std::string_view>, 3> QUALITY_NAMES{
    {{QUALITY_LEVEL::LOW, "LOW"}, {QUALITY_LEVEL::MID, "MID"}, {QUALITY_LEVEL::HIGH, "HIGH"}}};

// A value that is not in the table gives an empty name.
template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return "";
}

// The match is exact, including case: "LOW" is found, "low" gives nothing.
template <class E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view name) {
    for (const auto& [v, n] : names)
        if (n == name) return v;
    return std::nullopt;
}

void ignored(const char* key, const std::string& value, const char* expected) {
    engine::Log::warning(std::string("The stored setting ") + key + " = '" + value + "' is not " + expected +
                         "; the game keeps its own value");
}

// A stored float in [lo, hi], or nothing (with a warning for one out of range).
std::optional<float> storedFloat(const char* key, float lo, float hi) {
    if (!engine::Prefs::hasKey(key)) return std::nullopt;
    const float v = engine::Prefs::getFloat(key, std::nanf(""));
    // Written as a negated range test so that NaN, the fallback above, is refused too, since its
    // comparisons are false. For the range 0 to 1, a stored 1.2 is refused, while 0 and 1
    // themselves pass.
    if (!(v >= lo && v <= hi)) {
        ignored(key, std::to_string(v), "a number in its range");
        return std::nullopt;
    }
    return v;
}

template <class E, std::size_t N>
std::optional<E> storedName(const char* key, const std::array<std::pair<E, std::string_view>, N>& names) {
    if (!engine::Prefs::hasKey(key)) return std::nullopt;
    const std::string name = engine::Prefs::getString(key);
    const std::optional<E> value = valueIn(names, name);
    if (!value) ignored(key, name, "one of the setting's names");
    return value;
}

} // namespace

std::string_view inputTypeName(INPUT_TYPE type) {
    return nameIn(INPUT_NAMES, type);
}
std::string_view qualityLevelName(QUALITY_LEVEL level) {
    return nameIn(QUALITY_NAMES, level);
}
std::optional<INPUT_TYPE> inputTypeFromName(std::string_view name) {
    return valueIn(INPUT_NAMES, name);
}
std::optional<QUALITY_LEVEL> qualityLevelFromName(std::string_view name) {
    return valueIn(QUALITY_NAMES, name);
}

void SettingsDataContainer::initializeContainer() {
    instance = this;
    engine::Application::setVSyncCount(0);
    engine::Application::setTargetFrameRate(TARGET_FRAME_RATE);
}

void SettingsDataContainer::QualityLevel(QUALITY_LEVEL value) {
    // Compares with the remembered level, not with the engine's. If something else moved the
    // engine, choosing the same level again does not bring it back; loadContainer makes that check
    // for a stored level.
    if (value == _qualityLevel) return;
    _qualityLevel = value;
    applyQuality(value);
}

// levelForEngineIndex leads each of the three indices back to its level, and the two must stay in
// step. The -1 after the switch is for a number cast to the enum that matches no enumerator;
// applyQuality tests for it.
int SettingsDataContainer::engineIndex(QUALITY_LEVEL level) {
    switch (level) {
    case QUALITY_LEVEL::LOW:
        return 0;
    case QUALITY_LEVEL::MID:
        return 2;
    case QUALITY_LEVEL::HIGH:
        return 5;
    }
    return -1;
}

// Indices up to 1 read as LOW, 2 and 3 as MID, and 4 and above as HIGH.
QUALITY_LEVEL SettingsDataContainer::levelForEngineIndex(int index) {
    return index <= 1 ? QUALITY_LEVEL::LOW : index <= 3 ? QUALITY_LEVEL::MID : QUALITY_LEVEL::HIGH;
}

void SettingsDataContainer::applyQuality(QUALITY_LEVEL level) {
    const int index = engineIndex(level);
    if (index < 0) {
        engine::Log::warning("Unknown quality level " + std::to_string(static_cast<int32_t>(level)));
        return;
    }
    engine::Application::setQualityLevel(index, true);
}

void SettingsDataContainer::recentreTilt(float sidewaysReading) {
    // Held to the range that loadContainer accepts for this key; a stored 1.3 would be dropped
    // with a warning at the next load.
    tiltCentre = std::clamp(sidewaysReading, -1.0f, 1.0f);
    saveContainer();
}

// Filled by position, so the order must match the members of Choices; swapping the two volumes
// would still compile. buttonsSensitivity and tiltDelay are not among the choices, so
// saveContainer does not store them.
SettingsDataContainer::Choices SettingsDataContainer::current() const {
    return Choices{inputType, _qualityLevel, musicVolume, soundEffectsVolume, tiltSensitivity, tiltCentre};
}

void SettingsDataContainer::loadContainer() {
    if (auto v = storedName(INPUT_TYPE_KEY, INPUT_NAMES)) inputType = *v;
    if (auto v = storedFloat(MUSIC_VOLUME_KEY, 0.0f, 1.0f)) musicVolume = *v;
    if (auto v = storedFloat(EFFECTS_VOLUME_KEY, 0.0f, 1.0f)) soundEffectsVolume = *v;
    if (auto v = storedFloat(TILT_SENSITIVITY_KEY, TILT_SENSITIVITY_MIN, TILT_SENSITIVITY_MAX))
        tiltSensitivity = *v;
    if (auto v = storedFloat(TILT_CENTRE_KEY, -1.0f, 1.0f)) tiltCentre = *v;
    if (auto v = storedName(QUALITY_KEY, QUALITY_NAMES)) {
        // The player's level, applied now: at the first scene of a start, and again only when
        // something else moved the engine off it.
        _qualityLevel = *v;
        if (engine::Application::qualityLevel() != engineIndex(*v)) applyQuality(*v);
    } else {
        // Only the shown level follows the engine and nothing is applied: an engine at index 3
        // gives MID and stays at 3.
        _qualityLevel = levelForEngineIndex(engine::Application::qualityLevel());
    }
    // The bindings go into the runtime's input, so they are skipped when there is no runtime. They
    // are not part of Choices, and saveContainer does not write them.
    if (engine::Runtime::exists()) Laneweaver::KeyBindings::load(engine::Input::current().bindings());
    // Has to come last: a field set after this snapshot would look like a change by the player and
    // be written at the next save.
    _written = current();
}

void SettingsDataContainer::saveContainer() {
    const Choices now = current();
    if (now.inputType != _written.inputType)
        engine::Prefs::setString(INPUT_TYPE_KEY, inputTypeName(now.inputType));
    if (now.quality != _written.quality) engine::Prefs::setString(QUALITY_KEY, qualityLevelName(now.quality));
    // The volume steps add up in floats and may end a hair outside 0..1; what is stored is inside.
    if (now.musicVolume != _written.musicVolume)
        engine::Prefs::setFloat(MUSIC_VOLUME_KEY, std::clamp(now.musicVolume, 0.0f, 1.0f));
    if (now.soundEffectsVolume != _written.soundEffectsVolume)
        engine::Prefs::setFloat(EFFECTS_VOLUME_KEY, std::clamp(now.soundEffectsVolume, 0.0f, 1.0f));
    if (now.tiltSensitivity != _written.tiltSensitivity)
        engine::Prefs::setFloat(TILT_SENSITIVITY_KEY, now.tiltSensitivity);
    if (now.tiltCentre != _written.tiltCentre) engine::Prefs::setFloat(TILT_CENTRE_KEY, now.tiltCentre);
    // The snapshot keeps the volumes unclamped. A volume a hair above 1 is stored as 1, and the
    // next save compares the field with its own earlier value and writes nothing, where a clamped
    // snapshot would differ each time.
    _written = now;
}

} // namespace Assets::Source::DataControl::SettingsData

#include "content/ContainerAssets.h"

#include "content/Templates.h"

#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"

#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace {

using json = nlohmann::json;

namespace GD = Assets::Source::DataControl::GameData;
namespace SD = Assets::Source::DataControl::SettingsData;
namespace VD = Assets::Source::DataControl::VehiclesData;
using Assets::Source::DataControl::AudioData::AudioDataContainer;
using Assets::Source::DataControl::GamePreferences::GamePrefsContainer;
using Assets::Source::DataControl::Traffic::TrafficResourcesContainer;
using Assets::Source::DataControl::UI::UiDataContainer;
using Assets::Source::GarageSystem::Components::GaragePaint;
using Handle = engine::Handle<engine::GameObject>;

// ---------------------------------------------------------------------------------------------
// Describing values in error messages

std::string show(const json& value) {
    std::string text = value.dump();
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

std::string kindOf(const json& value) {
    switch (value.type()) {
    case json::value_t::null:
        return "null";
    case json::value_t::object:
        return "an object";
    case json::value_t::array:
        return "an array";
    case json::value_t::string:
        return "a string";
    case json::value_t::boolean:
        return "a boolean";
    case json::value_t::number_float:
        return "a fractional number";
    default:
        return "a number";
    }
}

std::string wrongType(const json& value, std::string_view expected) {
    return show(value) + " is " + kindOf(value) + ", expected " + std::string(expected);
}

std::string joinPath(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string indexPath(const std::string& base, std::size_t index) {
    return base + "[" + std::to_string(index) + "]";
}

// ---------------------------------------------------------------------------------------------
// Conversions of single values; each returns the fault, or nothing when the value is good.

template <class T> constexpr const char* integerDescription();
template <> constexpr const char* integerDescription<uint8_t>() {
    return "an 8-bit unsigned value (0..255)";
}
template <> constexpr const char* integerDescription<uint16_t>() {
    return "a 16-bit unsigned value (0..65535)";
}
template <> constexpr const char* integerDescription<int32_t>() {
    return "a 32-bit signed value (-2147483648..2147483647)";
}

template <class T> std::optional<std::string> toInteger(const json& value, T& out) {
    if (!value.is_number_integer()) return wrongType(value, "a whole number");
    constexpr auto lo = static_cast<int64_t>(std::numeric_limits<T>::min());
    constexpr auto hi = static_cast<uint64_t>(std::numeric_limits<T>::max());
    bool inRange;
    if (value.is_number_unsigned()) {
        inRange = value.get<uint64_t>() <= hi;
    } else {
        const auto v = value.get<int64_t>();
        inRange = v >= lo && (v < 0 || static_cast<uint64_t>(v) <= hi);
    }
    if (!inRange) return show(value) + " is out of range for " + integerDescription<T>();
    out = static_cast<T>(value.get<int64_t>());
    return std::nullopt;
}

struct FloatRange {
    float min;
    float max;
    const char* what; // "a volume"
};

std::optional<std::string> toFloat(const json& value, float& out, const std::optional<FloatRange>& range) {
    if (!value.is_number()) return wrongType(value, "a number");
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return show(value) + " is out of range for a 32-bit float";
    if (range && (v < range->min || v > range->max)) {
        std::ostringstream bounds;
        bounds << range->min << ".." << range->max;
        return show(value) + " is out of range for " + range->what + " (" + bounds.str() + ")";
    }
    out = static_cast<float>(v);
    return std::nullopt;
}

std::optional<std::string> toName(const json& value, std::string& out) {
    if (!value.is_string()) return wrongType(value, "a name");
    if (value.get_ref<const std::string&>().empty()) return std::string("\"\" is empty, expected a name");
    out = value.get<std::string>();
    return std::nullopt;
}

template <class E> struct EnumName {
    const char* name;
    E value;
};

template <class E>
std::optional<std::string> toEnum(const json& value, E& out, const char* typeName,
                                  std::span<const EnumName<E>> names) {
    std::string members;
    for (const auto& n : names)
        members += (members.empty() ? "" : ", ") + std::string(n.name);
    if (!value.is_string()) return wrongType(value, std::string("one of ") + members);
    for (const auto& n : names)
        if (value.get_ref<const std::string&>() == n.name) {
            out = n.value;
            return std::nullopt;
        }
    return show(value) + " names no " + typeName + " (expected one of " + members + ")";
}

std::optional<std::string> toTemplate(const json& value, Handle& out, TEMPLATE_KIND kind) {
    std::string name;
    if (auto fault = toName(value, name)) return fault;
    const TemplateInfo* info = templateInfo(name);
    engine::GameObject* object = info ? findTemplate(name) : nullptr;
    if (!object) return show(value) + " names no template";
    if (info->kind != kind)
        return show(value) + " is a " + describe(info->kind) + ", expected a " + describe(kind);
    out = object;
    return std::nullopt;
}

constexpr EnumName<GD::GAME_TYPE> GAME_TYPES[] = {{"ONE_WAY", GD::GAME_TYPE::ONE_WAY},
                                                  {"TWO_WAYS", GD::GAME_TYPE::TWO_WAYS}};
constexpr EnumName<GD::WORLD_TYPE> WORLD_TYPES[] = {{"WORLD_A", GD::WORLD_TYPE::WORLD_A},
                                                    {"WORLD_B", GD::WORLD_TYPE::WORLD_B},
                                                    {"WORLD_C", GD::WORLD_TYPE::WORLD_C}};
constexpr EnumName<SD::INPUT_TYPE> INPUT_TYPES[] = {{"TILT", SD::INPUT_TYPE::TILT},
                                                    {"BUTTONS", SD::INPUT_TYPE::BUTTONS}};
constexpr EnumName<SD::QUALITY_LEVEL> QUALITY_LEVELS[] = {
    {"LOW", SD::QUALITY_LEVEL::LOW}, {"MID", SD::QUALITY_LEVEL::MID}, {"HIGH", SD::QUALITY_LEVEL::HIGH}};

constexpr FloatRange VOLUME{0.0f, 1.0f, "a volume"};

// ---------------------------------------------------------------------------------------------
// One asset file being read: its name and the first fault found.

class AssetFile {
  public:
    explicit AssetFile(std::string displayName) : _displayName(std::move(displayName)) {}

    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    void fail(const std::string& path, const std::string& what) {
        if (failed()) return;
        _error = _displayName + ": " + (path.empty() ? what : path + ": " + what);
    }

  private:
    std::string _displayName;
    std::string _error;
};

// Watches the parser's events for a field written twice in one object (the JSON reader itself
// keeps the last one without a word) and remembers where it was.
class DoubledFieldWatch {
  public:
    json::parser_callback_t callback() {
        return [this](int, json::parse_event_t event, json& parsed) {
            switch (event) {
            case json::parse_event_t::object_start:
                openFrame(false);
                break;
            case json::parse_event_t::array_start:
                openFrame(true);
                break;
            case json::parse_event_t::key:
                onKey(parsed.get<std::string>());
                break;
            case json::parse_event_t::value:
                elementDone();
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!_frames.empty()) _frames.pop_back();
                elementDone();
                break;
            }
            return true;
        };
    }
    const std::optional<std::string>& doubledPath() const { return _doubledPath; }

  private:
    struct Frame {
        bool isArray = false;
        std::size_t count = 0; // arrays: index of the element being read
        std::string key;       // objects: the field being read
        std::vector<std::string> keys;
    };

    void openFrame(bool isArray) {
        Frame frame;
        frame.isArray = isArray;
        _frames.push_back(std::move(frame));
    }
    void elementDone() {
        if (!_frames.empty() && _frames.back().isArray) ++_frames.back().count;
    }

    void onKey(std::string key) {
        Frame& frame = _frames.back();
        if (!_doubledPath && std::find(frame.keys.begin(), frame.keys.end(), key) != frame.keys.end()) {
            std::string path;
            for (std::size_t i = 0; i + 1 < _frames.size(); ++i)
                path =
                    _frames[i].isArray ? indexPath(path, _frames[i].count) : joinPath(path, _frames[i].key);
            _doubledPath = joinPath(path, key);
        }
        frame.keys.push_back(key);
        frame.key = std::move(key);
    }

    std::vector<Frame> _frames;
    std::optional<std::string> _doubledPath;
};

std::optional<json> readJson(AssetFile& file, const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.fail("", std::string("cannot be read (") + std::strerror(errno) + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    DoubledFieldWatch watch;
    json parsed;
    // The JSON reader reports syntax errors by throwing; this is the one place they are caught.
    try {
        parsed = json::parse(text.str(), watch.callback());
    } catch (const json::exception& e) {
        std::string what = e.what();
        if (const auto end = what.find("] ");
            what.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
            what = what.substr(end + 2);
        file.fail("", what);
        return std::nullopt;
    }
    if (watch.doubledPath()) {
        file.fail(*watch.doubledPath(), "field appears twice");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        file.fail("", wrongType(parsed, "an object"));
        return std::nullopt;
    }
    return parsed;
}

// ---------------------------------------------------------------------------------------------
// Reading the fields of one JSON object. Faults of this object's own values wait until finish(),
// so that a misspelt field is reported as unknown rather than as a missing required one.

enum class NEED { REQUIRED, OPTIONAL };

class ObjectReader {
  public:
    ObjectReader(AssetFile& file, const json& object, std::string path)
        : _file(file), _object(object), _path(std::move(path)) {}

    bool blocked() const { return _file.failed() || _pending.has_value(); }

    // Notes a fault found by the caller (cross-checks between fields).
    void fail(const std::string& path, std::string what) {
        if (!blocked()) _pending = Pending{path, std::move(what)};
    }

    template <class T> void integer(const char* key, T& out, NEED need) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toInteger(*v, out));
    }
    void number(const char* key, float& out, NEED need, std::optional<FloatRange> range = std::nullopt) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toFloat(*v, out, range));
    }
    void boolean(const char* key, bool& out, NEED need) {
        const json* v = take(key, need);
        if (!v) return;
        if (!v->is_boolean()) return check(joinPath(_path, key), wrongType(*v, "true or false"));
        out = v->get<bool>();
    }
    void name(const char* key, std::string& out, NEED need) {
        if (const json* v = take(key, need)) check(joinPath(_path, key), toName(*v, out));
    }
    template <class E, std::size_t N>
    void enumeration(const char* key, E& out, NEED need, const char* typeName,
                     const EnumName<E> (&names)[N]) {
        if (const json* v = take(key, need))
            check(joinPath(_path, key), toEnum(*v, out, typeName, std::span<const EnumName<E>>(names)));
    }
    void templateRef(const char* key, Handle& out, TEMPLATE_KIND kind) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toTemplate(*v, out, kind));
    }
    void clip(const char* key, engine::AudioClip& out) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toName(*v, out.name));
    }
    void sprite(const char* key, engine::ui::Sprite& out) {
        if (const json* v = take(key, NEED::REQUIRED)) check(joinPath(_path, key), toName(*v, out.name));
    }

    // A list of values, each read by `element(value, index) -> fault`.
    template <class F> void list(const char* key, std::size_t minCount, F&& element) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_array()) return check(path, wrongType(*v, "a list"));
        if (v->size() < minCount) return check(path, show(*v) + " is empty, at least one entry is needed");
        for (std::size_t i = 0; i < v->size() && !blocked(); ++i)
            check(indexPath(path, i), element((*v)[i], i));
    }
    void templateList(const char* key, std::vector<Handle>& out, TEMPLATE_KIND kind) {
        out.clear();
        list(key, 1, [&](const json& v, std::size_t) {
            Handle h;
            auto fault = toTemplate(v, h, kind);
            out.push_back(h);
            return fault;
        });
    }
    void clipList(const char* key, std::vector<engine::AudioClip>& out) {
        out.clear();
        list(key, 1, [&](const json& v, std::size_t) {
            engine::AudioClip c;
            auto fault = toName(v, c.name);
            out.push_back(std::move(c));
            return fault;
        });
    }

    // A list of objects, each read by `element(reader, index)`, with at most maxCount entries.
    template <class F> void objectList(const char* key, std::size_t maxCount, F&& element) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_array()) return check(path, wrongType(*v, "a list"));
        if (v->empty()) return check(path, "[] is empty, at least one entry is needed");
        if (v->size() > maxCount)
            return check(path, std::to_string(v->size()) + " entries are more than the " +
                                   std::to_string(maxCount) + " this list may hold");
        for (std::size_t i = 0; i < v->size() && !blocked(); ++i) {
            const std::string elementPath = indexPath(path, i);
            if (!(*v)[i].is_object()) return check(elementPath, wrongType((*v)[i], "an object"));
            ObjectReader reader(_file, (*v)[i], elementPath);
            element(reader, i);
            reader.finish();
        }
    }
    template <class F> void object(const char* key, F&& read) {
        const json* v = take(key, NEED::REQUIRED);
        if (!v) return;
        const std::string path = joinPath(_path, key);
        if (!v->is_object()) return check(path, wrongType(*v, "an object"));
        ObjectReader reader(_file, *v, path);
        read(reader);
        reader.finish();
    }

    // Reports the first field that no read asked for, else the first fault of a value.
    void finish() {
        if (_file.failed()) return;
        for (const auto& [key, value] : _object.items())
            if (std::find(_used.begin(), _used.end(), key) == _used.end())
                return _file.fail(joinPath(_path, key), "unknown field (value " + show(value) + ")");
        if (_pending) _file.fail(_pending->path, _pending->what);
    }

  private:
    struct Pending {
        std::string path;
        std::string what;
    };

    const json* take(const char* key, NEED need) {
        _used.emplace_back(key);
        if (blocked()) return nullptr;
        const auto it = _object.find(key);
        if (it == _object.end()) {
            if (need == NEED::REQUIRED) fail(joinPath(_path, key), "required field is missing");
            return nullptr;
        }
        return &*it;
    }
    void check(const std::string& path, std::optional<std::string> fault) {
        if (fault) fail(path, std::move(*fault));
    }

    AssetFile& _file;
    const json& _object;
    std::string _path;
    std::vector<std::string> _used;
    std::optional<Pending> _pending;
};

// ---------------------------------------------------------------------------------------------
// The assets

void readGameData(ObjectReader& r, GD::GameDataContainer& c) {
    r.enumeration("gameType", c.gameType, NEED::OPTIONAL, "GAME_TYPE", GAME_TYPES);
    r.number("wheelTurnAngle", c.wheelTurnAngle, NEED::OPTIONAL);
    r.number("vehicleMass", c.vehicleMass, NEED::OPTIONAL);
    r.number("yAxisSpawnOffset", c.yAxisSpawnOffset, NEED::OPTIONAL);
    r.number("forwardTiltAmount", c.forwardTiltAmount, NEED::OPTIONAL);
    r.number("sideTiltAmount", c.sideTiltAmount, NEED::OPTIONAL);
    r.number("minimalRawSpeed", c.minimalRawSpeed, NEED::OPTIONAL);
    r.number("tilesMoveSpeed", c.tilesMoveSpeed, NEED::OPTIONAL);
    r.number("rawToRealSpeedMultiplier", c.rawToRealSpeedMultiplier, NEED::OPTIONAL);
    r.number("wheelRotationMultiplier", c.wheelRotationMultiplier, NEED::OPTIONAL);
    r.number("minSpeedMappedApplyVal", c.minSpeedMappedApplyVal, NEED::OPTIONAL);
    r.number("maxSpeedMappedApplyVal", c.maxSpeedMappedApplyVal, NEED::OPTIONAL);
    r.number("dropSpeedIntensity", c.dropSpeedIntensity, NEED::OPTIONAL);
    r.number("translateSpeed", c.translateSpeed, NEED::OPTIONAL);
    r.number("minHandlingMappedApplyVal", c.minHandlingMappedApplyVal, NEED::OPTIONAL);
    r.number("maxHandlingMappedApplyVal", c.maxHandlingMappedApplyVal, NEED::OPTIONAL);
    r.number("steerBodyTurnAngle", c.steerBodyTurnAngle, NEED::OPTIONAL);
    r.number("minBrakingMappedApplyVal", c.minBrakingMappedApplyVal, NEED::OPTIONAL);
    r.number("maxBrakingMappedApplyVal", c.maxBrakingMappedApplyVal, NEED::OPTIONAL);
    r.number("brakingAmplifierValue", c.brakingAmplifierValue, NEED::OPTIONAL);
    c.gearsRatios.clear();
    r.list("gearsRatios", 1, [&](const json& v, std::size_t) -> std::optional<std::string> {
        float ratio = 0;
        if (auto fault = toFloat(v, ratio, std::nullopt)) return fault;
        if (ratio <= 0) return show(v) + " is not a gear ratio (it must be above 0)";
        c.gearsRatios.push_back(ratio);
        return std::nullopt;
    });
    r.integer("tilesPoolSize", c.tilesPoolSize, NEED::OPTIONAL);
    r.templateList("tilesWorldA_Prefabs", c.tilesWorldA_Prefabs, TEMPLATE_KIND::ROAD_TILE);
    r.templateList("tilesWorldB_Prefabs", c.tilesWorldB_Prefabs, TEMPLATE_KIND::ROAD_TILE);
    r.templateList("tilesWorldC_Prefabs", c.tilesWorldC_Prefabs, TEMPLATE_KIND::ROAD_TILE);
    r.enumeration("worldType", c.worldType, NEED::OPTIONAL, "WORLD_TYPE", WORLD_TYPES);
    r.number("spawnDelayTimer", c.spawnDelayTimer, NEED::OPTIONAL);
    r.number("startSpawnSpeed", c.startSpawnSpeed, NEED::OPTIONAL);
    r.integer("trafficPoolSize", c.trafficPoolSize, NEED::OPTIONAL);
    r.number("allowedMaximumOfSpeedDifference", c.allowedMaximumOfSpeedDifference, NEED::OPTIONAL);
}

void readSettings(ObjectReader& r, SD::SettingsDataContainer& c) {
    // The stored quality level is private: it is given to the container as it is made.
    SD::QUALITY_LEVEL quality = SD::QUALITY_LEVEL::LOW;
    r.enumeration("_qualityLevel", quality, NEED::OPTIONAL, "QUALITY_LEVEL", QUALITY_LEVELS);
    c = SD::SettingsDataContainer(quality);
    r.enumeration("inputType", c.inputType, NEED::OPTIONAL, "INPUT_TYPE", INPUT_TYPES);
    r.number("buttonsSensitivity", c.buttonsSensitivity, NEED::OPTIONAL);
    r.number("tiltDelay", c.tiltDelay, NEED::OPTIONAL);
    r.templateRef("accelerometerControls", c.accelerometerControls, TEMPLATE_KIND::CONTROL_SET);
    r.templateRef("buttonsControls", c.buttonsControls, TEMPLATE_KIND::CONTROL_SET);
    r.number("soundEffectsVolume", c.soundEffectsVolume, NEED::OPTIONAL, VOLUME);
    r.number("musicVolume", c.musicVolume, NEED::OPTIONAL, VOLUME);
}

void readGamePrefs(ObjectReader& r, GamePrefsContainer& c) {
    r.integer("upgradePercentage", c.upgradePercentage, NEED::OPTIONAL);
    r.integer("startUpgradePrice", c.startUpgradePrice, NEED::OPTIONAL);
    r.integer("cutOvertakeScore", c.cutOvertakeScore, NEED::OPTIONAL);
    r.integer("requiredSpeedForBonus", c.requiredSpeedForBonus, NEED::OPTIONAL);
    r.integer("requiredSpeedOtherDirection", c.requiredSpeedOtherDirection, NEED::OPTIONAL);
    r.integer("highSpeedScoreIncrement", c.highSpeedScoreIncrement, NEED::OPTIONAL);
    r.number("overtakeComboTimer", c.overtakeComboTimer, NEED::OPTIONAL);
    r.number("distanceCashRatio", c.distanceCashRatio, NEED::OPTIONAL);
    r.number("overtakeCashRatio", c.overtakeCashRatio, NEED::OPTIONAL);
    r.number("keepAboveCashRatio", c.keepAboveCashRatio, NEED::OPTIONAL);
    r.number("oppositeDirectionRatio", c.oppositeDirectionRatio, NEED::OPTIONAL);
    r.boolean("useCollisionToTriggerTileSpawn", c.useCollisionToTriggerTileSpawn, NEED::OPTIONAL);
    // The upgrade price steps divide by the upgrade step.
    if (c.upgradePercentage == 0)
        r.fail("upgradePercentage", "0 is not an upgrade step (it must be above 0)");
}

void readAudio(ObjectReader& r, AudioDataContainer& c) {
    r.clipList("menuMusicClips", c.menuMusicClips);
    r.clipList("raceMusicClips", c.raceMusicClips);
    r.clip("purchaseSound", c.purchaseSound);
    r.clip("buttonClickSound", c.buttonClickSound);
    r.clip("upgradeClickSound", c.upgradeClickSound);
    r.clip("engineSound", c.engineSound);
    r.clipList("crashSounds", c.crashSounds);
    r.clip("hitSound", c.hitSound);
    r.clip("gearShiftSound", c.gearShiftSound);
    r.clip("skidSound", c.skidSound);
}

void readTraffic(ObjectReader& r, TrafficResourcesContainer& c) {
    r.templateList("trafficCars", c.trafficCars, TEMPLATE_KIND::TRAFFIC_CAR);
}

void readUi(ObjectReader& r, UiDataContainer& c) {
    r.templateRef("paintSlotButton", c.paintSlotButton, TEMPLATE_KIND::INTERFACE);
    r.templateRef("wheelSlotButton", c.wheelSlotButton, TEMPLATE_KIND::INTERFACE);
    r.templateRef("upgradeButton", c.upgradeButton, TEMPLATE_KIND::INTERFACE);
    r.sprite("speedUpgradeSprite", c.speedUpgradeSprite);
    r.sprite("handlingUpgradeSprite", c.handlingUpgradeSprite);
    r.sprite("brakingUpgradeSprite", c.brakingUpgradeSprite);
    r.templateRef("popUpAddCashPanel", c.popUpAddCashPanel, TEMPLATE_KIND::INTERFACE);
}

// Each template may back one slot only: the race finds cars and wheels by their template's name.
template <class Slot, class Get>
void checkTemplatesUnique(ObjectReader& r, const std::vector<Slot>& slots, const char* list,
                          const char* field, Get templateOf) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (templateOf(slots[i]) == templateOf(slots[j]).get()) {
                const std::string earlier = indexPath(list, j);
                r.fail(indexPath(list, i) + "." + field,
                       show(templateOf(slots[i])->name()) + " is already used by " + earlier);
                return;
            }
}

template <class Slot, class Get>
bool namesTemplateOf(const std::vector<Slot>& slots, const std::optional<std::string>& name, Get templateOf) {
    return name && std::any_of(slots.begin(), slots.end(), [&](const Slot& s) {
               const engine::GameObject* t = templateOf(s).get();
               return t && t->name() == *name;
           });
}

void readCatalogue(ObjectReader& r, VD::CarsResourcesContainer& c) {
    constexpr std::size_t maxEntries = VD::CarsResourcesContainer::MAX_ENTRIES;
    c.carsDataSlots.clear();
    r.objectList("cars", maxEntries, [&](ObjectReader& e, std::size_t) {
        VD::CarDataSlot slot;
        auto& s = slot.carSpecs;
        e.name("slotName", slot.slotName, NEED::REQUIRED);
        e.templateRef("garageCarPrefab", slot.carObject.garageCarPrefab, TEMPLATE_KIND::GARAGE_CAR);
        e.boolean("isUnlocked", s.isUnlocked, NEED::OPTIONAL);
        e.integer("price", s.price, NEED::REQUIRED);
        e.integer("speedDefaultVal", s.speedDefaultVal, NEED::REQUIRED);
        e.integer("speedLimitVal", s.speedLimitVal, NEED::REQUIRED);
        e.integer("handlingDefaultVal", s.handlingDefaultVal, NEED::REQUIRED);
        e.integer("handlingLimitVal", s.handlingLimitVal, NEED::REQUIRED);
        e.integer("brakingDefaultVal", s.brakingDefaultVal, NEED::REQUIRED);
        e.integer("brakingLimitVal", s.brakingLimitVal, NEED::REQUIRED);
        // The current ratings start at the defaults unless the asset says otherwise.
        s.speed = s.speedDefaultVal;
        s.handling = s.handlingDefaultVal;
        s.braking = s.brakingDefaultVal;
        e.integer("speed", s.speed, NEED::OPTIONAL);
        e.integer("handling", s.handling, NEED::OPTIONAL);
        e.integer("braking", s.braking, NEED::OPTIONAL);
        c.carsDataSlots.push_back(std::move(slot));
    });
    c.wheelsDataSlots.clear();
    r.objectList("wheels", maxEntries, [&](ObjectReader& e, std::size_t) {
        VD::WheelDataSlot slot;
        e.name("slotName", slot.slotName, NEED::REQUIRED);
        e.templateRef("garageWheelPrefab", slot.wheelObject.garageWheelPrefab, TEMPLATE_KIND::GARAGE_WHEEL);
        e.sprite("wheelIconSprite", slot.wheelObject.wheelIconSprite);
        e.boolean("isUnlocked", slot.wheelSpecs.isUnlocked, NEED::OPTIONAL);
        e.integer("price", slot.wheelSpecs.price, NEED::REQUIRED);
        c.wheelsDataSlots.push_back(std::move(slot));
    });
    c.paintDataSlots.clear();
    r.objectList("paints", maxEntries, [&](ObjectReader& e, std::size_t) {
        VD::PaintDataSlot slot;
        e.name("slotName", slot.slotName, NEED::REQUIRED);
        e.templateRef("garagePaintPrefab", slot.paintObject.garagePaintPrefab, TEMPLATE_KIND::GARAGE_PAINT);
        e.boolean("isUnlocked", slot.paintSpecs.isUnlocked, NEED::OPTIONAL);
        e.integer("price", slot.paintSpecs.price, NEED::REQUIRED);
        c.paintDataSlots.push_back(std::move(slot));
    });
    auto& creator = c.vehicleCreator;
    creator = {};
    r.object("vehicleCreator", [&](ObjectReader& e) {
        creator.bodyResourceName.emplace();
        creator.wheelResourceName.emplace();
        creator.paintResourceName.emplace();
        e.name("bodyResourceName", *creator.bodyResourceName, NEED::REQUIRED);
        e.name("wheelResourceName", *creator.wheelResourceName, NEED::REQUIRED);
        e.name("paintResourceName", *creator.paintResourceName, NEED::REQUIRED);
        e.integer("speed", creator.speed, NEED::REQUIRED);
        e.integer("handling", creator.handling, NEED::REQUIRED);
        e.integer("braking", creator.braking, NEED::REQUIRED);
    });
    if (r.blocked()) return;

    const auto carTemplate = [](const VD::CarDataSlot& s) -> const Handle& {
        return s.carObject.garageCarPrefab;
    };
    const auto wheelTemplate = [](const VD::WheelDataSlot& s) -> const Handle& {
        return s.wheelObject.garageWheelPrefab;
    };
    const auto paintTemplate = [](const VD::PaintDataSlot& s) -> const Handle& {
        return s.paintObject.garagePaintPrefab;
    };
    checkTemplatesUnique(r, c.carsDataSlots, "cars", "garageCarPrefab", carTemplate);
    checkTemplatesUnique(r, c.wheelsDataSlots, "wheels", "garageWheelPrefab", wheelTemplate);
    checkTemplatesUnique(r, c.paintDataSlots, "paints", "garagePaintPrefab", paintTemplate);
    if (!namesTemplateOf(c.carsDataSlots, creator.bodyResourceName, carTemplate))
        r.fail("vehicleCreator.bodyResourceName",
               show(*creator.bodyResourceName) + " is the template of no car");
    if (!namesTemplateOf(c.wheelsDataSlots, creator.wheelResourceName, wheelTemplate))
        r.fail("vehicleCreator.wheelResourceName",
               show(*creator.wheelResourceName) + " is the template of no wheel pack");
    if (!namesTemplateOf(c.paintDataSlots, creator.paintResourceName, paintTemplate))
        r.fail("vehicleCreator.paintResourceName",
               show(*creator.paintResourceName) + " is the template of no paint");
}

// Reads one asset file into `container` with `read`; false (and the fault in `error`) on failure.
template <class Container>
bool loadAsset(const std::filesystem::path& dataDir, const char* fileName, Container& container,
               void (*read)(ObjectReader&, Container&), std::string& error) {
    const std::filesystem::path path = dataDir / fileName;
    AssetFile file(path.string());
    if (std::optional<json> root = readJson(file, path)) {
        ObjectReader reader(file, *root, "");
        read(reader, container);
        reader.finish();
    }
    error = file.error();
    return !file.failed();
}

} // namespace

DataContainers& dataContainers() {
    static DataContainers containers;
    return containers;
}

std::filesystem::path contentDataDir() {
    return std::filesystem::path(LANEWEAVER_CONTENT_DIR) / "data";
}

engine::Status loadContainerAssets(const std::filesystem::path& dataDir) {
    if (!engine::Runtime::exists()) return engine::Status::failure("container assets need a running engine");
    createTemplates();

    auto loaded = std::make_unique<DataContainers>();
    std::string error;
    const bool ok = loadAsset(dataDir, GAME_DATA_ASSET, loaded->gameData, readGameData, error) &&
                    loadAsset(dataDir, SETTINGS_ASSET, loaded->settings, readSettings, error) &&
                    loadAsset(dataDir, GAME_PREFS_ASSET, loaded->gamePrefs, readGamePrefs, error) &&
                    loadAsset(dataDir, AUDIO_ASSET, loaded->audio, readAudio, error) &&
                    loadAsset(dataDir, TRAFFIC_ASSET, loaded->traffic, readTraffic, error) &&
                    loadAsset(dataDir, UI_ASSET, loaded->ui, readUi, error) &&
                    loadAsset(dataDir, CATALOGUE_ASSET, loaded->cars, readCatalogue, error);
    if (!ok) return engine::Status::failure(error);

    // Paint slots show their template's colour from the start, before the first consistency pass.
    for (auto& slot : loaded->cars.paintDataSlots)
        if (const auto* paint = slot.paintObject.garagePaintPrefab->getComponent<GaragePaint>())
            slot.paintObject.garagePaintColor = paint->paintColor;

    dataContainers() = *loaded;
    return engine::Status::success();
}

} // namespace content

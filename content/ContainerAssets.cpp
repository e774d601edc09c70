/*
 * Fills the game's data containers from JSON assets, or leaves them as they were when a file is
 * faulty. loadContainerAssets makes the templates, sends one file after another through loadAsset
 * into a fresh DataContainers, and copies that over the live containers once the last file has
 * been read without a fault. The read functions pull named fields from an ObjectReader straight
 * into container members. Faults reach the caller through the AssetFile behind the reader. The
 * catalogue also gets checks across its lists, which run after its fields are read because they
 * compare one entry with another.
 */
#include "content/ContainerAssets.h"

#include "content/AssetReader.h"
#include "content/Templates.h"

#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"
#include "game/Assets/Source/Utilities/ClassState.h"

#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

namespace {

using namespace assets;

namespace GD = Assets::Source::DataControl::GameData;
namespace SD = Assets::Source::DataControl::SettingsData;
namespace VD = Assets::Source::DataControl::VehiclesData;
using Assets::Source::DataControl::AudioData::AudioDataContainer;
using Assets::Source::DataControl::GamePreferences::GamePrefsContainer;
using Assets::Source::DataControl::Traffic::TrafficResourcesContainer;
using Assets::Source::DataControl::UI::UiDataContainer;
using Assets::Source::GarageSystem::Components::GaragePaint;

// These tables pair the spelling used in the JSON with the enumerator it stands for. An enumerator
// added to one of the types needs a row here as well, or assets cannot name it.
constexpr EnumName<GD::GAME_TYPE> GAME_TYPES[] = {{"ONE_WAY", GD::GAME_TYPE::ONE_WAY},
                                                  {"TWO_WAYS", GD::GAME_TYPE::TWO_WAYS}};
constexpr EnumName<GD::WORLD_TYPE> WORLD_TYPES[] = {{"WORLD_A", GD::WORLD_TYPE::WORLD_A},
                                                    {"WORLD_B", GD::WORLD_TYPE::WORLD_B},
                                                    {"WORLD_C", GD::WORLD_TYPE::WORLD_C}};
constexpr EnumName<SD::INPUT_TYPE> INPUT_TYPES[] = {{"TILT", SD::INPUT_TYPE::TILT},
                                                    {"BUTTONS", SD::INPUT_TYPE::BUTTONS}};
constexpr EnumName<SD::QUALITY_LEVEL> QUALITY_LEVELS[] = {
    {"LOW", SD::QUALITY_LEVEL::LOW}, {"MID", SD::QUALITY_LEVEL::MID}, {"HIGH", SD::QUALITY_LEVEL::HIGH}};

// Limits for the two volume fields in readSettings, from silent at 0 to full at 1.
constexpr FloatRange VOLUME{0.0f, 1.0f, "a volume"};

// ---------------------------------------------------------------------------------------------
// The assets

void readGameData(ObjectReader& r, GD::GameDataContainer& c) {
    // An optional field that the asset leaves out keeps the value the container was constructed
    // with, so the code defaults show through here.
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
    // The callback below appends, so ratios already in the container have to go first; otherwise
    // the asset's gears would be added behind them.
    c.gearsRatios.clear();
    r.list("gearsRatios", 1, [&](const json& v, std::size_t) -> std::optional<std::string> {
        float ratio = 0;
        // The callback answers with the text of a fault, or with nullopt when the element is fine.
        // A value that is no float is refused here, before the sign test uses it.
        if (auto fault = toFloat(v, ratio, std::nullopt)) return fault;
        // Zero is refused along with negative ratios: 3.2 is appended, while 0 and -1 both end in
        // this message.
        if (ratio <= 0) return show(v) + " is not a gear ratio (it must be above 0)";
        c.gearsRatios.push_back(ratio);
        return std::nullopt;
    });
    r.integer("tilesPoolSize", c.tilesPoolSize, NEED::OPTIONAL);
    // The asset holds template names. The kind passed along says which sort of template the names
    // in this list have to stand for.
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
    // Read into a local because the container takes its quality level through its constructor. LOW
    // stands when the asset has no such field.
    r.enumeration("_qualityLevel", quality, NEED::OPTIONAL, "QUALITY_LEVEL", QUALITY_LEVELS);
    // This replaces the whole container, so it has to come before the other fields are read. Moved
    // further down, it would put the input type, sensitivity and volumes back to their defaults.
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
    // The test for 0 at the end of this function looks at the member and not at the JSON, so a
    // default left in place by a missing field is tested too.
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
    // These names are resolved to templates while the file is read, so the templates have to be
    // made before any asset is loaded.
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
    // Compares each slot with the ones before it, so a pair is looked at once and a list of no or
    // one slot passes. The comparison is by template identity and not by name.
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (templateOf(slots[i]) == templateOf(slots[j]).get()) {
                const std::string earlier = indexPath(list, j);
                // The fault is put on the later slot and points back to the earlier one. With
                // templates A, B, A the match comes at i = 2 and j = 0, so entry 2 is reported as
                // reusing the template of entry 0.
                r.fail(indexPath(list, i) + "." + field,
                       show(templateOf(slots[i])->name()) + " is already used by " + earlier);
                // Leaves both loops at the first clash, so one list reports at most one repeated
                // template.
                return;
            }
}

template <class Slot, class Get>
bool namesTemplateOf(const std::vector<Slot>& slots, const std::optional<std::string>& name, Get templateOf) {
    // A name that was not set matches nothing, and neither does any name when the list is empty.
    // The optional is tested first because the lambda dereferences it.
    return name && std::any_of(slots.begin(), slots.end(), [&](const Slot& s) {
               const engine::GameObject* t = templateOf(s).get();
               // A slot without a template is passed over instead of being dereferenced.
               return t && t->name() == *name;
           });
}

// Reads the three slot lists and the vehicle creator, then checks them against each other. The
// order matters: the creator's names can only be looked up in lists that are already filled.
void readCatalogue(ObjectReader& r, VD::CarsResourcesContainer& c) {
    constexpr std::size_t maxEntries = VD::CarsResourcesContainer::MAX_ENTRIES;
    // The callbacks append to the lists, so each of the three is emptied before it is read.
    c.carsDataSlots.clear();
    r.objectList("cars", maxEntries, [&](ObjectReader& e, std::size_t) {
        VD::CarDataSlot slot;
        // A reference into the slot, not a copy, so what is read through it is part of the slot
        // that gets stored.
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
        // These reads have to follow the assignments above, or the defaults would overwrite the
        // asset's own ratings. With speedDefaultVal 40 the slot starts at speed 40 when "speed" is
        // absent, and at 55 when the asset gives 55.
        e.integer("speed", s.speed, NEED::OPTIONAL);
        e.integer("handling", s.handling, NEED::OPTIONAL);
        e.integer("braking", s.braking, NEED::OPTIONAL);
        // The slot is stored whether or not its fields were read without a fault, so the list may
        // hold half-filled entries until the blocked() test below. It is moved from here and must
        // not be used afterwards.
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
    // Drops the names and ratings of an earlier vehicle before the asset's are read.
    creator = {};
    r.object("vehicleCreator", [&](ObjectReader& e) {
        // The names are optionals, and reading writes through a dereferenced one, so each needs a
        // string in place first.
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
    // The checks below dereference templates and names, so they must not run on a catalogue whose
    // reading has already been stopped by a fault.
    if (r.blocked()) return;

    // The explicit return type makes these lambdas hand out a reference to the slot's own handle;
    // without it they would return a copy.
    const auto carTemplate = [](const VD::CarDataSlot& s) -> const Handle& {
        return s.carObject.garageCarPrefab;
    };
    const auto wheelTemplate = [](const VD::WheelDataSlot& s) -> const Handle& {
        return s.wheelObject.garageWheelPrefab;
    };
    const auto paintTemplate = [](const VD::PaintDataSlot& s) -> const Handle& {
        return s.paintObject.garagePaintPrefab;
    };
    // A name must lead to a single slot, so uniqueness is checked before the creator's names are
    // looked up.
    checkTemplatesUnique(r, c.carsDataSlots, "cars", "garageCarPrefab", carTemplate);
    checkTemplatesUnique(r, c.wheelsDataSlots, "wheels", "garageWheelPrefab", wheelTemplate);
    checkTemplatesUnique(r, c.paintDataSlots, "paints", "garagePaintPrefab", paintTemplate);
    // The creator stores template names, not slot names, so bodyResourceName is compared with the
    // name of the car's template and a matching slotName does not count.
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
    // Container is deduced from both the container and the read function, so pairing a container
    // with the wrong reader does not compile.
    const std::filesystem::path path = dataDir / fileName;
    AssetFile file(path.string());
    // When the file gives no JSON, the reading is skipped and the outcome is taken from the
    // AssetFile below.
    if (std::optional<json> root = readJson(file, path)) {
        ObjectReader reader(file, *root, "");
        read(reader, container);
        // Has to follow the read function, since only then have the known fields been asked for.
        reader.finish();
    }
    // Copied out because the AssetFile ends with this call. It overwrites what an earlier file
    // left in the string.
    error = file.error();
    return !file.failed();
}

} // namespace

DataContainers& dataContainers() {
    // The static is shared by all callers. A reference is returned, so an assignment through it
    // changes the containers that everyone else sees.
    static const Assets::Source::Utilities::RunWide<DataContainers> containers;
    return containers.get();
}

std::filesystem::path contentDataDir() {
    return std::filesystem::path(LANEWEAVER_CONTENT_DIR) / "data";
}

engine::Status loadContainerAssets(const std::filesystem::path& dataDir) {
    // Tested first because both the templates and the live containers belong to the current
    // runtime.
    if (!engine::Runtime::exists()) return engine::Status::failure("container assets need a running engine");
    createTemplates();

    // Loading goes into a separate set of containers, which is what keeps the live ones unchanged
    // when a later file fails.
    auto loaded = std::make_unique<DataContainers>();
    std::string error;
    // The chain stops at the first file that fails. That also protects its message, since the next
    // loadAsset call would overwrite the error string.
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

    // The values are assigned into the existing objects, so pointers to the live containers stay
    // good. No asset fills the profile, so this puts it back to its code defaults and drops
    // whatever it held.
    dataContainers() = *loaded;
    return engine::Status::success();
}

} // namespace content

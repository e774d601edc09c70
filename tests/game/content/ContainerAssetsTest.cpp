// Loading and validating the container assets of content/data.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/ContainerAssets.h"
#include "content/Templates.h"
#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace data_test {
namespace {

using Assets::Source::DataControl::SettingsData::INPUT_TYPE;
using Assets::Source::DataControl::SettingsData::QUALITY_LEVEL;
using Assets::Source::GarageSystem::Components::GaragePaint;
using json = nlohmann::json;

// A copy of the shipped assets in the test's folder, to be broken one way or another.
class AssetsTest : public DataTest {
  protected:
    // The base set-up comes first because the copy goes into its temporary folder. The copy takes
    // the files directly inside the data folder, not those of subfolders, and throws if it fails,
    // so a test does not run on half a set of assets.
    void SetUp() override {
        DataTest::SetUp();
        std::filesystem::copy(content::contentDataDir(), assetsDir());
    }
    std::filesystem::path assetsDir() const { return tempDir.path() / "assets"; }
    // The path as the loader's messages show it. It is built from the same folder that is passed
    // to the loader, so the two texts can be compared exactly.
    std::string displayed(const char* file) const { return (assetsDir() / file).string(); }

    // Parsing throws on malformed text, so this suits only files that are still valid. A json
    // object also holds a key once, which is why the doubled-field cases below write raw text
    // instead of editing.
    json readAsset(const char* file) const {
        std::ifstream in(assetsDir() / file);
        return json::parse(in);
    }
    // Replaces the whole file. The stream closes on return, so the text is on disk before the
    // loader opens it.
    void writeAsset(const char* file, const std::string& text) const {
        std::ofstream out(assetsDir() / file, std::ios::trunc);
        out << text;
    }
    // Reads, changes and rewrites one asset, leaving the other files of the copy as shipped. That
    // way an error reported afterwards comes from the edit alone.
    void editAsset(const char* file, const std::function<void(json&)>& edit) const {
        json asset = readAsset(file);
        edit(asset);
        writeAsset(file, asset.dump(2));
    }
};

TEST_F(AssetsTest, TheShippedAssetsLoadIntoASoundGame) {
    const engine::Status loaded = content::loadContainerAssets(content::contentDataDir());
    // Stops here on a failed load, since the checks below would otherwise describe whatever the
    // containers held before.
    ASSERT_TRUE(loaded.ok()) << loaded.message();

    const auto& game = containers().gameData;
    EXPECT_EQ(game.gearsRatios.size(), 6u);
    for (const auto* world :
         {&game.tilesWorldA_Prefabs, &game.tilesWorldB_Prefabs, &game.tilesWorldC_Prefabs}) {
        ASSERT_FALSE(world->empty());
        for (const auto& tile : *world)
            EXPECT_TRUE(tile);
    }
    EXPECT_FALSE(containers().traffic.trafficCars.empty());
    EXPECT_FALSE(containers().audio.crashSounds.empty());
    EXPECT_EQ(containers().settings.QualityLevel(), QUALITY_LEVEL::LOW);
    EXPECT_EQ(containers().settings.inputType, INPUT_TYPE::TILT);
    EXPECT_TRUE(containers().settings.accelerometerControls && containers().settings.buttonsControls);
    EXPECT_EQ(containers().profile.userCash, 500);

    const auto& cars = containers().cars;
    ASSERT_EQ(cars.carsDataSlots.size(), 6u);
    EXPECT_EQ(cars.wheelsDataSlots.size(), 5u);
    EXPECT_EQ(cars.paintDataSlots.size(), 8u);
    // The first car is free and unlocked, so a new profile has something to drive before its 500
    // cash buys anything.
    EXPECT_TRUE(cars.carsDataSlots[0].carSpecs.isUnlocked);
    EXPECT_EQ(cars.carsDataSlots[0].carSpecs.price, 0);
    // A set drops repeated names, so its size equals the number of cars only if each name is
    // different.
    std::set<std::string> names;
    for (const auto& slot : cars.carsDataSlots) {
        const auto& s = slot.carSpecs;
        names.insert(slot.slotName);
        EXPECT_TRUE(slot.carObject.garageCarPrefab) << slot.slotName;
        // Each rating must satisfy default <= limit <= 100. The loader does not enforce the upper
        // bound itself, as the test of a limit above 100 shows, so the shipped values are checked
        // here.
        for (auto [defaultVal, limitVal] : {std::pair{s.speedDefaultVal, s.speedLimitVal},
                                            std::pair{s.handlingDefaultVal, s.handlingLimitVal},
                                            std::pair{s.brakingDefaultVal, s.brakingLimitVal}}) {
            EXPECT_LE(limitVal, 100) << slot.slotName;
            EXPECT_LE(defaultVal, limitVal) << slot.slotName;
        }
    }
    EXPECT_EQ(names.size(), 6u);
    for (const auto& slot : cars.paintDataSlots) {
        const auto* paint = slot.paintObject.garagePaintPrefab->getComponent<GaragePaint>();
        ASSERT_NE(paint, nullptr) << slot.slotName;
        // The colour is held twice, in the catalogue slot and on the paint template, and the two
        // must agree.
        EXPECT_EQ(slot.paintObject.garagePaintColor, paint->paintColor) << slot.slotName;
    }
}

// Loading is all or nothing. The containers are first given values that the assets do not hold, a
// mass of 1 instead of 1000 and five cars instead of six, so a partial write would show.
TEST_F(AssetsTest, AFailedLoadLeavesTheContainersAsTheyWere) {
    containers().gameData.vehicleMass = 1.0f;
    containers().cars.carsDataSlots.pop_back();
    // Only the catalogue is broken; the game data in the copy is still valid. A loader that stored
    // each file as it read it could therefore have put the mass back to 1000 before failing.
    editAsset(content::CATALOGUE_ASSET, [](json& j) { j["cars"][5]["price"] = -1; });

    EXPECT_FALSE(content::loadContainerAssets(assetsDir()).ok());
    EXPECT_EQ(containers().gameData.vehicleMass, 1.0f);
    EXPECT_EQ(containers().cars.carsDataSlots.size(), 5u);

    // A good load after the failed one replaces both marks, so the failure leaves nothing behind
    // that blocks a later load.
    ASSERT_TRUE(content::loadContainerAssets(content::contentDataDir()).ok());
    EXPECT_EQ(containers().gameData.vehicleMass, 1000.0f);
    EXPECT_EQ(containers().cars.carsDataSlots.size(), 6u);
}

// The loader checks only that a rating fits 16 bits, so 120 and even the largest value, 65535, are
// accepted. Lowering them to 100 is a separate step of the catalogue, and code that reads the
// limits between the two sees the raw numbers.
TEST_F(AssetsTest, ALimitAbove100LoadsAndIsLoweredByTheCatalogue) {
    editAsset(content::CATALOGUE_ASSET, [](json& j) {
        j["cars"][2]["speedLimitVal"] = 120;
        j["cars"][2]["brakingLimitVal"] = 65535;
    });
    const engine::Status loaded = content::loadContainerAssets(assetsDir());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(containers().cars.carsDataSlots[2].carSpecs.speedLimitVal, 120);

    containers().cars.updateEditor();
    EXPECT_EQ(containers().cars.carsDataSlots[2].carSpecs.speedLimitVal, 100);
    EXPECT_EQ(containers().cars.carsDataSlots[2].carSpecs.brakingLimitVal, 100);
}

// An empty object is a valid preferences file, because its fields are optional. This differs from
// a required field such as a wheel's price, whose absence is an error in the cases below.
TEST_F(AssetsTest, FieldsLeftOutTakeTheirDefaults) {
    writeAsset(content::GAME_PREFS_ASSET, "{}");
    editAsset(content::GAME_DATA_ASSET, [](json& j) {
        j.erase("vehicleMass");
        j.erase("worldType");
    });
    const engine::Status loaded = content::loadContainerAssets(assetsDir());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(containers().gamePrefs.startUpgradePrice, 500);
    EXPECT_FLOAT_EQ(containers().gamePrefs.oppositeDirectionRatio, 8.4f);
    EXPECT_EQ(containers().gameData.vehicleMass, 1000.0f);
    EXPECT_EQ(containers().gameData.worldType, Assets::Source::DataControl::GameData::WORLD_TYPE::WORLD_A);
}

// One way to break one asset, and the message it must cause. A set `edit` changes the parsed json;
// otherwise a non-null `text` replaces the file; with neither, the file is removed.
struct BrokenAsset {
    const char* name;
    const char* file;
    std::function<void(json&)> edit; // or, when empty, `text` replaces the file
    const char* text;
    const char* expected;     // the message after "<file>: "
    bool wholeMessage = true; // false: `expected` starts the message
};

// Found by googletest through the argument's namespace, so it must stay beside the struct. Without
// it a failure would print the raw bytes of the case.
void PrintTo(const BrokenAsset& c, std::ostream* os) {
    *os << c.name;
}

// Each case runs on a fresh fixture and so on its own copy of the assets; one broken file cannot
// affect the next case.
class BrokenAssetTest : public AssetsTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssetTest, IsOneErrorNamingTheFileTheFieldAndTheValue) {
    const BrokenAsset& c = GetParam();
    // An empty std::function tests false, which is how the cases with raw text or a missing file
    // get past the first branch.
    if (c.edit)
        editAsset(c.file, c.edit);
    else if (c.text)
        writeAsset(c.file, c.text);
    else
        std::filesystem::remove(assetsDir() / c.file);

    const engine::Status loaded = content::loadContainerAssets(assetsDir());

    ASSERT_FALSE(loaded.ok());
    const std::string expected = displayed(c.file) + ": " + c.expected;
    // A syntax error ends in the parser's own wording, so only its start is compared. Taking a
    // prefix longer than the message is harmless: substr then returns what there is.
    if (c.wholeMessage)
        EXPECT_EQ(loaded.message(), expected);
    else
        EXPECT_EQ(loaded.message().substr(0, expected.size()), expected) << loaded.message();
    // The message must stay on one line even when the faulty text spans several, as in the
    // doubled-field case.
    EXPECT_EQ(loaded.message().find('\n'), std::string::npos);
}

const char* CAT = content::CATALOGUE_ASSET;
const char* GAME = content::GAME_DATA_ASSET;

// Each case makes one kind of fault, and its name becomes part of the test's name, so names must
// be unique and hold only letters and digits. Several values sit just past a limit: 65536 for 16
// bits, 256 for 8 bits. The column 34 of the syntax error is the closing bracket after the
// trailing comma. In the doubled list entry, cars[0] has no price either, yet the doubled field of
// cars[1] is what gets reported, so repeats are found before missing fields.
INSTANTIATE_TEST_SUITE_P(
    ContainerAssets, BrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"UnknownField", CAT, [](json& j) { j["cars"][1]["colour"] = "red"; }, nullptr,
                    "cars[1].colour: unknown field (value \"red\")"},
        BrokenAsset{"MisspeltFieldIsUnknownRatherThanMissing", CAT,
                    [](json& j) {
                        // The value moves to the misspelt key before the right one is erased, so
                        // the entry has two faults at once: an unknown field and a missing one.
                        // The unknown field must be reported, because it shows the typing error
                        // itself.
                        j["cars"][3]["prcie"] = j["cars"][3]["price"];
                        j["cars"][3].erase("price");
                    },
                    nullptr, "cars[3].prcie: unknown field (value 12000)"},
        BrokenAsset{"MissingRequiredField", CAT, [](json& j) { j["wheels"][2].erase("price"); }, nullptr,
                    "wheels[2].price: required field is missing"},
        BrokenAsset{"WrongType", GAME, [](json& j) { j["tilesPoolSize"] = "three"; }, nullptr,
                    "tilesPoolSize: \"three\" is a string, expected a whole number"},
        BrokenAsset{"FractionForAWholeNumber", content::GAME_PREFS_ASSET,
                    [](json& j) { j["startUpgradePrice"] = 12.5; }, nullptr,
                    "startUpgradePrice: 12.5 is a fractional number, expected a whole number"},
        BrokenAsset{"BooleanOfTheWrongType", CAT, [](json& j) { j["wheels"][1]["isUnlocked"] = "yes"; },
                    nullptr, "wheels[1].isUnlocked: \"yes\" is a string, expected true or false"},
        BrokenAsset{"PriceOutOfRange", CAT, [](json& j) { j["cars"][2]["price"] = 70000; }, nullptr,
                    "cars[2].price: 70000 is out of range for a 16-bit unsigned value (0..65535)"},
        BrokenAsset{"RatingOutOfRange", CAT, [](json& j) { j["cars"][0]["speedLimitVal"] = 65536; }, nullptr,
                    "cars[0].speedLimitVal: 65536 is out of range for a 16-bit unsigned value (0..65535)"},
        BrokenAsset{"NegativeUnsigned", content::GAME_PREFS_ASSET,
                    [](json& j) { j["upgradePercentage"] = -5; }, nullptr,
                    "upgradePercentage: -5 is out of range for a 16-bit unsigned value (0..65535)"},
        BrokenAsset{"EightBitOutOfRange", GAME, [](json& j) { j["tilesPoolSize"] = 256; }, nullptr,
                    "tilesPoolSize: 256 is out of range for an 8-bit unsigned value (0..255)"},
        BrokenAsset{"SignedOutOfRange", GAME, [](json& j) { j["trafficPoolSize"] = 3000000000LL; }, nullptr,
                    "trafficPoolSize: 3000000000 is out of range for a 32-bit signed value "
                    "(-2147483648..2147483647)"},
        BrokenAsset{"VolumeOutOfRange", content::SETTINGS_ASSET, [](json& j) { j["musicVolume"] = 1.5; },
                    nullptr, "musicVolume: 1.5 is out of range for a volume (0..1)"},
        BrokenAsset{"UnknownEnumName", content::SETTINGS_ASSET, [](json& j) { j["inputType"] = "JOYSTICK"; },
                    nullptr, "inputType: \"JOYSTICK\" names no INPUT_TYPE (expected one of TILT, BUTTONS)"},
        BrokenAsset{"EnumAsNumber", GAME, [](json& j) { j["worldType"] = 1; }, nullptr,
                    "worldType: 1 is a number, expected one of WORLD_A, WORLD_B, WORLD_C"},
        BrokenAsset{"UnknownTemplate", GAME, [](json& j) { j["tilesWorldB_Prefabs"][1] = "Tile_Moon"; },
                    nullptr, "tilesWorldB_Prefabs[1]: \"Tile_Moon\" names no template"},
        BrokenAsset{
            "TemplateOfAnotherKind", CAT, [](json& j) { j["cars"][0]["garageCarPrefab"] = "Traffic_Bus"; },
            nullptr,
            "cars[0].garageCarPrefab: \"Traffic_Bus\" is a traffic car template, expected a garage car "
            "template"},
        BrokenAsset{"TemplateUsedByTwoSlots", CAT,
                    [](json& j) { j["cars"][4]["garageCarPrefab"] = "Car_Marlin"; }, nullptr,
                    "cars[4].garageCarPrefab: \"Car_Marlin\" is already used by cars[1]"},
        BrokenAsset{"CompositionNamesNoCar", CAT,
                    [](json& j) { j["vehicleCreator"]["bodyResourceName"] = "Car_Phantom"; }, nullptr,
                    "vehicleCreator.bodyResourceName: \"Car_Phantom\" is the template of no car"},
        BrokenAsset{"EmptyName", CAT, [](json& j) { j["paints"][2]["slotName"] = ""; }, nullptr,
                    "paints[2].slotName: \"\" is empty, expected a name"},
        BrokenAsset{"EmptyList", content::AUDIO_ASSET, [](json& j) { j["crashSounds"] = json::array(); },
                    nullptr, "crashSounds: [] is empty, at least one entry is needed"},
        BrokenAsset{"MoreThan255CatalogueEntries", CAT,
                    [](json& j) {
                        // Copies of the first paint fill the list from the 8 shipped entries up to
                        // 256, one more than allowed. Each entry is valid in form, so the fault
                        // lies in their number.
                        const json first = j["paints"][0];
                        while (j["paints"].size() < 256)
                            j["paints"].push_back(first);
                    },
                    nullptr, "paints: 256 entries are more than the 255 this list may hold"},
        BrokenAsset{"SyntaxError",
                    content::TRAFFIC_ASSET,
                    {},
                    "{ \"trafficCars\": [\"Traffic_Bus\", ] }",
                    "parse error at line 1, column 34: syntax error while parsing value",
                    false},
        BrokenAsset{"DoubledField",
                    content::UI_ASSET,
                    {},
                    "{ \"paintSlotButton\": \"Ui_PaintSlotButton\",\n"
                    "  \"wheelSlotButton\": \"Ui_WheelSlotButton\",\n"
                    "  \"upgradeButton\": \"Ui_UpgradeButton\",\n"
                    "  \"speedUpgradeSprite\": \"a\", \"handlingUpgradeSprite\": \"b\",\n"
                    "  \"brakingUpgradeSprite\": \"c\", \"popUpAddCashPanel\": \"Ui_PopUpAddCash\",\n"
                    "  \"upgradeButton\": \"Ui_PaintSlotButton\" }",
                    "upgradeButton: field appears twice"},
        BrokenAsset{"DoubledFieldInAListEntry",
                    CAT,
                    {},
                    "{\"cars\": [{\"slotName\": \"A\"}, {\"slotName\": \"B\", \"price\": 1, \"price\": 2}]}",
                    "cars[1].price: field appears twice"},
        BrokenAsset{"NotAnObject", GAME, {}, "[1, 2]", "[1,2] is an array, expected an object"},
        BrokenAsset{"MissingFile",
                    content::GAME_PREFS_ASSET,
                    {},
                    nullptr,
                    "cannot be read (No such file or directory)"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace data_test

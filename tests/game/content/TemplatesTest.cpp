// The content's named templates and the data master placed by scene builders.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/DataScene.h"
#include "content/Templates.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/DataControl/VehiclesData/CarsResourcesContainer.h"
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GaragePaint.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace data_test {
namespace {

using Assets::Source::GarageSystem::Components::GarageCar;
using Assets::Source::GarageSystem::Components::GaragePaint;
using Assets::Source::GarageSystem::Components::GarageWheel;
using content::TEMPLATE_KIND;

using TemplatesTest = DataTest;

// Checks the named templates and the data master against content::templateTable(), on the shared
// DataTest fixture. The template tests call createTemplates() first, since findTemplate() only
// looks up what has already been made. They then walk the table row by row, repeat the call after
// one template is gone, and copy every template. The last test builds the data master inside a
// batch and compares its wiring with the fixture's containers.
TEST_F(TemplatesTest, EveryTemplateIsMadeOnceWithTheComponentOfItsKind) {
    content::createTemplates();
    std::set<std::string> names;
    for (const content::TemplateInfo& info : content::templateTable()) {
        // insert() returns false in `second` when the name is already in the set. A repeated row
        // has to be caught here, because a lookup by name could not tell the two apart.
        EXPECT_TRUE(names.insert(info.name).second) << info.name << " appears twice";
        engine::GameObject* t = content::findTemplate(info.name);
        ASSERT_NE(t, nullptr) << info.name;
        EXPECT_TRUE(t->isTemplate()) << info.name;
        EXPECT_EQ(t->name(), info.name);
        // Comparing two booleans tests both directions: the kind must have its component and no
        // other kind may have it. For a GARAGE_PAINT row the car and wheel checks compare false
        // with false, and the paint check true with true.
        EXPECT_EQ(t->getComponent<GarageCar>() != nullptr, info.kind == TEMPLATE_KIND::GARAGE_CAR)
            << info.name;
        EXPECT_EQ(t->getComponent<GarageWheel>() != nullptr, info.kind == TEMPLATE_KIND::GARAGE_WHEEL)
            << info.name;
        const auto* paint = t->getComponent<GaragePaint>();
        EXPECT_EQ(paint != nullptr, info.kind == TEMPLATE_KIND::GARAGE_PAINT) << info.name;
        if (paint) {
            EXPECT_EQ(paint->paintColor, info.paintColor) << info.name;
        }
    }
    EXPECT_EQ(content::findTemplate("Tile_Moon"), nullptr);
}

TEST_F(TemplatesTest, ASecondCallMakesOnlyWhatIsGone) {
    content::createTemplates();
    engine::GameObject* bus = content::findTemplate("Traffic_Bus");
    engine::GameObject* van = content::findTemplate("Traffic_Van");
    // Destroyed at once, so the lookup on the next line already misses it. `bus` dangles from here
    // on and must not be used again.
    engine::destroyImmediate(bus);
    ASSERT_EQ(content::findTemplate("Traffic_Bus"), nullptr);

    content::createTemplates();

    // The same pointer proves the surviving template was kept, not rebuilt, so pointers taken
    // before the second call stay valid.
    EXPECT_EQ(content::findTemplate("Traffic_Van"), van);
    engine::GameObject* newBus = content::findTemplate("Traffic_Bus");
    ASSERT_NE(newBus, nullptr);
    EXPECT_TRUE(newBus->isAlive());
}

#if LW_COPY_CHECK
// The copy check (debug builds) finds no reference of a copy still pointing into its template, for
// every template the game copies: the reference lists of the content's components are complete.
TEST_F(TemplatesTest, EveryTemplateCopiesWithoutAReferenceLeftInTheTemplate) {
    content::createTemplates();
    engine::GameObject* shelf = engine::GameObject::create("Shelf");
    shelf->setActive(false); // the copies do not wake: only what the copy itself made is checked
    // Drops what createTemplates() logged, so the errors counted below come from the copying
    // alone.
    log.clear();
    for (const content::TemplateInfo& info : content::templateTable()) {
        engine::GameObject* t = content::findTemplate(info.name);
        ASSERT_NE(t, nullptr) << info.name;
        EXPECT_NE(engine::instantiate(*t, shelf->transform()), nullptr) << info.name;
    }
    EXPECT_EQ(shelf->transform()->childCount(), content::templateTable().size());
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::ERROR) ADD_FAILURE() << line.message;
}
#endif

TEST_F(TemplatesTest, TheDataMasterIsWiredToTheEightContainersBeforeItWakes) {
    using namespace Assets::Source::DataControl;
    // Cleared first, so that the values checked at the end can only have been set while the master
    // was built.
    GameData::GameDataContainer::instance = nullptr;
    VehiclesData::CarsResourcesContainer::instance = nullptr;

    Master::DataMaster* master = nullptr;
    {
        engine::Runtime::Batch builder(runtime); // as inside a scene builder
        master = content::addDataMaster();
    }

    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->gameObject()->name(), "DataMaster");
    auto& c = containers();
    // Vector comparison goes element by element, so the order of the containers is checked as well
    // as their presence.
    const std::vector<Base::BaseDataContainer*> expected{&c.gameData, &c.settings, &c.gamePrefs, &c.audio,
                                                         &c.traffic,  &c.ui,       &c.profile,   &c.cars};
    EXPECT_EQ(master->dataContainers, expected);
    EXPECT_EQ(GameData::GameDataContainer::instance, &c.gameData);
    EXPECT_EQ(VehiclesData::CarsResourcesContainer::instance, &c.cars);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, ""), 0u);
}

} // namespace
} // namespace data_test

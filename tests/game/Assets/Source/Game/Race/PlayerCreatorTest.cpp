// The car's assembly from the garage selection, with the content's car models and wheel packs.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/CarTemplates.h"
#include "content/Templates.h"
#include "content/audio/GameClips.h"
#include "game/Assets/Source/Game/Race/PlayerCreator.h"
#include "game/Assets/Source/Game/Race/RaceMaster.h"
#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/Vehicles/PlayerVehicle/Vehicle.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace data_test {
namespace {

using namespace Assets::Source;
using engine::LogLevel;
using Game::Race::PlayerCreator;
using Vehicles::Components::AXLE;
using Vehicles::Components::WheelObject;
using Vehicles::PlayerVehicle::Vehicle;

class PlayerCreatorTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        content::audio::defineGameClips(); // the car's sources are given the asset's clips
        startDataMaster();                 // publishes the containers
        // Cleared last, so the tests that count errors do not count messages from the set-up.
        log.clear();
    }
    auto& catalogue() { return containers().cars; }
    // Sets only body and wheels; the paint stays as it was, and a test that needs another sets it
    // itself.
    void select(const char* body, const char* wheels) {
        catalogue().vehicleCreator.bodyResourceName = body;
        catalogue().vehicleCreator.wheelResourceName = wheels;
    }
    // The car is not there when the component is added: it is built during the step, so the
    // selection has to be made before this call. Returns null when no car was built. The cast is
    // unchecked and relies on the creator building a Vehicle.
    Vehicle* build() {
        engine::GameObject::create("RaceMaster")->addComponent<Game::Race::RaceMaster>();
        auto* creator = engine::GameObject::create("PlayerCreator")->addComponent<PlayerCreator>();
        step();
        return creator->playerVehicle ? static_cast<Vehicle*>(creator->playerVehicle.get()) : nullptr;
    }
};

TEST_F(PlayerCreatorTest, TheSelectedCarIsBuiltWithItsWheelsAxlesRecordAndSetUp) {
    select("Car_Vandal", "Wheels_Turbine");
    Vehicle* car = build();
    ASSERT_NE(car, nullptr);
    engine::GameObject* object = car->gameObject();
    EXPECT_EQ(object->name(), "PlayerVehicle");
    EXPECT_EQ(object->transform()->position(),
              glm::vec3(0.0f, containers().gameData.yAxisSpawnOffset, 10.0f));
    // The garage's own component must not remain on the race car; the same is checked for each
    // wheel below.
    EXPECT_EQ(object->getComponent<GarageSystem::Components::GarageCar>(), nullptr);
    // Car_Vandal is the model in slot 2, so the specs must come from that same slot.
    EXPECT_EQ(car->carSpecs, catalogue().carsDataSlots[2].carSpecs);
    EXPECT_EQ(car->carBody.vehicleBodyTransform->gameObject()->name(), "Body");
    EXPECT_EQ(car->carBody.vehicleMesh->name(), "BodyMesh");
    EXPECT_EQ(car->carBody.paintColor, catalogue().paintDataSlots[0].paintObject.garagePaintColor);
    const auto& game = containers().gameData;
    EXPECT_EQ(car->carWheels.wheelTurnAngle, game.wheelTurnAngle);
    EXPECT_EQ(car->carPhysics.vehicleMass, game.vehicleMass);
    EXPECT_EQ(car->carPhysics.forwardTiltAmount, game.forwardTiltAmount);
    EXPECT_EQ(car->carPhysics.sideTiltAmount, game.sideTiltAmount);

    // Stops the test before axles 0 and 1 are indexed below.
    ASSERT_EQ(car->carWheels.axles.size(), 2u);
    EXPECT_EQ(car->carWheels.axles[0].axleType, AXLE::FRONT);
    EXPECT_EQ(car->carWheels.axles[1].axleType, AXLE::REAR);
    struct Corner {
        // Refers to the handle inside the car's axles, so these must not change while the loop
        // runs.
        const engine::Handle<WheelObject>& wheel;
        const char* name;
        const char* anchor;
        bool left;
    };
    const auto& axles = car->carWheels.axles;
    for (const Corner& c : {Corner{axles[0].leftWheel, "WheelFL", "WheelAnchorFL", true},
                            Corner{axles[0].rightWheel, "WheelFR", "WheelAnchorFR", false},
                            Corner{axles[1].leftWheel, "WheelRL", "WheelAnchorRL", true},
                            Corner{axles[1].rightWheel, "WheelRR", "WheelAnchorRR", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.wheel);
        engine::GameObject* wheel = c.wheel->gameObject();
        EXPECT_EQ(wheel->name(), c.name);
        EXPECT_EQ(wheel->transform()->parent()->gameObject()->name(), c.anchor);
        // The order is car, anchor, wheel: each wheel hangs on its anchor and the anchor directly
        // on the car.
        EXPECT_EQ(wheel->transform()->parent()->parent(), object->transform());
        EXPECT_EQ(c.wheel->rootTransform.get(), wheel->transform()->parent());
        // Only the wheels on the left spin in the inverse direction.
        EXPECT_EQ(c.wheel->inverseSpinDirection, c.left);
        EXPECT_EQ(wheel->getComponent<GarageSystem::Components::GarageWheel>(), nullptr);
        ASSERT_NE(wheel->transform()->find("Tyre"), nullptr); // a copy of the Turbine pack
        EXPECT_NE(wheel->transform()->find("Spoke_11"), nullptr);
        // Radius 1 models on anchors scaled by the pickup's wheel radius.
        EXPECT_NEAR(wheel->transform()->lossyScale().x, 0.38f, 1e-5f);
    }
    EXPECT_FALSE(log.countContaining(LogLevel::ERROR, ""));
}

// The race car wears the selected paint on every painted part, through a material of its own: the
// model (and so the garage's copy and any other race) keeps its colour.
TEST_F(PlayerCreatorTest, TheRaceCarWearsTheSelectedPaint) {
    using engine::render::MeshRenderer;
    const auto& paints = catalogue().paintDataSlots;
    // The cases below use paints 0 and 2, so there have to be at least three.
    ASSERT_GE(paints.size(), 3u);
    struct Case {
        const char* paint;
        std::optional<glm::vec4> expected; // none: the model's own colour
    };
    // The first two names are in the catalogue and expect the colour of their slot. The third is
    // unknown, so it has no expected colour and value_or falls back to the model's.
    for (const Case& c : {Case{"Paint_PolarWhite", paints[0].paintObject.garagePaintColor},
                          Case{"Paint_Crimson", paints[2].paintObject.garagePaintColor},
                          Case{"Paint_Unheardof", std::nullopt}}) {
        SCOPED_TRACE(c.paint);
        select("Car_Vandal", "Wheels_Turbine");
        catalogue().vehicleCreator.paintResourceName = c.paint;
        const engine::GameObject* model = catalogue().carsDataSlots[2].carObject.garageCarPrefab.get();
        // The model's material is fetched before the car is built, so that the parts of the car
        // can be compared with it afterwards.
        const auto modelPaint = model->transform()
                                    ->find("Body/BodyMesh")
                                    ->gameObject()
                                    ->getComponent<MeshRenderer>()
                                    ->sharedMaterial;
        // A copy of the colour: held as a reference, it could follow a change to the material and
        // the check below would compare the colour with itself.
        const glm::vec4 modelColour = modelPaint->color();
        // Done by hand and not with build(), because the race and the builder are needed at the
        // end of the round to destroy them.
        engine::GameObject* race = engine::GameObject::create("RaceMaster");
        race->addComponent<Game::Race::RaceMaster>();
        engine::GameObject* builder = engine::GameObject::create("PlayerCreator");
        auto* creator = builder->addComponent<PlayerCreator>();
        step();
        auto* car = creator->playerVehicle.get();
        ASSERT_NE(car, nullptr);
        const auto paint = car->carBody.vehicleMesh->getComponent<MeshRenderer>()->sharedMaterial;
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->color(), c.expected.value_or(modelColour));
        EXPECT_EQ(modelPaint->color(), modelColour);
        // Cabin, roof and mirrors wear the body's paint too; nothing of the car keeps the model's.
        std::size_t painted = 0;
        for (MeshRenderer* r : car->gameObject()->getComponentsInChildren<MeshRenderer>(true)) {
            // With an unknown paint the car may go on sharing the model's material, so this is
            // checked only when the paint was found.
            if (c.expected) {
                EXPECT_NE(r->sharedMaterial, modelPaint) << r->gameObject()->name();
            }
            // Compares the material itself and not its colour, so only parts that share the body's
            // material are counted.
            if (r->sharedMaterial == paint) ++painted;
        }
        EXPECT_GE(painted, 3u);
        // The next case builds afresh.
        engine::destroyImmediate(car->gameObject());
        // As long as one builder exists, a second destroys itself and builds nothing, so this one
        // has to be gone before the next case creates its own.
        engine::destroyImmediate(builder);
        engine::destroyImmediate(race);
    }
}

TEST_F(PlayerCreatorTest, OfTwoModelsWithTheSameNameTheFirstSlotWins) {
    engine::GameObject* first = engine::GameObject::createTemplate("Twin");
    content::buildCarTemplate(first); // no shape of that name: a bare model (logged)
    // A child that only the first twin has; the names of the models are equal and could not tell
    // them apart.
    engine::GameObject::createTemplate("First")->transform()->setParent(first->transform(), false);
    engine::GameObject* second = engine::GameObject::createTemplate("Twin");
    content::buildCarTemplate(second);
    auto slots = catalogue().carsDataSlots;
    // The vector must handle inserting one of its own elements, even if it has to grow. Two copies
    // go in front, and slots 0 and 1 are then turned into the twins while the real cars move back
    // by two.
    slots.insert(slots.begin(), slots[0]);
    slots.insert(slots.begin(), slots[0]);
    slots[0].carObject.garageCarPrefab = first;
    // The limits 70 and 90 show which slot the record came from, as the child "First" does for the
    // model. Both have to point to slot 0.
    slots[0].carSpecs.speedLimitVal = 70;
    slots[1].carObject.garageCarPrefab = second;
    slots[1].carSpecs.speedLimitVal = 90;
    catalogue().carsDataSlots = slots;
    select("Twin", "Wheels_StockSteel");
    log.clear();
    Vehicle* car = build();
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car->transform()->find("First"), nullptr);
    EXPECT_EQ(car->carSpecs.speedLimitVal, 70);
}

// Body, wheels and specs are looked up separately, and each miss logs its own error. The car is
// built all the same, from the first slot of each, and can be driven.
TEST_F(PlayerCreatorTest, ASelectionTheCatalogueLacksDrivesTheFirstCarOnTheFirstWheels) {
    select("Car_Moonbuggy", "Wheels_Square");
    Vehicle* car = build();
    EXPECT_EQ(log.count(LogLevel::ERROR, "Target car body object is not present in resources"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Target wheel object is not present in resources"), 1u);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Target car specs object is not present in resources"), 1u);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->carSpecs, catalogue().carsDataSlots[0].carSpecs); // the first car, with its record
    EXPECT_NE(car->transform()->find("WheelAnchorFL/WheelFL/HubCap"), nullptr); // the first pack
    step(120);
    EXPECT_GT(car->RawDrivingSpeed(), 0.0f);
    // Still the three errors from the build: the 120 frames of driving added none.
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 3u);
}

TEST_F(PlayerCreatorTest, AnUnnamedSelectionIsMissingToo) {
    // An empty optional, not an empty name; it has to take the same path as a name the catalogue
    // does not hold.
    catalogue().vehicleCreator.bodyResourceName.reset();
    Vehicle* car = build();
    EXPECT_EQ(log.count(LogLevel::ERROR, "Target car body object is not present in resources"), 1u);
    ASSERT_NE(car, nullptr);
}

TEST_F(PlayerCreatorTest, ACatalogueWithoutCarsBuildsNoCarAndSaysSo) {
    catalogue().carsDataSlots.clear();
    EXPECT_EQ(build(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "The race has no car to drive: the catalogue holds no car model"),
              1u);
    // Ten more frames without a player car; the race has to get through them without crashing.
    step(10);
}

TEST_F(PlayerCreatorTest, ASecondBuilderIsDestroyedAndBuildsNothing) {
    auto* first = engine::GameObject::create("PlayerCreator")->addComponent<PlayerCreator>();
    // The handle is taken before the component is added, because adding it destroys the object. A
    // raw pointer would be left dangling, while the handle then tests as false.
    engine::Handle<engine::GameObject> second(engine::GameObject::create("PlayerCreator (2)"));
    second->addComponent<PlayerCreator>();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerCreator::instance.get(), first);
    // Only now does the first builder make its car. The vehicle found by name must be that one.
    step();
    EXPECT_EQ(engine::findObject("PlayerVehicle"), first->playerVehicle->gameObject());
}

} // namespace
} // namespace data_test

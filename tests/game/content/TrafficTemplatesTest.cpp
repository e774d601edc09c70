// The traffic car models: what the pool and the physics need of each, how they differ, and their
// paint.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/Templates.h"
#include "content/TileTriggers.h"
#include "content/TrafficTemplates.h"

#include "game/Assets/Source/Game/Components/OppositeDirectionTrigger.h"
#include "game/Assets/Source/Game/Components/OvertakeTrigger.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCar.h"
#include "game/Laneweaver/TrafficLivery.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace data_test {
namespace {

using Assets::Source::Game::Components::OppositeDirectionTrigger;
using Assets::Source::Game::Components::OvertakeTrigger;
using Assets::Source::Vehicles::TrafficCars::TrafficCar;

using TrafficTemplatesTest = DataTest;

// Checks the finished traffic models, their paint and the tiles' opposite-lane triggers against
// the limits that driving and scoring depend on. Models are reached through the traffic
// container's handles or by name through findTemplate(). No test here calls createTemplates(), so
// the templates must exist before a test body looks them up. The paint test works on live copies
// and destroys each one, while the others only read the templates and prefabs.
TEST_F(TrafficTemplatesTest, EveryTrafficModelCarriesWhatThePoolAndThePhysicsNeed) {
    const auto& cars = containers().traffic.trafficCars;
    ASSERT_EQ(cars.size(), 7u);
    std::set<std::tuple<float, float, float>> sizes;
    for (const auto& handle : cars) {
        const engine::GameObject* model = handle.get();
        ASSERT_NE(model, nullptr);
        // Adds the model's name to every failure in this pass of the loop, so the checks below
        // need no message of their own.
        SCOPED_TRACE(model->name());
        EXPECT_TRUE(model->compareTag(TrafficCar::TRAFFIC_TAG));
        EXPECT_EQ(model->layer(), TrafficCar::TRAFFIC_LAYER);
        const auto* car = model->getComponent<TrafficCar>();
        ASSERT_NE(car, nullptr);
        const auto* body = model->getComponent<engine::BoxCollider>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isTrigger);
        EXPECT_NE(model->getComponent<engine::RigidBody>(), nullptr);
        // Standing on the ground, within a lane.
        EXPECT_FLOAT_EQ(body->center.y, body->size.y / 2);
        // The race scene's spawn points stand 3.5 apart in x. Two cars centred in neighbouring
        // lanes, each narrower than that, cannot touch.
        EXPECT_LT(body->size.x, 3.5f);
        // The set drops exact duplicates, with no tolerance. Seven models give six entries only if
        // the two that share a shape have identical sizes on all three axes.
        sizes.insert({body->size.x, body->size.y, body->size.z});

        ASSERT_TRUE(car->carBrakeLights && car->carLeftTurnLight && car->carRightTurnLight);
        EXPECT_FALSE(car->carBrakeLights->activeSelf());
        // The signs of x catch left and right references that have been swapped.
        EXPECT_LT(car->carLeftTurnLight->transform()->localPosition().x, 0.0f);
        EXPECT_GT(car->carRightTurnLight->transform()->localPosition().x, 0.0f);
        EXPECT_GE(car->wheels.size(), 4u);
        for (const auto& wheel : car->wheels) {
            ASSERT_TRUE(wheel);
            EXPECT_TRUE(wheel->rootTransform);
            // A wheel outside the model's own tree would not be copied with it, and the copies
            // would share one wheel.
            EXPECT_TRUE(wheel->transform()->isChildOf(model->transform()));
        }
        EXPECT_GT(car->drivingSpeed, 40.0f);
        EXPECT_TRUE(car->isDrivingSpeedRandom);

        // The close-pass zone: its own layer and rigid body, wider than the car on both sides.
        ASSERT_TRUE(car->overtakeModule);
        const engine::GameObject* zone = car->overtakeModule.get();
        // An object has one layer, and the body already uses TRAFFIC_LAYER. The zone therefore has
        // to be an object of its own to get a different collision mask.
        EXPECT_EQ(zone->layer(), OvertakeTrigger::OVERTAKE_LAYER);
        EXPECT_TRUE(zone->compareTag("Untagged"));
        EXPECT_NE(zone->getComponent<OvertakeTrigger>(), nullptr);
        EXPECT_NE(zone->getComponent<engine::RigidBody>(), nullptr);
        const auto* zoneBox = zone->getComponent<engine::BoxCollider>();
        ASSERT_NE(zoneBox, nullptr);
        EXPECT_TRUE(zoneBox->isTrigger);
        // The margin counts twice because it is added on each side: a car 2.0 wide with a margin
        // of 1.0 would need a zone 4.0 wide.
        EXPECT_FLOAT_EQ(zoneBox->size.x, body->size.x + 2 * content::OVERTAKE_ZONE_SIDE);
        EXPECT_GE(zoneBox->size.z, body->size.z);
        ASSERT_NE(model->getComponent<Laneweaver::TrafficLivery>(), nullptr);
    }
    // Six shapes (the taxi is a sedan with a sign), told apart by their size.
    EXPECT_EQ(sizes.size(), 6u);
}

TEST_F(TrafficTemplatesTest, TheTrafficPaletteStaysClearOfThePlayersPaints) {
    for (const glm::vec4& traffic : content::trafficPalette())
        for (const content::TemplateInfo& info : content::templateTable()) {
            if (info.kind != content::TEMPLATE_KIND::GARAGE_PAINT) continue;
            SCOPED_TRACE(info.name);
            // Straight-line distance in RGB, with alpha left out. A red of 0.8 against 0.7, other
            // channels equal, is 0.1 apart and fails; 0.8 against 0.5 is 0.3 apart and passes.
            EXPECT_GT(glm::length(glm::vec3(traffic) - glm::vec3(info.paintColor)), 0.2f);
        }
    const auto* taxi = content::findTemplate("Traffic_Taxi")->getComponent<Laneweaver::TrafficLivery>();
    // With a single entry every taxi gets the same colour, while the sedan chooses from the whole
    // palette.
    EXPECT_EQ(taxi->palette.size(), 1u);
    const auto* sedan = content::findTemplate("Traffic_Sedan")->getComponent<Laneweaver::TrafficLivery>();
    EXPECT_EQ(sedan->palette.size(), content::trafficPalette().size());
}

TEST_F(TrafficTemplatesTest, EachCopyIsPaintedInOneColourOfThePaletteAndOnlyItsPaintedPartsAre) {
    // The parts are drawn with the materials named in their plans.
    engine::GameObject* model = content::findTemplate("Traffic_Sedan");
    // `part` is a path from the root. It must name an existing child, because the result of find()
    // is used directly.
    auto rendererOf = [](engine::GameObject* root, const char* part) {
        return root->transform()->find(part)->gameObject()->getComponent<engine::render::MeshRenderer>();
    };
    const auto paint = rendererOf(model, "Body/BodyMesh")->sharedMaterial;
    const auto glass = rendererOf(model, "Body/Cabin")->sharedMaterial;
    ASSERT_TRUE(paint && glass);
    ASSERT_EQ(paint->name(), "paint");
    // Kept by value: the handle would show a later change to the material, and the comparison at
    // the end would then prove nothing.
    const glm::vec4 paintBefore = paint->color();
    std::set<std::tuple<float, float, float>> colours;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* copy = engine::instantiate(*model);
        auto* livery = copy->getComponent<Laneweaver::TrafficLivery>();
        // Read straight after instantiate(), so the livery must have chosen its colour by the time
        // the copy is returned.
        const glm::vec4 c = livery->paintColor();
        const auto palette = content::trafficPalette();
        // Exact comparison: the colour has to be a palette entry as it stands, not a blend or a
        // tinted variant.
        EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
        auto* bodyMesh = copy->transform()
                             ->find("Body/BodyMesh")
                             ->gameObject()
                             ->getComponent<engine::render::MeshRenderer>();
        auto* roof =
            copy->transform()->find("Body/Roof")->gameObject()->getComponent<engine::render::MeshRenderer>();
        auto* cabin =
            copy->transform()->find("Body/Cabin")->gameObject()->getComponent<engine::render::MeshRenderer>();
        EXPECT_EQ(bodyMesh->sharedMaterial->color(), c);
        EXPECT_EQ(bodyMesh->sharedMaterial, roof->sharedMaterial); // one material per car
        // Compares the material itself, not its colour: unpainted parts go on sharing the
        // template's material.
        EXPECT_EQ(cabin->sharedMaterial, glass);
        colours.insert({c.r, c.g, c.b});
        engine::destroyImmediate(copy);
    }
    // Thirty copies must show at least four different colours. A livery that took the first entry
    // each time would leave just one in the set.
    EXPECT_GT(colours.size(), 3u);
    EXPECT_EQ(paint->color(), paintBefore); // the shared material itself is left alone
}

TEST_F(TrafficTemplatesTest, EveryTileHasItsOppositeLanesTriggerShorterThanTheTileByTheGap) {
    // Pointers to the three lists, so the loop reads the containers' own vectors without copying
    // them.
    for (const auto* tiles :
         {&containers().gameData.tilesWorldA_Prefabs, &containers().gameData.tilesWorldB_Prefabs,
          &containers().gameData.tilesWorldC_Prefabs})
        for (const auto& tile : *tiles) {
            SCOPED_TRACE(tile->name());
            engine::Transform* lanes = tile->transform()->find("OppositeLaneTrigger");
            ASSERT_NE(lanes, nullptr);
            EXPECT_EQ(lanes->gameObject()->layer(), OppositeDirectionTrigger::OPPOSITE_LANE_LAYER);
            EXPECT_NE(lanes->gameObject()->getComponent<OppositeDirectionTrigger>(), nullptr);
            const auto* box = lanes->gameObject()->getComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
            // The left half of the road up to a metre short of the centre line.
            EXPECT_FLOAT_EQ(lanes->localPosition().x + box->size.x / 2, content::OPPOSITE_LANE_INNER_X);
            // The box reaches half its width to each side of its position: centred at x = -6 and 5
            // wide, it would span -8.5 to -3.5 and pass this check.
            EXPECT_LT(lanes->localPosition().x - box->size.x / 2, -7.0f);
            // Tiles are 60 long. With a gap of 6 the box would be 54, and the boxes of two tiles
            // laid end to end would stand 6 apart.
            EXPECT_FLOAT_EQ(box->size.z, 60.0f - content::OPPOSITE_LANE_GAP);
        }
    // Longer than every player car: a car leaves one tile's trigger no later than it enters the next.
    for (const content::TemplateInfo& info : content::templateTable()) {
        if (info.kind != content::TEMPLATE_KIND::GARAGE_CAR) continue;
        const auto* box = content::findTemplate(info.name)->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << info.name;
        // With a gap of 6, a car 4.5 long clears one box 1.5 before it touches the next. A car
        // longer than the gap would be in both at once, and the exit from the old trigger would
        // come after the entry into the new one.
        EXPECT_LT(box->size.z, content::OPPOSITE_LANE_GAP) << info.name;
    }
}

} // namespace
} // namespace data_test

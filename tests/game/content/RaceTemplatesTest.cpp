// The race's templates: road tiles of the three worlds, the car models, wheel packs and control sets.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/RoadLayout.h"
#include "content/Templates.h"

#include "game/Assets/Source/GarageSystem/Components/GarageCar.h"
#include "game/Assets/Source/GarageSystem/Components/GarageWheel.h"
#include "game/Assets/Source/InputSystem/Components/AccelerometerControls.h"
#include "game/Assets/Source/InputSystem/Components/ButtonsControls.h"
#include "game/Assets/Source/TileControl/Components/TilesTrigger.h"
#include "game/Assets/Source/TileControl/Tiles/DesertTile.h"
#include "game/Assets/Source/TileControl/Tiles/GrassTile.h"
#include "game/Assets/Source/TileControl/Tiles/SpecificTile.h"
#include "game/Assets/Source/Vehicles/Components/CarLights.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace data_test {
namespace {

using namespace Assets::Source;
using TileControl::Base::BaseTile;

using RaceTemplatesTest = DataTest;

// Two kinds of check are mixed here: an EXPECT failure is noted and the loop goes on, while an
// ASSERT failure leaves the whole test, so the tiles and worlds after it go unchecked. The ASSERTs
// stand before a pointer is dereferenced.
TEST_F(RaceTemplatesTest, EveryWorldHasTilesOfOneLengthWithTheirPointsAndGate) {
    const auto& game = containers().gameData;
    // Pairs a world's tile list with a test for its tile class. The list is held by reference, so
    // nothing is copied, and the lambdas capture nothing, which lets them convert to the plain
    // function pointer `isKind`.
    struct World {
        const std::vector<engine::Handle<engine::GameObject>>& tiles;
        bool (*isKind)(const BaseTile*);
    };
    const World worlds[] = {
        {game.tilesWorldA_Prefabs,
         [](const BaseTile* t) { return dynamic_cast<const TileControl::Tiles::GrassTile*>(t) != nullptr; }},
        {game.tilesWorldB_Prefabs,
         [](const BaseTile* t) { return dynamic_cast<const TileControl::Tiles::DesertTile*>(t) != nullptr; }},
        {game.tilesWorldC_Prefabs,
         [](const BaseTile* t) {
             return dynamic_cast<const TileControl::Tiles::SpecificTile*>(t) != nullptr;
         }},
    };
    for (const World& world : worlds) {
        // The last template is never drawn: three or more give at least two that are.
        EXPECT_GE(world.tiles.size(), 3u);
        for (const auto& handle : world.tiles) {
            SCOPED_TRACE(handle->name());
            const auto* tile = handle->getComponent<BaseTile>();
            ASSERT_NE(tile, nullptr);
            // The cast looks at the component's dynamic type, so a desert tile put in world A's
            // list fails here, while a class derived from GrassTile would pass.
            EXPECT_TRUE(world.isKind(tile));
            ASSERT_TRUE(tile->tileConnectionPoint && tile->edgePoint);
            // The comparison is exact on the three axes: the point lies one tile length ahead on
            // z, with no offset to the side or in height. A tile of another length breaks this
            // check.
            EXPECT_EQ(tile->tileConnectionPoint->position(), glm::vec3(0, 0, content::road::TILE_LENGTH));
            EXPECT_EQ(tile->edgePoint->position().x, content::road::EDGE_X);
            engine::Transform* gate = handle->transform()->find("Trigger");
            ASSERT_NE(gate, nullptr);
            const auto* trigger = gate->gameObject()->getComponent<TileControl::Components::TilesTrigger>();
            ASSERT_NE(trigger, nullptr);
            // Compares identity, not just presence: a trigger that points at another tile's root
            // would pass a null check but fails here.
            EXPECT_EQ(trigger->rootGameObject.get(), handle.get());
            const auto* box = gate->gameObject()->getComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isTrigger);
            EXPECT_GT(gate->position().z, content::road::TILE_LENGTH / 2); // beyond the tile's far end
            EXPECT_NE(handle->transform()->find("Road"), nullptr);
        }
    }
}

// The draw never picks a list's last entry, so each world's list ends with a repeat of an earlier
// tile: every tile the content builds for a world comes up on its road.
TEST_F(RaceTemplatesTest, EveryTileBuiltForAWorldIsDrawn) {
    using DataControl::GameData::WORLD_TYPE;
    // A mutable reference, because the test switches `worldType` in the shared container between
    // its rounds of draws.
    auto& game = containers().gameData;
    struct World {
        WORLD_TYPE type;
        const char* prefix;
    };
    for (const World& world :
         {World{WORLD_TYPE::WORLD_A, "Tile_Highway_"}, World{WORLD_TYPE::WORLD_B, "Tile_Desert_"},
          World{WORLD_TYPE::WORLD_C, "Tile_Bridge_"}}) {
        SCOPED_TRACE(world.prefix);
        // Both sides are sets of names, so a tile that its list repeats, or that is drawn many
        // times, counts once.
        std::set<std::string> built, drawn;
        for (const content::TemplateInfo& info : content::templateTable())
            if (info.kind == content::TEMPLATE_KIND::ROAD_TILE &&
                std::string_view(info.name).starts_with(world.prefix))
                built.insert(info.name);
        ASSERT_GE(built.size(), 3u);
        // Must be set before the draws: `getTile` takes no argument, and this is what differs from
        // one round to the next.
        game.worldType = world.type;
        // 400 draws make a miss by chance negligible. If ten tiles were equally likely, a given
        // one would stay undrawn with a chance of 0.9^400, about 5e-19. A null draw adds no name,
        // so it can show up only as a tile missing from `drawn`.
        for (int draw = 0; draw < 400; ++draw)
            if (const engine::GameObject* tile = game.getTile()) drawn.insert(tile->name());
        // Equality works both ways: it fails for a built tile that never came up and for a drawn
        // one whose name is not in the template table under this world's prefix.
        EXPECT_EQ(drawn, built);
    }
}

TEST_F(RaceTemplatesTest, EveryCarModelCarriesWhatTheAssemblyReads) {
    // Collects the box sizes of the car models, to be counted after the loop.
    std::set<std::string> silhouettes;
    for (const auto& slot : containers().cars.carsDataSlots) {
        engine::GameObject* car = slot.carObject.garageCarPrefab.get();
        SCOPED_TRACE(car->name());
        const auto* garage = car->getComponent<GarageSystem::Components::GarageCar>();
        ASSERT_NE(garage, nullptr);
        ASSERT_TRUE(garage->bodyMeshObject && garage->partsParentTransform);
        EXPECT_EQ(garage->bodyMeshObject->name(), "BodyMesh");
        EXPECT_EQ(garage->partsParentTransform->gameObject()->name(), "Body");
        const auto& a = garage->wheelsAnchors;
        ASSERT_TRUE(a.anchorFL && a.anchorFR && a.anchorRL && a.anchorRR);
        // The signs fix the axes the anchors use: x grows from left to right and z from rear to
        // front.
        EXPECT_LT(a.anchorFL->position().x, 0.0f);
        EXPECT_GT(a.anchorFR->position().x, 0.0f);
        EXPECT_GT(a.anchorFL->position().z, a.anchorRL->position().z);
        EXPECT_NEAR(a.anchorFR->eulerAngles().z, 180.0f, 1e-3f); // right wheels mounted turned over
        const auto* lights = car->getComponent<Vehicles::Components::CarLights>();
        ASSERT_TRUE(lights && lights->carStopLights);
        // The stop lights' object must exist but be inactive in the template, so a lit one fails.
        EXPECT_FALSE(lights->carStopLights->activeSelf());
        const auto* box = car->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
        EXPECT_NE(car->getComponent<engine::RigidBody>(), nullptr);
        // The camera is looked up by position, not by name: a child inserted before it fails this
        // check even if the camera is still there.
        EXPECT_EQ(car->transform()->getChild(0)->gameObject()->name(), "FirstPersonCamera");
        // Sizes of real cars: 3.5 to 5.5 m long, 1.6 to 2.1 m wide.
        EXPECT_GT(box->size.z, 3.5f);
        EXPECT_LT(box->size.z, 5.5f);
        EXPECT_GT(box->size.x, 1.6f);
        EXPECT_LT(box->size.x, 2.1f);
        // The size becomes a text key with six decimals per side, such as
        // 1.800000x1.400000x4.500000, so cars with the same box share one entry.
        silhouettes.insert(std::to_string(box->size.x) + "x" + std::to_string(box->size.y) + "x" +
                           std::to_string(box->size.z));
    }
    // Counts distinct boxes, not cars: six cars of which two have the same box give five.
    EXPECT_GE(silhouettes.size(), 5u);
}

TEST_F(RaceTemplatesTest, WheelPacksAndControlSetsHaveTheirParts) {
    ASSERT_GE(containers().cars.wheelsDataSlots.size(), 4u);
    for (const auto& slot : containers().cars.wheelsDataSlots) {
        engine::GameObject* wheel = slot.wheelObject.garageWheelPrefab.get();
        SCOPED_TRACE(wheel->name());
        EXPECT_NE(wheel->getComponent<GarageSystem::Components::GarageWheel>(), nullptr);
        EXPECT_NE(wheel->transform()->find("Tyre"), nullptr);
        EXPECT_NE(wheel->transform()->find("Rim"), nullptr);
    }
    const auto* tilt =
        containers()
            .settings.accelerometerControls->getComponent<InputSystem::Components::AccelerometerControls>();
    ASSERT_NE(tilt, nullptr);
    EXPECT_TRUE(tilt->gasButton && tilt->brakeButton && tilt->hornButton);
    // Neither steering button may be set in this control set; one alone is enough to fail. The
    // buttons set below needs both.
    EXPECT_FALSE(tilt->steerLeftButton || tilt->steerRightButton);
    const auto* buttons =
        containers().settings.buttonsControls->getComponent<InputSystem::Components::ButtonsControls>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(buttons->steerLeftButton && buttons->steerRightButton && buttons->gasButton &&
                buttons->brakeButton && buttons->hornButton);
    EXPECT_EQ(buttons->gasButton->action, "gas");
}

} // namespace
} // namespace data_test

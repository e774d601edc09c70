// The road tiles of the three worlds have their scenery, in few draws, and the middle line of the
// race's road kind.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "content/RoadLayout.h"

#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Laneweaver/RoadMarkings.h"

#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using engine::render::MeshRenderer;

using TileLooksTest = DataTest;

struct Look {
    std::set<std::string> materials;
    std::size_t triangles = 0;
    int renderers = 0;
};

Look lookOf(const engine::GameObject& tile) {
    Look look;
    for (MeshRenderer* r : tile.getComponentsInChildren<MeshRenderer>(true)) {
        ++look.renderers;
        look.triangles += r->mesh->triangleCount();
        look.materials.insert(r->sharedMaterial->name());
    }
    return look;
}

TEST_F(TileLooksTest, EveryWorldsTilesHaveTheirSceneryInFewDraws) {
    const auto& game = containers().gameData;
    struct World {
        const char* name;
        const std::vector<engine::Handle<engine::GameObject>>& tiles;
        std::set<std::string> everyTile; // what every tile of the world shows
        std::set<std::string> somewhere; // what at least one drawn tile shows
    };
    const World worlds[] = {
        {"city",
         game.tilesWorldA_Prefabs,
         {"asphalt", "lanePaint", "concrete", "cityGround"},
         {"towerLitWindows", "officeWindows", "sodiumLamp", "lampGlow", "steel", "signGreen", "signText",
          "beacon"}},
        {"desert",
         game.tilesWorldB_Prefabs,
         {"fadedAsphalt", "fadedPaint", "sand", "bleachedRail", "wood", "wire"},
         {"duneSand", "redRock", "darkRock", "cactus", "scrub"}},
        {"bridge",
         game.tilesWorldC_Prefabs,
         {"asphalt", "lanePaint", "water", "deepWater", "bridgeDeck", "railing"},
         {"cable", "buoyRed", "palmLeaves", "palmTrunk", "beachSand", "coastHills", "shallowWater"}},
    };
    for (const World& world : worlds) {
        SCOPED_TRACE(world.name);
        std::set<std::string> seen;
        // The race never draws a world's last tile (its random pick excludes the upper end).
        for (std::size_t i = 0; i < world.tiles.size(); ++i) {
            const engine::GameObject& tile = *world.tiles[i];
            SCOPED_TRACE(tile.name());
            const Look look = lookOf(tile);
            for (const std::string& m : world.everyTile)
                EXPECT_TRUE(look.materials.count(m)) << m;
            if (i + 1 < world.tiles.size()) seen.insert(look.materials.begin(), look.materials.end());
            // One draw per material (and one for each middle line), and low-poly.
            EXPECT_LE(look.renderers, static_cast<int>(look.materials.size()) + 2);
            EXPECT_LE(look.renderers, 26);
            EXPECT_GT(look.triangles, 500u);
            EXPECT_LT(look.triangles, 5000u);
            // The road keeps its name for the race's checks.
            EXPECT_NE(tile.transform()->find("Road"), nullptr);
        }
        for (const std::string& m : world.somewhere)
            EXPECT_TRUE(seen.count(m)) << m;
    }
}

TEST_F(TileLooksTest, TheMiddleLineIsDashedOnAOneWayRoadAndDoubleYellowOnATwoWayRoad) {
    struct Case {
        GAME_TYPE type;
        bool dashes;
    };
    // The race's data master registers the game data; here the test does.
    containers().gameData.initializeContainer();
    for (const Case& c : {Case{GAME_TYPE::ONE_WAY, true}, Case{GAME_TYPE::TWO_WAYS, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        containers().gameData.GameType(c.type);
        engine::GameObject* tile = engine::instantiate(*containers().gameData.tilesWorldB_Prefabs.front());
        step();
        engine::Transform* oneWay = tile->transform()->find("CentreLineOneWay");
        engine::Transform* twoWay = tile->transform()->find("CentreLineTwoWay");
        ASSERT_TRUE(oneWay && twoWay);
        EXPECT_EQ(oneWay->gameObject()->activeSelf(), c.dashes);
        EXPECT_EQ(twoWay->gameObject()->activeSelf(), !c.dashes);
        auto* yellow = twoWay->find("Combined/centrePaint");
        ASSERT_NE(yellow, nullptr);
        EXPECT_EQ(yellow->gameObject()->getComponent<MeshRenderer>()->mesh->triangleCount(), 24u);
        EXPECT_NE(oneWay->find("Combined/fadedPaint"), nullptr);
        engine::destroyImmediate(tile);
    }
}

// The player's car starts at x = 0: on every tile of every world, and on both road kinds, no lane
// line runs within its width of there, and the lines beside it are a lane apart, so it starts in
// the middle of a lane.
TEST_F(TileLooksTest, ThePlayersStartingPlaceIsTheMiddleOfALane) {
    containers().gameData.initializeContainer();
    const auto& game = containers().gameData;
    for (GAME_TYPE type : {GAME_TYPE::ONE_WAY, GAME_TYPE::TWO_WAYS}) {
        containers().gameData.GameType(type);
        for (const auto* tiles :
             {&game.tilesWorldA_Prefabs, &game.tilesWorldB_Prefabs, &game.tilesWorldC_Prefabs})
            for (const auto& handle : *tiles) {
                SCOPED_TRACE(handle->name() + (type == GAME_TYPE::ONE_WAY ? " one way" : " two ways"));
                engine::GameObject* tile = engine::instantiate(*handle);
                step();
                float left = -1e9f, right = 1e9f; // the nearest painted line on each side of x = 0
                int paintedParts = 0;
                for (MeshRenderer* r : tile->getComponentsInChildren<MeshRenderer>()) {
                    const std::string& material = r->sharedMaterial ? r->sharedMaterial->name() : "";
                    if (material.find("Paint") == std::string::npos &&
                        material.find("paint") == std::string::npos)
                        continue;
                    ++paintedParts;
                    for (const auto& v : r->mesh->vertices()) {
                        const glm::vec3 p = r->transform()->transformPoint(v.position);
                        if (p.y > 0.1f || std::fabs(p.x) > 8.0f) continue; // road paint only
                        if (p.x < 0)
                            left = std::max(left, p.x);
                        else
                            right = std::min(right, p.x);
                    }
                }
                EXPECT_GT(paintedParts, 0);
                // Clear of the widest car (1.9 m) with room to spare, and about a lane apart.
                EXPECT_LT(left, -1.5f);
                EXPECT_GT(right, 1.5f);
                EXPECT_NEAR(right - left, content::road::LANE_WIDTH, 0.3f);
                engine::destroyImmediate(tile);
            }
    }
}

} // namespace
} // namespace data_test

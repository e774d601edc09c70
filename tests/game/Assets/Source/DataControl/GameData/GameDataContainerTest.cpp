// Drawing road tiles, crash sounds and traffic cars from the containers' lists.
#include "game/Assets/Source/DataControl/DataTestSupport/DataTest.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <map>

namespace data_test {
namespace {

using Assets::Source::DataControl::GameData::GAME_TYPE;
using Assets::Source::DataControl::GameData::GameDataContainer;
using Assets::Source::DataControl::GameData::WORLD_TYPE;
using engine::LogLevel;
using Handle = engine::Handle<engine::GameObject>;

// Draws many times from the containers' lists and checks which entries come up and how often.
// Templates or named sounds go straight into the public lists, and the results are tallied by
// pointer or by name. The tile and crash sound draws leave out the last entry of a longer list,
// while the traffic draw covers its whole list. The even shares are checked within a tolerance,
// which works because DRAWS is large.
constexpr int DRAWS = 4000;

class DrawTest : public DataTest {
  protected:
    GameDataContainer& game() { return containers().gameData; }

    std::vector<Handle> makeTemplates(std::size_t count) {
        std::vector<Handle> out;
        for (std::size_t i = 0; i < count; ++i)
            out.emplace_back(engine::GameObject::createTemplate("Tile_" + std::to_string(i)));
        return out;
    }
};

TEST_F(DrawTest, GetTileNeverDrawsTheLastTileOfTheWorld) {
    const std::vector<Handle> tiles = makeTemplates(3);
    game().tilesWorldC_Prefabs = tiles;
    game().worldType = WORLD_TYPE::WORLD_C;

    std::map<engine::GameObject*, int> drawn;
    for (int i = 0; i < DRAWS; ++i)
        ++drawn[game().getTile()];

    ASSERT_EQ(drawn.size(), 2u);
    // Two of the three tiles share 4000 draws, so each is expected 2000 times, give or take 200.
    EXPECT_NEAR(drawn[tiles[0].get()], DRAWS / 2, DRAWS / 20);
    EXPECT_NEAR(drawn[tiles[1].get()], DRAWS / 2, DRAWS / 20);
    EXPECT_EQ(drawn.count(tiles[2].get()), 0u);
}

TEST_F(DrawTest, GetTileFollowsTheWorldAndReturnsTheOnlyTileOfAOneTileWorld) {
    const std::vector<Handle> tiles = makeTemplates(4);
    // World A has two tiles and the last is left out, so tiles[0] is its only possible answer.
    // Worlds B and C have a single tile, which is returned although it is also the last.
    game().tilesWorldA_Prefabs = {tiles[0], tiles[1]};
    game().tilesWorldB_Prefabs = {tiles[2]};
    game().tilesWorldC_Prefabs = {tiles[3]};

    const std::pair<WORLD_TYPE, engine::GameObject*> cases[] = {{WORLD_TYPE::WORLD_A, tiles[0].get()},
                                                                {WORLD_TYPE::WORLD_B, tiles[2].get()},
                                                                {WORLD_TYPE::WORLD_C, tiles[3].get()}};
    for (const auto& [world, expected] : cases) {
        game().worldType = world;
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(game().getTile(), expected) << static_cast<int>(world);
    }
}

TEST_F(DrawTest, GetTileGivesNothingForAnUnknownWorldOrAWorldWithoutTiles) {
    game().worldType = static_cast<WORLD_TYPE>(3);
    EXPECT_EQ(game().getTile(), nullptr);
    game().worldType = static_cast<WORLD_TYPE>(-1);
    EXPECT_EQ(game().getTile(), nullptr);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, ""), 0u);

    // A known world with an empty list gives null as well, but it reports an error.
    game().worldType = WORLD_TYPE::WORLD_B;
    game().tilesWorldB_Prefabs.clear();
    EXPECT_EQ(game().getTile(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "No road tiles for the current world"), 1u);
}

TEST_F(DrawTest, GameTypeReadsAndWritesTheRoadKind) {
    EXPECT_EQ(game().GameType(), GAME_TYPE::ONE_WAY);
    game().GameType(GAME_TYPE::TWO_WAYS);
    EXPECT_EQ(game().gameType, GAME_TYPE::TWO_WAYS);
    EXPECT_EQ(game().GameType(), GAME_TYPE::TWO_WAYS);
}

TEST_F(DrawTest, CrashSoundsFollowTheTileRule) {
    auto& audio = containers().audio;
    audio.crashSounds = {{"crash_a"}, {"crash_b"}, {"crash_c"}};
    std::map<std::string, int> drawn;
    for (int i = 0; i < DRAWS; ++i)
        ++drawn[audio.getCrashSound()->name];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn.count("crash_c"), 0u);
    EXPECT_NEAR(drawn["crash_a"], DRAWS / 2, DRAWS / 20);

    // As with tiles, a list of one still gives its entry.
    audio.crashSounds = {{"crash_only"}};
    EXPECT_EQ(audio.getCrashSound()->name, "crash_only");

    audio.crashSounds.clear();
    EXPECT_EQ(audio.getCrashSound(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "No crash sounds to play"), 1u);
}

TEST_F(DrawTest, TrafficCarsAreDrawnFromTheWholeList) {
    auto& traffic = containers().traffic;
    const std::vector<Handle> cars = makeTemplates(3);
    traffic.trafficCars = cars;
    std::map<engine::GameObject*, int> drawn;
    for (int i = 0; i < DRAWS; ++i)
        ++drawn[traffic.getRandomTrafficCar()];
    ASSERT_EQ(drawn.size(), 3u);
    // No entry is left out here: each of the three cars is expected about 1333 times, within 200.
    for (const Handle& car : cars)
        EXPECT_NEAR(drawn[car.get()], DRAWS / 3, DRAWS / 20);
}

TEST_F(DrawTest, TrafficDrawCountsTheListInEightBits) {
    auto& traffic = containers().traffic;
    const std::vector<Handle> cars = makeTemplates(2);
    // 256 templates count as none: only the first is ever drawn.
    traffic.trafficCars.assign(256, cars[1]);
    // The first slot gets a template of its own, so that it can be told from the 255 others. In
    // eight bits 256 wraps round to 0, yet the list is not treated as empty.
    traffic.trafficCars[0] = cars[0];
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(traffic.getRandomTrafficCar(), cars[0].get());

    // A list that really is empty gives null and an error, unlike the one of 256 entries.
    traffic.trafficCars.clear();
    EXPECT_EQ(traffic.getRandomTrafficCar(), nullptr);
    EXPECT_EQ(log.count(LogLevel::ERROR, "No traffic cars to draw from"), 1u);
}

} // namespace
} // namespace data_test

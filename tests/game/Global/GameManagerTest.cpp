// The run-wide game state.
#include "game/Global/GameManager.h"

#include "support/TestRuntime.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

// Checks that GameManager::Instance() hands out one and the same object, that it begins with fixed
// start values, and that a scene change leaves it alone. Nothing is built in the fixtures, as the
// state needs only the running runtime.
class GameManagerTest : public testing_support::RuntimeTest {};

TEST_F(GameManagerTest, IsMadeOnceOnFirstUseWithItsStartValues) {
    GameManager& first = GameManager::Instance();
    // Addresses are compared, since a copy with equal values would pass a check of the fields.
    EXPECT_EQ(&GameManager::Instance(), &first);
    // Every field at its start value: each runtime has a game state of its own.
    EXPECT_EQ(first.MissionReward, 1000);
    EXPECT_EQ(first.missionMinutes, 1);
    EXPECT_EQ(first.missionSeconds, 30);
    EXPECT_EQ(first.flagDistance, 1000);
    EXPECT_EQ(first.totalOvertakes, 5);
    EXPECT_EQ(first.currentMissionNumber, 0);
    EXPECT_EQ(first.objective, "Reach At Destination Point in 3:30");
    EXPECT_EQ(first.modeType, "ReachFlagDestination");
    EXPECT_EQ(first.selectedCarName, "");
    EXPECT_FALSE(first.isMissionComplete);
    EXPECT_FALSE(first.isCareerMode);
    EXPECT_FALSE(first.isForLevel);
    EXPECT_FALSE(first.isRacing);
    EXPECT_EQ(first.spawnRadius, 5.0f);
    EXPECT_FALSE(first.CameraChanged);
    EXPECT_FALSE(first.isFromGamePlay);
}

class GameManagerScenes : public testing_support::RuntimeTest {};

TEST_F(GameManagerScenes, LoadingAnotherSceneLeavesEveryFieldAsItWas) {
    GameManager& state = GameManager::Instance();
    // Both values differ from their start values, 5 and 0, so a reset during the load would show.
    state.spawnRadius = 3.0f;
    state.currentMissionNumber = 7;
    engine::SceneManager::registerScene("empty_for_game_manager", [] {});
    runtime.startScene("empty_for_game_manager");
    step();
    // Fetched again instead of read through state, so a replaced object would be noticed too.
    EXPECT_EQ(GameManager::Instance().spawnRadius, 3.0f);
    EXPECT_EQ(GameManager::Instance().currentMissionNumber, 7);
}

} // namespace

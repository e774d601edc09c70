// The run-wide game state.
#include "game/Global/GameManager.h"

#include "support/TestRuntime.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

class GameManagerTest : public testing_support::RuntimeTest {};

TEST_F(GameManagerTest, IsMadeOnceOnFirstUseWithItsStartValues) {
    GameManager& first = GameManager::Instance();
    EXPECT_EQ(&GameManager::Instance(), &first);
    EXPECT_EQ(first.objective, "Reach At Destination Point in 3:30");
    EXPECT_EQ(first.modeType, "ReachFlagDestination");
    EXPECT_EQ(first.missionMinutes, 1);
    EXPECT_EQ(first.missionSeconds, 30);
}

class GameManagerScenes : public testing_support::RuntimeTest {};

TEST_F(GameManagerScenes, LoadingAnotherSceneLeavesEveryFieldAsItWas) {
    GameManager& state = GameManager::Instance();
    state.spawnRadius = 3.0f;
    state.currentMissionNumber = 7;
    engine::SceneManager::registerScene("empty_for_game_manager", [] {});
    runtime.startScene("empty_for_game_manager");
    step();
    EXPECT_EQ(GameManager::Instance().spawnRadius, 3.0f);
    EXPECT_EQ(GameManager::Instance().currentMissionNumber, 7);
}

} // namespace

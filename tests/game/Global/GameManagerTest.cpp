// The run-wide game state.
#include "game/Global/GameManager.h"

#include "support/TestRuntime.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManagerTest, IsMadeOnceOnFirstUseWithItsStartValues) {
    GameManager& first = GameManager::Instance();
    // Addresses are compared, not values, so a second object with the same start values would fail
    // here.
    EXPECT_EQ(&GameManager::Instance(), &first);
    // Another test may have run first and changed fields: only the untouched ones are checked here.
    EXPECT_EQ(first.objective, "Reach At Destination Point in 3:30");
    EXPECT_EQ(first.modeType, "ReachFlagDestination");
    EXPECT_EQ(first.missionMinutes, 1);
    EXPECT_EQ(first.missionSeconds, 30);
}

class GameManagerScenes : public testing_support::RuntimeTest {};

TEST_F(GameManagerScenes, LoadingAnotherSceneLeavesEveryFieldAsItWas) {
    GameManager& state = GameManager::Instance();
    const float radius = state.spawnRadius;
    state.spawnRadius = 3.0f;
    state.currentMissionNumber = 7;
    // The scene's setup function is empty, so a changed field could come only from the scene
    // change itself.
    engine::SceneManager::registerScene("empty_for_game_manager", [] {});
    runtime.startScene("empty_for_game_manager");
    step();
    // EXPECT does not end the test on failure, so the two restoring lines below still run. An
    // ASSERT here could leave 3.0 and 7 behind for later tests.
    EXPECT_EQ(GameManager::Instance().spawnRadius, 3.0f);
    EXPECT_EQ(GameManager::Instance().currentMissionNumber, 7);
    state.spawnRadius = radius;
    state.currentMissionNumber = 0;
}

} // namespace

// The game-over screen's holder: it only says when its panel is missing.
#include "game/Assets/Source/UI/Screens/GameOverScreen.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::UI::Screens::GameOverScreen;

class GameOverScreenTest : public testing_support::RuntimeTest {};

TEST_F(GameOverScreenTest, SaysSoWhenItIsMadeWithoutItsPanel) {
    // The component wakes inside addComponent, before a panel could be assigned, so the error is
    // in the log without any step.
    engine::GameObject::createUi("GameOverScreen")->addComponent<GameOverScreen>();
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Game over panel is null"), 1u);
    {
        // The batch puts off the wake-up until its scope closes, so the panel is assigned first.
        // The count stays at 1, the line of the first screen.
        engine::Runtime::Batch batch(runtime);
        auto* screen = engine::GameObject::createUi("GameOverScreen")->addComponent<GameOverScreen>();
        screen->gameOverPanel = engine::GameObject::createUi("GameOverPanel");
    }
    EXPECT_EQ(log.count(engine::LogLevel::ERROR, "Game over panel is null"), 1u);
}

} // namespace

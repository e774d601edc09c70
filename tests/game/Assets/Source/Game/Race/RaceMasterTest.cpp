// The race master: on, winding down, over.
#include "support/TestRuntime.h"

#include "game/Assets/Source/Game/Race/RaceMaster.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::Game::Race::RaceMaster;
using engine::LogLevel;

// Logged at INFO once for each accident that counts, so the number of these lines shows how many
// accidents the race accepted.
const char* const GAME_OVER = "<b><color=red>Game over!</color></b>";

class RaceMasterTest : public testing_support::RuntimeTest {
  protected:
    RaceMaster* makeMaster() { return engine::GameObject::create("RaceMaster")->addComponent<RaceMaster>(); }
};

TEST_F(RaceMasterTest, AnAccidentStopsTheTrackersAtOnceAndTheRaceTwoSecondsLater) {
    RaceMaster* race = makeMaster();
    step();
    ASSERT_TRUE(race->IsGameOn());
    ASSERT_TRUE(race->AreTrackersOn());
    race->receiveHitAccident();
    EXPECT_FALSE(race->AreTrackersOn());
    EXPECT_EQ(log.count(LogLevel::INFO, GAME_OVER), 1u);
    // At 60 frames a second the wait is 120 frames: 119 leave the race on, and the two further
    // steps take it past the limit.
    step(119); // just short of 2 s
    EXPECT_TRUE(race->IsGameOn());
    step(2);
    EXPECT_FALSE(race->IsGameOn());
}

TEST_F(RaceMasterTest, ASecondAccidentDuringTheWindDownStartsASecondWait) {
    RaceMaster* race = makeMaster();
    step();
    race->receiveHitAccident();
    step(60);
    race->receiveHitAccident();
    EXPECT_EQ(log.count(LogLevel::INFO, GAME_OVER), 2u);
    // 60 + 61 = 121 frames since the first accident but only 61 since the second. The race is over
    // already, so the second accident does not postpone the end set by the first.
    step(61);
    EXPECT_FALSE(race->IsGameOn());
}

TEST_F(RaceMasterTest, SetGameOverEndsTheRaceAtOnceAndALaterAccidentLogsNothing) {
    RaceMaster* race = makeMaster();
    step();
    race->SetGameOver();
    EXPECT_FALSE(race->IsGameOn());
    EXPECT_TRUE(race->AreTrackersOn()); // left as it was
    race->receiveHitAccident();
    // Longer than the two-second wait, so a delayed effect of the accident would have shown by
    // now.
    step(200);
    EXPECT_EQ(log.count(LogLevel::INFO, GAME_OVER), 0u);
    race->startGame();
    EXPECT_TRUE(race->IsGameOn());
    EXPECT_TRUE(race->AreTrackersOn());
}

TEST_F(RaceMasterTest, ASecondRaceMasterIsDestroyedAndTheFirstStaysRegistered) {
    RaceMaster* first = makeMaster();
    engine::GameObject* second = engine::GameObject::create("RaceMaster (2)");
    // Taken before the component is added, since adding it destroys the object.
    engine::Handle<engine::GameObject> secondHandle(second);
    second->addComponent<RaceMaster>();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(RaceMaster::instance.get(), first);
}

TEST_F(RaceMasterTest, AfterItsSceneIsGoneTheNextRaceMasterRegisters) {
    RaceMaster* first = makeMaster();
    // The first master has to be gone before the next is made, or the next would be destroyed as a
    // duplicate.
    engine::destroyImmediate(first->gameObject());
    RaceMaster* next = makeMaster();
    EXPECT_EQ(RaceMaster::instance.get(), next);
}

} // namespace

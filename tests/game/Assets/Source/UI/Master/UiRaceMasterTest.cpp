// The race screen's master: the dashboard refresh, the spawn radius, the speed effect, the pause and
// the opening of the game-over panel, around a hand-built car.
#include "game/Assets/Source/UI/Master/UiRaceMaster.h"

#include "game/Assets/Source/Vehicles/CarTestSupport/CarTest.h"
#include "game/Global/GameManager.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include "game/Assets/Source/Game/RaceTestSupport/ScoringRace.h"

#include <gtest/gtest.h>
#include <vector>

namespace car_test {
namespace {

using Assets::Source::UI::Master::UiRaceMaster;
using engine::ui::Text;

// Adds a hand-wired race screen to the car fixture and keeps plain pointers to the objects whose
// state the tests read. No set-up step calls build(): each test does so itself, and can therefore
// choose the game type or career mode first.
class UiRaceMasterTest : public CarTest {
  protected:
    // The screen first (it listens for the car's announcement), then the car; one frame starts both.
    void build() {
        {
            // The batch lasts until the end of this block, so it is closed, with the fields wired,
            // before buildCar() makes the car the screen has to hear about.
            engine::Runtime::Batch batch(runtime);
            master = engine::GameObject::createUi("RaceCanvas")->addComponent<UiRaceMaster>();
            auto text = [](const char* name) {
                return engine::GameObject::createUi(name)->addComponent<Text>();
            };
            master->totalScoreText = text("TotalScore");
            master->speedText = text("Speed");
            master->highSpeedScoreText = text("HighSpeedScore");
            master->distanceText = text("Distance");
            master->distanceScoreText = text("DistanceScore");
            master->closeOvertakes = text("CloseOvertakes");
            master->overtakesScore = text("OvertakesScore");
            master->oppositeDirScore = text("OppositeDirScore");
            master->oppositeDirTime = text("OppositeDirTime");
            master->gear = text("Gear");
            pauseMenu = engine::GameObject::create("PauseMenu");
            // Hidden from the start, so finding it active later means that the screen opened it.
            pauseMenu->setActive(false);
            master->pauseMenuPanel = pauseMenu;
            pauseButton = engine::GameObject::create("PauseButton");
            master->pauseMenuButton = pauseButton;
            gameOver = engine::GameObject::create("GameOver");
            gameOver->setActive(false);
            master->gameOverPanel = gameOver;
            effect =
                engine::GameObject::create("SpeedEffect")->addComponent<engine::render::ParticleSystem>();
            // Otherwise the effect could play before the screen has judged a speed, and the first
            // speed case, 40, expects it stopped.
            effect->playOnAwake = false;
            master->speedEffect = effect;
        }
        car = buildCar();
        step();
    }
    // The career test looks only at the texts listed here, so a text added to build() has to be
    // added here as well.
    std::vector<Text*> texts() const {
        return {master->totalScoreText.get(),     master->speedText.get(),
                master->highSpeedScoreText.get(), master->distanceText.get(),
                master->distanceScoreText.get(),  master->closeOvertakes.get(),
                master->overtakesScore.get(),     master->oppositeDirScore.get(),
                master->oppositeDirTime.get(),    master->gear.get()};
    }
    // Holds the dashboard at `speed`: with the race over the car no longer writes it.
    void holdSpeed(uint16_t speed) { car->carDashboard.actualRealSpeed = speed; }

    UiRaceMaster* master = nullptr;
    Assets::Source::Vehicles::PlayerVehicle::Vehicle* car = nullptr;
    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* gameOver = nullptr;
    engine::render::ParticleSystem* effect = nullptr;
};

TEST_F(UiRaceMasterTest, TheCarsAnnouncementReachesTheScreen) {
    build();
    // build() never sets playerCar, so the reference can only have come through the announcement.
    EXPECT_EQ(master->playerCar.get(), car);
}

TEST_F(UiRaceMasterTest, TheDashboardIsRefreshedOnEveryTenthFrameAndWrittenOnlyWhenItChanges) {
    build();
    input->next.driveInput = 1.0f;
    step(120);
    race->SetGameOver();
    // Ten frames contain one refresh wherever the frame count stands, so the texts now show the
    // final figures.
    step(10);
    const uint16_t speed = car->carDashboard.actualRealSpeed;
    // With a speed of 0 the comparisons below would say nothing about a moving car.
    ASSERT_GT(speed, 0);
    EXPECT_EQ(master->speedText->text(), engine::formatInt(speed));
    EXPECT_EQ(master->gear->text(), engine::formatInt(car->CurrentRealGear()));
    EXPECT_EQ(master->totalScoreText->text(), "0");
    EXPECT_EQ(master->oppositeDirTime->text(), "0");

    // The same figures are not written again.
    const uint64_t writes = master->speedText->textWrites();
    // Forty frames take in four refreshes, all with unchanged figures.
    step(40);
    EXPECT_EQ(master->speedText->textWrites(), writes);
    // A new speed shows on the next tenth frame, not before.
    holdSpeed(speed + 7);
    // Counts the frames until the new text appears. The cap of 20, two refresh periods, ends the
    // loop if it never does, and the upper bound of 10 then fails.
    int frames = 0;
    while (master->speedText->text() != engine::formatInt(speed + 7) && frames < 20) {
        step();
        ++frames;
    }
    // The wait depends on where in the ten-frame period the speed was changed: one frame at the
    // least, ten at the most.
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(master->speedText->textWrites(), writes + 1);
}

// Each text shows its own figure: with every figure non-zero and different, two swapped fields show.
TEST_F(UiRaceMasterTest, EveryDashboardTextShowsItsOwnFigure) {
    // Chosen before build(), so the car and the screen have it from their first frame.
    gameData.GameType(Assets::Source::DataControl::GameData::GAME_TYPE::TWO_WAYS);
    build();
    input->next.driveInput = 1.0f;
    step(300); // past 75 km/h
    // The race driven here has to end in exactly the figures distinctFigures() returns, so the two
    // helpers must be changed together.
    race_test::driveScoringRace(*car->gameObject(), frameTime);
    race->SetGameOver(); // the figures hold still
    step(10);
    const auto f = race_test::distinctFigures();
    EXPECT_EQ(master->totalScoreText->text(), engine::formatInt(f.TotalScore));
    EXPECT_EQ(master->distanceText->text(), engine::formatInt(f.DistanceTraveled));
    EXPECT_EQ(master->distanceScoreText->text(), engine::formatInt(f.DistanceScore));
    EXPECT_EQ(master->closeOvertakes->text(), engine::formatInt(f.CloseOvertakes));
    EXPECT_EQ(master->overtakesScore->text(), engine::formatInt(f.OvertakesScore));
    EXPECT_EQ(master->highSpeedScoreText->text(), engine::formatInt(f.HighSpeedScore));
    EXPECT_EQ(master->oppositeDirScore->text(), engine::formatInt(f.OppositeDirScore));
    // The time is the one figure written as a float; the others are integers.
    EXPECT_EQ(master->oppositeDirTime->text(), engine::formatFloat(f.OppositeDirTime));
    // Speed and gear are not taken from the prepared figures but read from the car.
    EXPECT_EQ(master->speedText->text(), engine::formatInt(car->carDashboard.actualRealSpeed));
    EXPECT_EQ(master->gear->text(), engine::formatInt(car->CurrentRealGear()));
}

TEST_F(UiRaceMasterTest, ACareerRaceNeverWritesTheDashboard) {
    // Set before build(), so that not even the refresh of the first frames can write a text.
    GameManager::Instance().isCareerMode = true;
    build();
    input->next.driveInput = 1.0f;
    step(60);
    // Makes sure there was a speed to show; with the car standing still, unwritten texts would
    // prove nothing.
    ASSERT_GT(car->carDashboard.actualRealSpeed, 0);
    for (const Text* t : texts())
        EXPECT_EQ(t->textWrites(), 0u) << t->gameObject()->name();
}

TEST_F(UiRaceMasterTest, TheSpeedEffectStartsAbove50AndStopsBelow50) {
    build();
    // holdSpeed() relies on this: while the race runs, the car would overwrite the speed.
    race->SetGameOver();
    struct Case {
        uint16_t speed;
        bool playing;
    };
    // Exactly 50 leaves the effect as it is, whichever way it was.
    const Case cases[] = {{40, false}, {50, false}, {51, true}, {50, true},
                          {120, true}, {49, false}, {50, false}};
    // One screen runs through all the cases, each starting from the state the one before it left.
    // 51 starts the effect, so the 50 after it finds it playing and keeps it; 49 stops it, so the
    // last 50 finds it stopped. Reordering the table changes what each 50 has to expect.
    for (const Case& c : cases) {
        holdSpeed(c.speed);
        // A whole refresh period, so the screen looks at each speed at least once before the
        // check.
        step(UiRaceMaster::REFRESH_FRAMES);
        EXPECT_EQ(effect->isPlaying(), c.playing) << c.speed;
        // The flag runs opposite to the effect: it is true while the effect is stopped.
        EXPECT_EQ(master->isToPlay, !c.playing) << c.speed;
    }
}

TEST_F(UiRaceMasterTest, TheCarsOwnSpeedEffectIsTakenWhenTheSceneNamesIt) {
    build();
    // The effect wired by build() is cleared, so the one found below can only be the car's child.
    master->speedEffect = nullptr;
    master->speedEffectChild = "Streaks";
    auto* streaks = engine::GameObject::create("Streaks");
    // The child must hang under the car and bear the name given in speedEffectChild to be found.
    streaks->transform()->setParent(car->transform(), false);
    auto* own = streaks->addComponent<engine::render::ParticleSystem>();
    // The car was already announced inside build(), before this child existed, so the reference is
    // handed over a second time.
    master->receivePlayerRef(car);
    EXPECT_EQ(master->speedEffect.get(), own);
}

// The rules of the spawn radius, score after score, each test starting from the run's radius 5.
struct RadiusCase {
    // Also serves as the test's name, with its spaces replaced.
    const char* name;
    // Pairs of a score and the radius expected after it, fed in this order to one screen, so each
    // pair builds on those before it.
    std::vector<std::pair<int32_t, float>> scoresAndRadii;
};

class SpawnRadiusTest : public UiRaceMasterTest, public testing::WithParamInterface<RadiusCase> {};

TEST_P(SpawnRadiusTest, StepsDownAsTheScoreGrows) {
    build();
    // Written after build(), so the first frame has no say in the starting value.
    GameManager::Instance().spawnRadius = 5.0f;
    for (const auto& [score, radius] : GetParam().scoresAndRadii) {
        master->updateSpawnRadius(score);
        // The radii are small whole numbers, which a float holds exactly, so no tolerance is
        // needed.
        EXPECT_EQ(GameManager::Instance().spawnRadius, radius) << GetParam().name << " at " << score;
    }
}

// The limits are exclusive: 3000 keeps radius 5 and 3001 gives 4, 5000 keeps 4 and 5001 gives 3,
// 7500 keeps 3 and 7501 gives 2. A jump from 2000 to 9000 goes from 5 straight to 2 without
// stopping at 4 or 3.
INSTANTIATE_TEST_SUITE_P(
    Scores, SpawnRadiusTest,
    testing::Values(RadiusCase{"steps",
                               {{0, 5}, {3000, 5}, {3001, 4}, {5000, 4}, {5001, 3}, {7500, 3}, {7501, 2}}},
                    RadiusCase{"jump", {{2000, 5}, {9000, 2}, {9100, 2}}},
                    RadiusCase{"each step once", {{3001, 4}, {3500, 4}, {5001, 3}, {6000, 3}}}),
    [](const testing::TestParamInfo<RadiusCase>& p) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "each
        // step once" becomes "each_step_once".
        std::string name = p.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(UiRaceMasterTest, AboveTheTopStepTheRadiusIsWrittenAgainAtEveryRefreshAndTheOtherStepsNeverCome) {
    build();
    master->updateSpawnRadius(8000);
    EXPECT_FALSE(master->radiusChangeto3);
    EXPECT_TRUE(master->radiusChangeto4);
    // Something else changed it: the next refresh above 7500 puts 2 back.
    GameManager::Instance().spawnRadius = 4.0f;
    // 7600 is less than the 8000 already seen but still above 7500, so the radius follows from the
    // present score and not from having just crossed the limit.
    master->updateSpawnRadius(7600);
    EXPECT_EQ(GameManager::Instance().spawnRadius, 2.0f);
}

TEST_F(UiRaceMasterTest, PausingTwiceRestoresTheTimeScaleAndShowsThePauseButtonAgain) {
    build();
    master->setPause();
    EXPECT_TRUE(master->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pauseMenu->activeSelf());
    EXPECT_FALSE(pauseButton->activeSelf());
    // Frames go on while paused; they merely carry no game time, which the next line shows.
    step();
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    // The same call toggles, so this second one has to undo everything the first did: the time
    // scale, the menu and the button.
    master->setPause();
    EXPECT_FALSE(master->isPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pauseMenu->activeSelf());
    EXPECT_TRUE(pauseButton->activeSelf());
}

TEST_F(UiRaceMasterTest, TheGameOverPanelOpensOnTheFirstFrameTheRaceIsOver) {
    build();
    race->receiveHitAccident();
    // Stops one frame short of two seconds; at 60 frames a second that is 120 - 1 = 119 frames.
    step(int(2.0 / frameTime) - 1); // the race master's wait is not over yet
    EXPECT_TRUE(race->IsGameOn());
    EXPECT_FALSE(gameOver->activeSelf());
    // Steps to the very frame that ends the race, so the check after the loop sees the state
    // between that frame and the next.
    while (race->IsGameOn())
        step();
    // The wait ends among the frame's timed routines, after the screen's update: the panel opens in
    // the next frame.
    EXPECT_FALSE(gameOver->activeSelf());
    step();
    EXPECT_TRUE(gameOver->activeSelf());
}

TEST_F(UiRaceMasterTest, AfterAMissionEndsThePanelOpensOnTheNextFrame) {
    build();
    // Called between two frames and without the accident's wait, so the screen can notice it only
    // at its next update.
    race->SetGameOver();
    EXPECT_FALSE(gameOver->activeSelf());
    step();
    EXPECT_TRUE(gameOver->activeSelf());
}

} // namespace
} // namespace car_test

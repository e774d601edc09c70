// The loading screen: it stays up for its delay of game time however quickly its target loads, then
// the target replaces it; a held clock holds it; a target that names no scene loads nothing. And
// the spinner's fill, empty and hide times.
#include "game/Assets/Source/Loading/Loading.h"
#include "game/Global/Indicator.h"

#include "content/Scenes.h"
#include "support/TestRuntime.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::Loading::Loading;
using LOADING_TARGET = Assets::Source::UI::Loading::Base::BaseLoadingScreen::LOADING_TARGET;

// The game's three scenes stand in as empty ones; a loading scene of the test's own leads to them.
class LoadingScreenTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        for (const char* name : {"menu", "garage", "race"})
            engine::SceneManager::registerScene(name, [] {});
        engine::SceneManager::registerScene("loadingScreenTest", [this] {
            auto* loading = engine::GameObject::create("Loading")->addComponent<Loading>();
            loading->loadingTarget = target;
            loading->delay = delay;
        });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        content::registerScenes();
    }
    // Frames until the active scene is no longer the loading scene (at most `limit`).
    int framesUntilSwitch(int limit = 1200) {
        int frames = 0;
        while (frames < limit && engine::SceneManager::activeSceneName() == "loadingScreenTest") {
            step();
            ++frames;
        }
        return frames;
    }

    LOADING_TARGET target = LOADING_TARGET::MENU_SCENE;
    float delay = 4.0f;
};

TEST_F(LoadingScreenTest, ItStaysUpForItsDelayThenItsTargetReplacesIt) {
    struct Case {
        LOADING_TARGET target;
        float delay;
        const char* scene;
    };
    const Case cases[] = {{LOADING_TARGET::MENU_SCENE, 4.0f, "menu"},
                          {LOADING_TARGET::GARAGE_SCENE, 4.0f, "garage"},
                          {LOADING_TARGET::RACE_SCENE, 1.5f, "race"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        target = c.target;
        delay = c.delay;
        ASSERT_TRUE(runtime.startScene("loadingScreenTest"));
        const double start = engine::Time::timeAsDouble();
        const int frames = framesUntilSwitch();
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
        // The target is ready after a frame or two; the screen still waits out its delay, and no more
        // than a few frames beyond it.
        const double shown = engine::Time::timeAsDouble() - start;
        EXPECT_GE(shown + 1e-9, c.delay);
        EXPECT_LE(shown, c.delay + 4 * frameTime);
        EXPECT_GT(frames, 0);
    }
    EXPECT_FALSE(log.countContaining(engine::LogLevel::ERROR, ""));
}

TEST_F(LoadingScreenTest, AHeldClockHoldsItAndATargetWithoutASceneLoadsNothing) {
    ASSERT_TRUE(runtime.startScene("loadingScreenTest"));
    engine::Time::setTimeScale(0.0f);
    EXPECT_EQ(framesUntilSwitch(600), 600) << "its wait is game time";
    engine::Time::setTimeScale(1.0f);
    framesUntilSwitch();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "menu");

    target = static_cast<LOADING_TARGET>(7);
    ASSERT_TRUE(runtime.startScene("loadingScreenTest"));
    EXPECT_EQ(framesUntilSwitch(600), 600);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Loading target 7 names no scene"), 1u);
}

// The spinner at a fill speed of 2: full in 0.5 s, empty again 0.5 s later, hidden after 3 s.
TEST_F(LoadingScreenTest, TheSpinnerFillsEmptiesTurnsAndHidesAfterThreeSeconds) {
    engine::GameObject* canvas = engine::GameObject::createUi("Canvas");
    engine::GameObject* anchor = engine::ui::createUi(canvas, "Spinner", {0.5f, 0.5f}, {0, 0}, {96, 96});
    engine::GameObject* turning = engine::ui::createStretched(anchor, "Turning");
    auto* ring = engine::ui::createStretched(turning, "Fill")->addComponent<engine::ui::Image>();
    ring->type = engine::ui::ImageType::FILLED;
    auto* spinner = canvas->addComponent<Indicator>();
    spinner->loadingIndicator = ring;
    spinner->anchorIndicator = anchor;
    spinner->loadingPanel = turning->transform();
    step();   // start
    step(15); // 0.25 s (the first frame's update counts too)
    EXPECT_NEAR(spinner->fill(), 0.5f + 2.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(spinner->filled());
    while (!spinner->filled())
        step();
    EXPECT_NEAR(engine::Time::time(), 0.5f, 2.0f / 60.0f);
    EXPECT_TRUE(ring->fillClockwise);
    while (spinner->filled())
        step();
    EXPECT_NEAR(engine::Time::time(), 1.0f, 2.0f / 60.0f);
    EXPECT_FALSE(ring->fillClockwise);
    EXPECT_NEAR(ring->fillAmount(), 0.0f, 1e-4f);
    // It turns 30 degrees a second about its own z axis.
    EXPECT_NEAR(std::fmod(turning->transform()->localEulerAngles().z + 360.0f, 360.0f),
                std::fmod(30.0f * engine::Time::time(), 360.0f), 1.0f);
    while (spinner->shown())
        step();
    EXPECT_NEAR(engine::Time::time(), 3.0f, 2.0f / 60.0f);
    step();
    EXPECT_FALSE(anchor->activeSelf()) << "the spinner's object is hidden with it";
    spinner->showLoading(true);
    step();
    EXPECT_TRUE(anchor->activeSelf());
}

} // namespace

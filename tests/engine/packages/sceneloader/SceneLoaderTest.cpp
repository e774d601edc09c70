/*
 * These tests check background scene loading in two ways: a hand-written loading scene that holds
 * back the switch itself, and the package's loader with its own screen. Both begin in a start
 * scene and advance the runtime frame by frame, watching the active scene's name to see when the
 * switch happens. Frame counts stand for time at 60 frames a second, so the expectations depend on
 * exactly how many steps have been taken. The remaining tests cover a stopped clock, refused loads
 * and the hook that receives each new screen.
 */
#include "support/TestRuntime.h"

#include "engine/core/Time.h"
#include "engine/packages/sceneloader/SceneLoader.h"

#include <gtest/gtest.h>
#include <vector>

using engine::GameObject;
using engine::LogLevel;
using engine::SceneManager;
using engine::sceneloader::LoadingScreen;
using engine::sceneloader::SceneLoader;

namespace {

// The loading scene's screen as the game drives it: start the background load with the switch
// held back, wait `delay` seconds of game time, allow the switch, wait for it.
class DelayedLoad : public engine::Component {
    LW_COMPONENT(DelayedLoad)
  public:
    float delay = 4.0f;
    std::shared_ptr<engine::AsyncOperation> operation;

  protected:
    // The load runs as a routine because it has to wait over many frames without blocking them.
    void start() override { startRoutine(load()); }

  private:
    engine::Routine load() {
        operation = SceneManager::loadSceneAsync("loader-test-target");
        // This must come before the first wait; otherwise a target that is ready at once could
        // take over before the delay has passed.
        operation->allowSceneActivation = false;
        co_await engine::seconds(delay);
        operation->allowSceneActivation = true;
        // Allowing the switch does not perform it, so the routine keeps yielding one frame at a
        // time until the operation reports that it is done.
        while (!operation->isDone())
            co_await engine::nextFrame();
    }
};

class SceneLoading : public testing_support::RuntimeTest {
  protected:
    // Each scene is a name with a function that fills it. All three are registered before the
    // first one starts, since loading goes by name and an unregistered name is refused.
    SceneLoading() {
        SceneManager::registerScene("loader-test-start", [] { GameObject::create("start-object"); });
        SceneManager::registerScene("loader-test-target", [] { GameObject::create("target-object"); });
        SceneManager::registerScene("loader-test-loading",
                                    [] { GameObject::create("loading")->addComponent<DelayedLoad>(); });
        runtime.startScene("loader-test-start");
    }
    SceneLoader& loader = runtime.service<SceneLoader>();
};

TEST_F(SceneLoading, ALoadingSceneHoldsItsTargetForItsDelayEvenWhenTheTargetIsReadyAtOnce) {
    runtime.startScene("loader-test-loading");
    auto* screen = engine::findObject("loading")->getComponent<DelayedLoad>();
    step(3);
    ASSERT_TRUE(screen->operation);
    // With the switch held back, progress stops at 0.9 even though the target is ready.
    EXPECT_FLOAT_EQ(screen->operation->progress(), 0.9f);
    // Together with the 3 steps above this makes 240 frames, which is 4 seconds at 60 a second.
    // The routine allows the switch in frame 241 and the target becomes active in frame 242.
    step(4 * 60 - 3);
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-loading") << "not before 4 s";
    step(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-loading") << "allowed at 4 s, switches next";
    step(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-target");
    EXPECT_GE(engine::Time::time(), 4.0f);
}

TEST_F(SceneLoading, ThePackageLoadsBehindItsOwnScreenAndRemovesItAfterwards) {
    ASSERT_TRUE(engine::sceneloader::loadScene("loader-test-target"));
    LoadingScreen* screen = loader.screen();
    ASSERT_NE(screen, nullptr);
    // The handle turns false once the object is destroyed, so it can be tested after the switch,
    // when the plain screen pointer may no longer be used.
    engine::Handle<GameObject> object(screen->gameObject());
    EXPECT_EQ(screen->progress(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(screen->progress(), 0.5f);
    step();
    EXPECT_FLOAT_EQ(screen->progress(), 1.0f) << "prepared";
    EXPECT_FALSE(screen->finished());
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-start") << "held while the screen is fresh";
    const int minimumFrames = static_cast<int>(screen->minimumSeconds * 60);
    // The loop ends at the switch, not at the full count, because the screen is removed one step
    // later and is still read below.
    for (int i = 0; i < minimumFrames && SceneManager::activeSceneName() == "loader-test-start"; ++i)
        step();
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-target");
    EXPECT_GE(engine::Time::unscaledTime(), screen->minimumSeconds);
    ASSERT_TRUE(object) << "the screen is kept across the switch";
    EXPECT_TRUE(screen->finished());
    step();
    EXPECT_FALSE(object) << "and gone in the new scene's first frame";
    EXPECT_EQ(loader.screen(), nullptr);
    EXPECT_TRUE(log.has(LogLevel::INFO, "Scene loader: loading 'loader-test-target'"));
}

TEST_F(SceneLoading, ThePackageIsNotHeldByTimeScaleZero) {
    // Game time stands still at scale zero, so a minimum display time measured in it would never
    // run out. The 60 steps below must still be enough for the switch.
    engine::Time::setTimeScale(0.0f);
    ASSERT_TRUE(engine::sceneloader::loadScene("loader-test-target"));
    step(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-target");
    engine::Time::setTimeScale(1.0f);
}

TEST_F(SceneLoading, ThePackageRefusesUnknownScenesAndASecondLoad) {
    EXPECT_FALSE(engine::sceneloader::loadScene("no-such-scene"));
    EXPECT_TRUE(
        log.has(LogLevel::ERROR,
                "Scene loader: scene 'no-such-scene' cannot be loaded: no scene of that name is registered"));
    // A refused load must leave no screen object behind.
    EXPECT_EQ(engine::findObject(SceneLoader::kScreenName), nullptr);
    ASSERT_TRUE(engine::sceneloader::loadScene("loader-test-target"));
    EXPECT_FALSE(engine::sceneloader::loadScene("loader-test-loading"));
    EXPECT_TRUE(
        log.has(LogLevel::ERROR,
                "Scene loader: cannot load 'loader-test-loading' while 'loader-test-target' is loading"));
    // The refused second request must not disturb the first load, which still arrives at its own
    // target.
    step(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "loader-test-target");
}

// What the screen shows is the game's: the loader hands each new screen to its window maker.
TEST_F(SceneLoading, EachScreenIsHandedToTheWindowMaker) {
    std::vector<LoadingScreen*> screens;
    loader.windowMaker = [&screens](LoadingScreen& screen) { screens.push_back(&screen); };
    EXPECT_FALSE(engine::sceneloader::loadScene("no-such-scene"));
    EXPECT_TRUE(screens.empty()) << "no screen, no window";
    ASSERT_TRUE(engine::sceneloader::loadScene("loader-test-target"));
    // No frame has been stepped since the load was requested, so the window maker has to be called
    // within loadScene() itself.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0], loader.screen());
    EXPECT_EQ(screens[0]->sceneName(), "loader-test-target");
}

} // namespace

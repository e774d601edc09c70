/*
 * Drives scene switching through SceneManager and a stepped runtime, and reads the outcome from a
 * journal that recorder components write into. The fixture registers two scenes, each building one
 * object whose recorder carries the scene's label. The tests start one scene at once, request
 * another, and then step, because a request takes effect only within a later frame. The active
 * scene name, object handles and journal counts then show what was unloaded, what was kept and
 * what was still waiting.
 */
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::SceneManager;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::LifecycleRecorder;

namespace {

class Scenes : public testing_support::RuntimeTest {
  protected:
    // The builders hold a pointer to this fixture and write into its journal, so they can run only
    // while the fixture lives.
    Scenes() {
        SceneManager::registerScene("test-a", [this] { build("a"); });
        SceneManager::registerScene("test-b", [this] { build("b"); });
    }
    void build(const std::string& label) {
        GameObject* g = GameObject::create("object-" + label);
        auto* r = g->addComponent<LifecycleRecorder>(&journal, label);
        // References wired after adding are seen by awake, as with a scene file.
        r->label = label + "!";
    }
    Journal journal;
};

TEST_F(Scenes, BuilderWiringIsVisibleToAwakeAndTheNameIsActive) {
    ASSERT_TRUE(runtime.startScene("test-a"));
    EXPECT_EQ(SceneManager::activeSceneName(), "test-a");
    // The "!" proves that awake waited for the builder to finish: run from inside addComponent, it
    // would have been noted as "a.awake".
    EXPECT_THAT(journal.entries, ElementsAre("a!.awake", "a!.onEnable"));
}

TEST_F(Scenes, LoadSwitchesAtEndOfFrameAndUnloadsTheOldScene) {
    runtime.startScene("test-a");
    engine::Handle<GameObject> old(engine::findObject("object-a"));
    ASSERT_TRUE(SceneManager::loadScene("test-b"));
    EXPECT_EQ(SceneManager::activeSceneName(), "test-a");
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "test-b");
    EXPECT_FALSE(old);
    EXPECT_EQ(journal.count("a!.onDisable"), 1u);
    EXPECT_EQ(journal.count("a!.onDestroy"), 1u);
    EXPECT_NE(engine::findObject("object-b"), nullptr);
}

TEST_F(Scenes, KeptObjectsSurviveLoads) {
    runtime.startScene("test-a");
    GameObject* keeper = GameObject::create("keeper");
    engine::dontDestroyOnLoad(keeper);
    engine::Handle<GameObject> h(keeper);
    SceneManager::loadScene("test-b");
    step();
    EXPECT_TRUE(h);
    EXPECT_EQ(engine::findObject("keeper"), keeper);
}

TEST_F(Scenes, BackgroundLoadWaitsForActivation) {
    runtime.startScene("test-a");
    auto op = SceneManager::loadSceneAsync("test-b");
    op->allowSceneActivation = false;
    step(10);
    // A held load stops at 0.9 however many frames pass. The remaining tenth belongs to the
    // activation, so one step completes it once that is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "test-a");
    op->allowSceneActivation = true;
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "test-b");
}

TEST_F(Scenes, AHeldBackLoadOfALeftSceneNoLongerHoldsLaterLoadsBack) {
    runtime.startScene("test-a");
    auto held = SceneManager::loadSceneAsync("test-b");
    held->allowSceneActivation = false;
    step(3);
    ASSERT_TRUE(SceneManager::loadScene("test-b")); // the scene is left by a direct load
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "test-b");
    EXPECT_TRUE(log.countContaining(engine::LogLevel::INFO, "background load of 'test-b' was dropped") > 0);

    auto next = SceneManager::loadSceneAsync("test-a");
    step(4);
    EXPECT_TRUE(next->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "test-a");
    // The dropped operation still reads as not done, although its scene did become active through
    // the direct load. Waiting on isDone() alone would not notice the drop.
    EXPECT_FALSE(held->isDone());
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
    runtime.startScene("test-a");
    EXPECT_FALSE(SceneManager::loadScene("no-such-scene"));
    EXPECT_FALSE(runtime.startScene("no-such-scene"));
    auto op = SceneManager::loadSceneAsync("no-such-scene");
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "test-a");
    // One error for each of the three requests, the background one included, although that one
    // returns an operation instead of false.
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "'no-such-scene'"), 3u);
}

} // namespace

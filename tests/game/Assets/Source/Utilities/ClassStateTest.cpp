// The class-wide names of the game belong to what made them: a scene's single instances end with the
// scene, the run-wide state (events, containers, game state) with the runtime, so each runtime starts
// clean.
#include "game/Assets/Source/Containers/ContainerMaster.h"
#include "game/Assets/Source/DataControl/GameData/GameDataContainer.h"
#include "game/Assets/Source/Vehicles/TrafficCars/TrafficCarEvents.h"
#include "game/Global/GameManager.h"

#include "content/ContainerAssets.h"
#include "support/TestRuntime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Assets::Source::Containers::ContainerMaster;
using Assets::Source::DataControl::GameData::GameDataContainer;
using Assets::Source::Vehicles::TrafficCars::TrafficCarEvents;

// A listener that is no scene object, so a scene change by itself gives no reason for its
// subscription to end.
struct CrashListener {
    int crashes = 0;
    void onAccident() { ++crashes; }
};

// A scene holding the containers object with its four groups, wired as the race scene's builder does.
void buildContainersScene(bool kept = false) {
    engine::GameObject* root = engine::GameObject::create("Containers");
    auto* master = root->addComponent<ContainerMaster>();
    // Pointers to the handles, not copies, so that the loop fills the fields of the component
    // itself.
    engine::Handle<engine::Transform>* groups[] = {&master->triggersContainer, &master->spawnPointsContainer,
                                                   &master->trafficContainer, &master->tilesContainer};
    for (auto* group : groups) {
        engine::GameObject* g = engine::GameObject::create("Group");
        // As children of the root the groups share its fate: keeping the root across scenes keeps
        // them too.
        g->transform()->setParent(root->transform());
        *group = g->transform();
    }
    if (kept) engine::dontDestroyOnLoad(root);
}

// Has no runtime of its own, because the life of a runtime is what is tested here: each test makes
// its own.
class ClassStateTest : public ::testing::Test {
  protected:
    // Scenes are registered before a runtime exists and stay registered when one ends; the first
    // test starts the same scene in two runtimes after this single registration.
    ClassStateTest() {
        engine::Log::setConsoleEnabled(false);
        engine::SceneManager::registerScene("class-state-containers", [] { buildContainersScene(); });
        engine::SceneManager::registerScene("class-state-kept-containers",
                                            [] { buildContainersScene(true); });
        engine::SceneManager::registerScene("class-state-empty", [] {});
    }
    engine::LogCapture log;
};

TEST_F(ClassStateTest, TwoRuntimesMadeOneAfterTheOtherEachStartClean) {
    // Lives outside the loop, so it outlasts both runtimes. The test never unsubscribes it: the
    // end of the first runtime has to drop the subscription, or the second pass would find a
    // listener.
    CrashListener listener;
    // The second pass is the real check: the runtime of the first is destroyed at the end of the
    // loop body, and whatever it left behind would fail the expectations at the top.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
        EXPECT_FALSE(ContainerMaster::instance);
        EXPECT_FALSE(TrafficCarEvents::onAccident.hasListeners());
        EXPECT_EQ(GameDataContainer::instance.get(), nullptr);
        EXPECT_EQ(content::dataContainers().gameData.tilesMoveSpeed, 10.0f) << "the code default";
        EXPECT_EQ(GameManager::Instance().spawnRadius, 5.0f);
        // The first pass writes this key further down, so finding it in the second would mean that
        // the settings had leaked.
        EXPECT_FALSE(engine::Prefs::hasKey("class-state"));

        // The run fills every kind of class state.
        ASSERT_TRUE(runtime.startScene("class-state-containers"));
        ASSERT_TRUE(ContainerMaster::instance);
        TrafficCarEvents::onAccident.subscribe<&CrashListener::onAccident>(&listener);
        // Makes this container the one behind GameDataContainer::instance, so the 42 written
        // through the instance is read back below through dataContainers().
        content::dataContainers().gameData.initializeContainer();
        GameDataContainer::instance->tilesMoveSpeed = 42.0f;
        GameManager::Instance().spawnRadius = 1.5f;
        engine::Prefs::setInt("class-state", 1);
        runtime.step();
        EXPECT_TRUE(TrafficCarEvents::onAccident.hasListeners());
        EXPECT_EQ(content::dataContainers().gameData.tilesMoveSpeed, 42.0f);
    }
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, ""), 0u);
}

TEST_F(ClassStateTest, ASceneSingleInstanceEndsWithItsSceneWhileRunWideStateSurvivesTheChange) {
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    ASSERT_TRUE(runtime.startScene("class-state-containers"));
    ASSERT_TRUE(ContainerMaster::instance);
    EXPECT_EQ(runtime.activeScene().slots().size(), 1u) << "the registration is the scene's";
    CrashListener listener;
    TrafficCarEvents::onAccident.subscribe<&CrashListener::onAccident>(&listener);
    content::dataContainers().gameData.initializeContainer();
    GameManager::Instance().currentMissionNumber = 3;

    engine::SceneManager::loadScene("class-state-empty");
    // The scene change is judged only after a frame has run.
    runtime.step();
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "class-state-empty");
    EXPECT_FALSE(ContainerMaster::instance);
    EXPECT_EQ(runtime.activeScene().slots().size(), 0u);
    // Still the subscription made in the first scene: the listener list belongs to the runtime,
    // not to the scene.
    EXPECT_EQ(TrafficCarEvents::onAccident.listenerCount(), 1u);
    EXPECT_EQ(GameDataContainer::instance.get(), &content::dataContainers().gameData);
    EXPECT_EQ(GameManager::Instance().currentMissionNumber, 3);

    // The next scene's containers object registers as the first one did.
    engine::SceneManager::loadScene("class-state-containers");
    runtime.step();
    // The instance was empty in the scene between, so it can only be the new object that has
    // registered.
    EXPECT_TRUE(ContainerMaster::instance);
    // The listener is declared after the runtime and so destroyed before it; it has to leave the
    // event while both are alive.
    TrafficCarEvents::onAccident.unsubscribe<&CrashListener::onAccident>(&listener);
}

TEST_F(ClassStateTest, AKeptSingleInstanceKeepsItsRegistrationAcrossSceneChanges) {
    engine::Runtime runtime{engine::Runtime::Options{1.0 / 60}};
    ASSERT_TRUE(runtime.startScene("class-state-kept-containers"));
    // The plain pointer is kept for its identity: the later checks ask for this very object, not
    // just for some instance.
    ContainerMaster* kept = ContainerMaster::instance.get();
    ASSERT_NE(kept, nullptr);

    engine::SceneManager::loadScene("class-state-empty");
    runtime.step();
    EXPECT_EQ(ContainerMaster::instance.get(), kept);

    // It still holds the place: the next scene's containers object is the duplicate now.
    engine::SceneManager::loadScene("class-state-containers");
    runtime.step();
    EXPECT_EQ(ContainerMaster::instance.get(), kept);
    // Both roots are called "Containers", so the search by name also has to lead to the kept one.
    EXPECT_EQ(engine::findObject("Containers"), kept->gameObject());
}

} // namespace

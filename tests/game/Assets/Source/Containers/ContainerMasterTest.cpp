/*
 * Checks that ContainerMaster reports unset references and keeps a single registered instance,
 * also across scene loads. buildContainers makes a root with up to four child groups and sets the
 * references after adding the component, so a test that cares about them must hold awake back,
 * with a Batch or a scene builder. The tests then compare the whole log and the static instance
 * with what was built. Masters are destroyed between cases, since a leftover one would turn the
 * next away.
 */
#include "game/Assets/Source/Containers/ContainerMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/TestRuntime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Assets::Source::Containers::ContainerMaster;
using engine::LogLevel;

// A containers object with its four groups, wired before awake as a scene builder does.
ContainerMaster* buildContainers(const std::string& name, bool triggers = true, bool spawnPoints = true,
                                 bool traffic = true, bool tiles = true) {
    engine::GameObject* root = engine::GameObject::create(name);
    auto group = [&](const char* groupName) {
        engine::GameObject* g = engine::GameObject::create(groupName);
        // Being a child of the root is what lets the reload test find "Traffic" through the root's
        // transform.
        g->transform()->setParent(root->transform());
        return g->transform();
    };
    auto* master = root->addComponent<ContainerMaster>();
    // A group that is not wanted is not created at all, and its reference keeps its default.
    if (triggers) master->triggersContainer = group("Triggers");
    if (spawnPoints) master->spawnPointsContainer = group("SpawnPoints");
    if (traffic) master->trafficContainer = group("Traffic");
    if (tiles) master->tilesContainer = group("Tiles");
    return master;
}

class ContainerMasterTest : public testing_support::RuntimeTest {};

TEST_F(ContainerMasterTest, EachMissingReferenceLogsItsOwnErrorInOrder) {
    struct Case {
        bool triggers, spawnPoints, traffic, tiles;
        std::vector<std::string> errors;
    };
    // Each false flag must yield its message, in the order triggers, spawn points, traffic, tiles.
    // The last row has everything set and expects silence.
    const std::vector<Case> cases{
        {false,
         false,
         false,
         false,
         {"Triggers container is null", "Spawn points container is null", "Traffic container is null",
          "Tiles container is null"}},
        {true, false, true, true, {"Spawn points container is null"}},
        {true, true, false, false, {"Traffic container is null", "Tiles container is null"}},
        {true, true, true, true, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        log.clear();
        ContainerMaster* master = nullptr;
        {
            // Holds awake back until the closing brace, when the references are set. Without it
            // the component would wake inside addComponent and find all four unset.
            engine::Runtime::Batch batch(runtime);
            master = buildContainers("Containers", c.triggers, c.spawnPoints, c.traffic, c.tiles);
        }
        std::vector<std::string> errors;
        for (const auto& line : log.lines()) {
            // Lines of other levels are collected too, so any extra message fails the case.
            EXPECT_EQ(line.level, LogLevel::ERROR);
            errors.push_back(line.message);
        }
        EXPECT_EQ(errors, c.errors);
        // Makes room for the next row, whose master would otherwise be the second one and be
        // destroyed.
        engine::destroyImmediate(master->gameObject());
    }
}

TEST_F(ContainerMasterTest, ASecondOneInTheSceneIsDestroyedAndTheFirstStaysRegistered) {
    engine::SceneManager::registerScene("ContainerMasterTest.TwoMasters", [] {
        buildContainers("Containers");
        buildContainers("More containers");
    });
    ASSERT_TRUE(runtime.startScene("ContainerMasterTest.TwoMasters"));

    engine::GameObject* first = engine::findObject("Containers");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ContainerMaster::instance.get(), first->getComponent<ContainerMaster>());
    // The builder makes this one last, so it is the one to go, along with its game object.
    EXPECT_EQ(engine::findObject("More containers"), nullptr);
    EXPECT_TRUE(log.lines().empty());

    // One arriving later is turned away the same way.
    engine::Handle<engine::GameObject> late(buildContainers("Late containers")->gameObject());
    // The handle reads false once its object is destroyed, and no step is needed for that.
    EXPECT_FALSE(late);
    EXPECT_EQ(ContainerMaster::instance.get(), first->getComponent<ContainerMaster>());
}

TEST_F(ContainerMasterTest, TheNextSceneRegistersItsOwnAfterAReload) {
    engine::SceneManager::registerScene("ContainerMasterTest.Level", [] { buildContainers("Containers"); });
    ASSERT_TRUE(runtime.startScene("ContainerMasterTest.Level"));
    // A handle rather than a raw pointer, so that it can still be asked after the reload whether
    // the old master is alive.
    engine::Handle<ContainerMaster> before = ContainerMaster::instance;
    ASSERT_TRUE(before);

    ASSERT_TRUE(engine::SceneManager::loadScene("ContainerMasterTest.Level"));
    // The new scene has to be in place after this single step.
    step();

    // Comparing addresses would prove little, as a new object may reuse the memory of the old one.
    EXPECT_FALSE(before);
    ASSERT_TRUE(ContainerMaster::instance);
    engine::GameObject* reloaded = engine::findObject("Containers");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(ContainerMaster::instance.get(), reloaded->getComponent<ContainerMaster>());
    // Ties the reference to the new root's own child, not to a group of the scene that was left.
    EXPECT_EQ(ContainerMaster::instance->trafficContainer.get(), reloaded->transform()->find("Traffic"));
    EXPECT_TRUE(log.lines().empty());
}

} // namespace

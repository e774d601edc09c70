/*
 * Checks typed slots, values kept in a table and reached through constant keys. The tests share
 * the keys, and one key reads a separate slot in the run's table, a scene's table and the kept
 * objects' table. get makes a slot when there is none, while find only looks and gives null, so
 * find is what asks whether a slot exists. The later tests follow slots through scene changes,
 * nested runtimes, shutdown and dontDestroyOnLoad.
 */
#include "engine/core/Slots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;
using engine::SlotKey;
using engine::SlotTable;

// Writes its name into a shared list when it goes, so the order of destruction can be read.
struct Noted {
    std::vector<std::string>* out = nullptr;
    std::string name;
    ~Noted() {
        if (out) out->push_back(name);
    }
};

class Probe : public engine::Component {
    LW_COMPONENT(Probe)
};

const SlotKey<int> laps;

// Reads a run-wide slot from its last hook.
class Reader : public engine::Component {
    LW_COMPONENT(Reader)
  public:
    int* seen = nullptr;

  protected:
    // find gives null for a missing slot and the result is dereferenced unchecked, so the slot
    // must still exist when this hook runs, and seen must be set and alive.
    void onDestroy() override { *seen = *engine::Runtime::current().slots().find(laps); }
};

const SlotKey<int> gears; // same type, another slot
const SlotKey<Handle<Probe>> probe;
const SlotKey<Handle<Probe>> otherProbe;
const SlotKey<Noted> first;
const SlotKey<Noted> second;

TEST(SlotTable, SlotsAreMadeOnFirstUseValueInitialisedAndApartPerKey) {
    SlotTable table;
    EXPECT_EQ(table.find(laps), nullptr);
    EXPECT_EQ(table.get(laps), 0);
    table.get(laps) = 3;
    table.get(gears) = 6;
    ASSERT_NE(table.find(laps), nullptr);
    EXPECT_EQ(*table.find(laps), 3);
    EXPECT_EQ(*table.find(gears), 6);
    EXPECT_EQ(table.size(), 2u);

    table.erase(laps);
    EXPECT_EQ(table.find(laps), nullptr);
    EXPECT_EQ(table.get(laps), 0) << "a slot made again starts afresh";
    EXPECT_EQ(*table.find(gears), 6);
}

TEST(SlotTable, ClearDestroysTheLastMadeFirst) {
    std::vector<std::string> gone;
    {
        SlotTable table;
        // The temporary dies at the end of this statement, so it carries a null out; with the list
        // set it would note its name too early.
        table.get(second) = Noted{nullptr, "second"};
        // Made last, so it must go first: the making order is second, first and the destruction
        // order is its reverse.
        table.get(first) = Noted{nullptr, "first"};
        table.find(second)->out = &gone;
        table.find(first)->out = &gone;
    }
    EXPECT_THAT(gone, testing::ElementsAre("first", "second"));
}

class Slots : public testing_support::RuntimeTest {
  protected:
    Slots() {
        SceneManager::registerScene("slots-a", [] { GameObject::create("a")->addComponent<Probe>(); });
        SceneManager::registerScene("slots-b", [] { GameObject::create("b"); });
    }
    static Probe* probeIn(const char* object) { return engine::findObject(object)->getComponent<Probe>(); }
};

TEST_F(Slots, RunWideSlotsSurviveSceneChangesAndSceneSlotsEndWithTheirScene) {
    ASSERT_TRUE(runtime.startScene("slots-a"));
    runtime.slots().get(laps) = 12;
    runtime.activeScene().slots().get(gears) = 5;
    runtime.activeScene().slots().get(probe) = probeIn("a");

    SceneManager::loadScene("slots-b");
    // The scene change is checked after a frame. From here activeScene() is the new scene, whose
    // own table was never given gears or probe.
    step();
    ASSERT_EQ(SceneManager::activeSceneName(), "slots-b");
    ASSERT_NE(runtime.slots().find(laps), nullptr);
    EXPECT_EQ(*runtime.slots().find(laps), 12);
    EXPECT_EQ(runtime.activeScene().slots().find(gears), nullptr);
    EXPECT_EQ(runtime.activeScene().slots().find(probe), nullptr);
}

TEST_F(Slots, EachRuntimeHasItsOwnSlotsAndANewOneStartsWithNone) {
    runtime.slots().get(laps) = 7;
    {
        engine::Runtime inner;
        EXPECT_EQ(inner.slots().find(laps), nullptr);
        inner.slots().get(laps) = 1;
        EXPECT_EQ(*runtime.slots().find(laps), 7);
    }
    EXPECT_EQ(*runtime.slots().find(laps), 7);
    runtime.shutdown();
    engine::Runtime next;
    EXPECT_EQ(next.slots().find(laps), nullptr);
}

TEST_F(Slots, ARuntimeDestroysItsSlotsAfterItsObjectsLastHooks) {
    int seen = 0;
    {
        engine::Runtime own;
        own.slots().get(laps) = 4;
        // seen starts at 0 and outlives the runtime, so a 4 shows that the slot was still readable
        // in the hook.
        GameObject::create("reader")->addComponent<Reader>()->seen = &seen;
    }
    EXPECT_EQ(seen, 4);
}

TEST_F(Slots, AKeptObjectTakesItsRegistrationsToTheKeptObjectsAndLeavesTheRestBehind) {
    ASSERT_TRUE(runtime.startScene("slots-a"));
    GameObject* keeper = GameObject::create("keeper");
    GameObject* child = GameObject::create("child");
    // The Probe sits on the child, so keeping the parent must also move registrations of objects
    // below it.
    child->transform()->setParent(keeper->transform());
    Probe* kept = child->addComponent<Probe>();
    engine::SlotTable& scene = runtime.activeScene().slots();
    scene.get(probe) = kept;
    // This Probe belongs to an object outside the keeper, and laps names no object, so both must
    // stay with the scene.
    scene.get(otherProbe) = probeIn("a");
    scene.get(laps) = 2;

    engine::dontDestroyOnLoad(keeper);
    EXPECT_EQ(scene.find(probe), nullptr);
    ASSERT_NE(runtime.keptObjects().slots().find(probe), nullptr);
    EXPECT_EQ(runtime.keptObjects().slots().find(probe)->get(), kept);
    EXPECT_NE(scene.find(otherProbe), nullptr);
    EXPECT_NE(scene.find(laps), nullptr);

    SceneManager::loadScene("slots-b");
    step();
    ASSERT_NE(runtime.keptObjects().slots().find(probe), nullptr);
    EXPECT_EQ(runtime.keptObjects().slots().find(probe)->get(), kept) << "it lives as long as its object";
    EXPECT_EQ(runtime.keptObjects().slots().find(otherProbe), nullptr);
}

} // namespace

/*
 * Pins down when the runtime calls each component hook, and in which order, by comparing journal
 * entries after creating, toggling, stepping, copying and destroying objects. Creation hooks run
 * inside addComponent on an active object, or at the end of a Batch when one is open; start and
 * update need a step. Entries pile up in one journal, so tests that look at a single phase clear
 * it first. Handles show whether an object is still there, since they turn false once it is
 * destroyed.
 */
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include "engine/core/Runtime.h"

#include <functional>
#include <gmock/gmock.h>
#include <utility>

using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::LifecycleRecorder;

namespace {

class Lifecycle : public testing_support::RuntimeTest {
  protected:
    // Outside a Batch the awake and onEnable entries are already in the journal when this returns,
    // because the new object is active.
    LifecycleRecorder* make(const std::string& label, GameObject** out = nullptr) {
        GameObject* g = GameObject::create(label);
        if (out) *out = g;
        return g->addComponent<LifecycleRecorder>(&journal, label);
    }
    Journal journal;
};

TEST_F(Lifecycle, HooksRunInDocumentedOrderAndOncePerLife) {
    make("a");
    EXPECT_THAT(journal.entries, ElementsAre("a.awake", "a.onEnable"));
    step(3);
    // The first step runs both start and update; later steps run only update.
    EXPECT_THAT(journal.entries,
                ElementsAre("a.awake", "a.onEnable", "a.start", "a.update", "a.update", "a.update"));
}

TEST_F(Lifecycle, DisableAndEnableRepeatEnableHooksButNotCreationOrStart) {
    GameObject* g = nullptr;
    LifecycleRecorder* r = make("a", &g);
    step();
    r->setEnabled(false);
    step(); // no update while disabled
    r->setEnabled(true);
    g->setActive(false);
    g->setActive(true);
    step();
    EXPECT_EQ(journal.count("a.awake"), 1u);
    EXPECT_EQ(journal.count("a.start"), 1u);
    // Three enables: at creation, after setEnabled(true) and after setActive(true). The component
    // switch and the object switch each add one disable, and of the three steps the middle one
    // brings no update.
    EXPECT_EQ(journal.count("a.onEnable"), 3u);
    EXPECT_EQ(journal.count("a.onDisable"), 2u);
    EXPECT_EQ(journal.count("a.update"), 2u);
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWaitsForActivation) {
    GameObject* g = GameObject::create("sleeper");
    g->setActive(false);
    g->addComponent<LifecycleRecorder>(&journal, "s");
    step();
    // Not even awake has run: on an inactive object it waits along with the other hooks.
    EXPECT_TRUE(journal.entries.empty());
    g->setActive(true);
    step();
    EXPECT_THAT(journal.entries, ElementsAre("s.awake", "s.onEnable", "s.start", "s.update"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    GameObject* g = GameObject::create("g");
    {
        // Without the batch, addComponent would run onEnable before setEnabled(false) could be
        // called.
        engine::Runtime::Batch batch(runtime);
        auto* r = g->addComponent<LifecycleRecorder>(&journal, "d");
        r->setEnabled(false);
    }
    step(2);
    // Awake depends on the object being active, not on the component being enabled, so it runs
    // here while onEnable and start hold off.
    EXPECT_THAT(journal.entries, ElementsAre("d.awake"));
    g->getComponent<LifecycleRecorder>()->setEnabled(true);
    step();
    EXPECT_THAT(journal.entries, ElementsAre("d.awake", "d.onEnable", "d.start", "d.update"));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child");
    child->transform()->setParent(parent->transform());
    child->addComponent<LifecycleRecorder>(&journal, "c");
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The child is already inactive through its parent, so this changes only its own flag and
    // brings no second onDisable.
    child->setActive(false);
    parent->setActive(true); // child stays inactive by itself
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(journal.count("c.onDisable"), 1u);
    EXPECT_EQ(journal.count("c.onEnable"), 1u);
}

TEST_F(Lifecycle, BatchDefersCreationHooksUntilWiringIsDone) {
    {
        engine::Runtime::Batch batch(runtime);
        make("first");
        make("second");
        EXPECT_TRUE(journal.entries.empty());
    }
    EXPECT_THAT(journal.entries,
                ElementsAre("first.awake", "first.onEnable", "second.awake", "second.onEnable"));
}

TEST_F(Lifecycle, UpdatesFollowCreationOrder) {
    for (const char* n : {"x", "y", "z"})
        make(n);
    step();
    // Drops the creation and start entries, leaving just the next frame's updates to compare.
    journal.entries.clear();
    step();
    EXPECT_THAT(journal.entries, ElementsAre("x.update", "y.update", "z.update"));
}

TEST_F(Lifecycle, DeferredDestructionWaitsForEndOfFrameImmediateDoesNot) {
    GameObject* late = nullptr;
    GameObject* now = nullptr;
    make("late", &late);
    make("now", &now);
    // Plain pointers would dangle after the destruction and could not be tested; handles can.
    engine::Handle<GameObject> lateHandle(late), nowHandle(now);
    step();

    engine::destroy(late);
    EXPECT_TRUE(lateHandle); // still there until the frame ends
    engine::destroyImmediate(now);
    EXPECT_FALSE(nowHandle);
    EXPECT_EQ(journal.count("now.onDisable"), 1u);
    EXPECT_EQ(journal.count("now.onDestroy"), 1u);
    step();
    EXPECT_FALSE(lateHandle);
    EXPECT_EQ(journal.count("late.update"), 2u); // it still ran in the frame it was destroyed in
    EXPECT_EQ(journal.count("late.onDestroy"), 1u);
    EXPECT_EQ(journal.count("now.update"), 1u);
}

TEST_F(Lifecycle, DestroyingParentDestroysChildrenAndEmptiesTheirHandles) {
    GameObject* parent = nullptr;
    make("p", &parent);
    GameObject* child = nullptr;
    auto* rc = make("c", &child);
    // The handle to the child's component must empty too, two levels below the object that is
    // destroyed.
    child->transform()->setParent(parent->transform());
    engine::Handle<GameObject> childHandle(child);
    engine::Handle<LifecycleRecorder> compHandle(rc);
    engine::destroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(journal.count("c.onDestroy"), 1u);
}

// A component that destroys its own object from inside awake, like a duplicate single instance.
class SelfDestroyer : public engine::Component {
    LW_COMPONENT(SelfDestroyer)
  public:
    Journal* journal = nullptr;

  protected:
    void awake() override {
        // Runs while the batch is still working through its creation hooks, so the runtime has to
        // notice that the object has gone before it calls the next one.
        engine::destroyImmediate(gameObject());
        journal->add("self", "afterDestroy"); // members stay readable until the frame ends
    }
    void onEnable() override { journal->add("self", "onEnable"); }
};

TEST_F(Lifecycle, ObjectDestroyedInsideAwakeGetsNoFurtherHooks) {
    GameObject* g = GameObject::create("dup");
    engine::Handle<GameObject> h(g);
    {
        engine::Runtime::Batch batch(runtime);
        // The journal is assigned after addComponent returns, which works only because the batch
        // delays awake; otherwise awake would write through a null pointer.
        g->addComponent<SelfDestroyer>()->journal = &journal;
        g->addComponent<LifecycleRecorder>(&journal, "other");
    }
    EXPECT_FALSE(h);
    // The recorder added second never wakes, because its object was destroyed before its turn
    // came.
    EXPECT_THAT(journal.entries, ElementsAre("self.afterDestroy"));
    step(2);
    EXPECT_THAT(journal.entries, ElementsAre("self.afterDestroy"));
}

TEST_F(Lifecycle, RemovingAComponentRunsItsDisableAndDestroy) {
    GameObject* g = nullptr;
    auto* r = make("r", &g);
    // Deferred, so the component still gets its start and first update in the coming step and is
    // removed at the end of it.
    engine::destroy(r);
    step();
    EXPECT_EQ(g->getComponent<LifecycleRecorder>(), nullptr);
    EXPECT_THAT(journal.entries,
                ElementsAre("r.awake", "r.onEnable", "r.start", "r.update", "r.onDisable", "r.onDestroy"));
}

TEST_F(Lifecycle, TransformCannotBeRemoved) {
    GameObject* g = GameObject::create("g");
    // The request is refused with a logged error, and the object keeps its transform.
    engine::destroyImmediate(g->transform());
    EXPECT_NE(g->transform(), nullptr);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Transform cannot be removed"), 1u);
}

TEST_F(Lifecycle, ShutdownDisablesAndDestroysEverythingInPlay) {
    {
        engine::Runtime local{engine::Runtime::Options{1.0 / 60}};
        GameObject* g = GameObject::create("kept");
        g->addComponent<LifecycleRecorder>(&journal, "k");
        // Being kept across scene loads does not spare the object at shutdown: its hooks still run
        // when the local runtime goes out of scope.
        engine::dontDestroyOnLoad(g);
        local.step();
    }
    EXPECT_EQ(journal.count("k.onDisable"), 1u);
    EXPECT_EQ(journal.count("k.onDestroy"), 1u);
}

} // namespace

namespace {

// Runs a piece of test code from inside its update(), once.
class UpdateAction : public engine::Component {
    LW_COMPONENT(UpdateAction)
  public:
    std::function<void()> action;

  protected:
    void update() override {
        // Empties the member before calling, so the action runs once. The callable lives on in a
        // local, which keeps it valid even if the action destroys this component or sets a new
        // action.
        if (auto a = std::exchange(action, nullptr)) a();
    }
};

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartNextFrameAndDestroyedOnesStopAtOnce) {
    GameObject* host = nullptr;
    // Created before the actor, so the host's own recorder has already updated when the action
    // adds another one to it.
    make("early", &host);
    auto* actor = GameObject::create("actor")->addComponent<UpdateAction>();
    GameObject* victim = nullptr;
    make("victim", &victim); // after the actor in the update list
    GameObject* deferred = nullptr;
    make("deferred", &deferred);
    step();
    journal.entries.clear();

    // Captures locals by reference, which is sound because the action runs within the next step,
    // before the test body ends.
    actor->action = [&] {
        host->addComponent<LifecycleRecorder>(&journal, "added");
        engine::destroyImmediate(victim->getComponent<LifecycleRecorder>());
        engine::destroy(deferred->getComponent<LifecycleRecorder>());
    };
    step();
    // The new one wakes at once but waits for the next frame; the one destroyed at once is skipped
    // in the same walk; the one destroyed later still runs this frame.
    EXPECT_THAT(journal.entries, ElementsAre("early.update", "added.awake", "added.onEnable",
                                             "victim.onDisable", "victim.onDestroy", "deferred.update",
                                             "deferred.onDisable", "deferred.onDestroy"));
    journal.entries.clear();
    step();
    // Starts run before the frame's updates, so the new component's start comes ahead of "early".
    // Its update comes last, as it was created last.
    EXPECT_THAT(journal.entries, ElementsAre("added.start", "early.update", "added.update"));
}

TEST_F(Lifecycle, ParentsComeBeforeTheirChildrenInEveryWalk) {
    // parent { first { grandchild }, second }
    GameObject* parent = nullptr;
    GameObject* first = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* second = nullptr;
    {
        engine::Runtime::Batch batch(runtime);
        make("parent", &parent);
        make("first", &first);
        make("grandchild", &grandchild);
        make("second", &second);
        // Added last but to the root, which tells the two orders apart: it comes last in the
        // creation hooks and second in the hierarchy walks below.
        parent->addComponent<LifecycleRecorder>(&journal, "parent2");
        first->transform()->setParent(parent->transform());
        grandchild->transform()->setParent(first->transform());
        second->transform()->setParent(parent->transform());
    }
    // Creation hooks follow creation order.
    EXPECT_THAT(journal.entries,
                ElementsAre("parent.awake", "parent.onEnable", "first.awake", "first.onEnable",
                            "grandchild.awake", "grandchild.onEnable", "second.awake", "second.onEnable",
                            "parent2.awake", "parent2.onEnable"));
    journal.entries.clear();

    parent->setActive(false);
    // The walk goes depth first: all components of an object, then each child with everything
    // below it, so the grandchild comes before the second child.
    EXPECT_THAT(journal.entries, ElementsAre("parent.onDisable", "parent2.onDisable", "first.onDisable",
                                             "grandchild.onDisable", "second.onDisable"));
    journal.entries.clear();
    parent->setActive(true);
    EXPECT_THAT(journal.entries, ElementsAre("parent.onEnable", "parent2.onEnable", "first.onEnable",
                                             "grandchild.onEnable", "second.onEnable"));
    journal.entries.clear();

    engine::destroyImmediate(parent);
    // Two full passes over the tree: every onDisable comes before the first onDestroy, so no
    // component is destroyed while another in the tree is still enabled.
    EXPECT_THAT(journal.entries, ElementsAre("parent.onDisable", "parent2.onDisable", "first.onDisable",
                                             "grandchild.onDisable", "second.onDisable", "parent.onDestroy",
                                             "parent2.onDestroy", "first.onDestroy", "grandchild.onDestroy",
                                             "second.onDestroy"));
}

TEST_F(Lifecycle, CopiesOfATemplateWakeParentFirstLevelByLevel) {
    GameObject* tpl = GameObject::createTemplate("car");
    tpl->addComponent<LifecycleRecorder>(&journal, "body");
    GameObject* wheel = GameObject::createTemplate("wheel");
    wheel->addComponent<LifecycleRecorder>(&journal, "wheel");
    GameObject* hub = GameObject::createTemplate("hub");
    hub->addComponent<LifecycleRecorder>(&journal, "hub");
    GameObject* light = GameObject::createTemplate("light");
    light->addComponent<LifecycleRecorder>(&journal, "light");
    wheel->transform()->setParent(tpl->transform());
    hub->transform()->setParent(wheel->transform());
    light->transform()->setParent(tpl->transform());
    // The copied recorders write to the same journal under the same labels, so the copy must carry
    // over both fields. The templates themselves add no entries.
    engine::instantiate(*tpl);
    // Copies wake breadth first: "light", a child of the body, comes before "hub", which sits one
    // level deeper under the wheel. A depth-first walk, as setActive makes, would put the hub
    // before the light.
    EXPECT_THAT(journal.entries, ElementsAre("body.awake", "body.onEnable", "wheel.awake", "wheel.onEnable",
                                             "light.awake", "light.onEnable", "hub.awake", "hub.onEnable"));
}

} // namespace

/*
 * Exercises the two registration policies for scene instances: under first-wins a newcomer is
 * destroyed along with its whole object, under last-wins it takes the slot and the earlier holder
 * lives on. The test components register themselves from awake, so adding one to an object is what
 * sets a policy off. Their slots are static and shared by the tests of one process, so a
 * first-wins test can register its own component only if no earlier holder is still alive.
 */
#include "game/Assets/Source/Utilities/ISingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::Utilities::ISingleton;

// Counts how often the engine calls it, so a destroyed duplicate can be seen to be left alone.
class FirstComer : public engine::Component, public ISingleton {
    LW_COMPONENT(FirstComer)

  public:
    static inline Assets::Source::Utilities::SceneInstance<FirstComer> instance;
    int updates = 0;
    void singleton() override { Assets::Source::Utilities::registerFirstWins(instance, this); }

  protected:
    void awake() override { singleton(); }
    void update() override { ++updates; }
};

class LastComer : public engine::Component, public ISingleton {
    LW_COMPONENT(LastComer)

  public:
    static inline Assets::Source::Utilities::SceneInstance<LastComer> instance;
    void singleton() override { Assets::Source::Utilities::registerLastWins(instance, this); }

  protected:
    void awake() override { singleton(); }
};

// Another component on the duplicate's object: it must never wake once the object is gone.
class Bystander : public engine::Component {
    LW_COMPONENT(Bystander)

  public:
    static inline int awakenings = 0;

  protected:
    void awake() override { ++awakenings; }
};

class SingletonTest : public testing_support::RuntimeTest {};

TEST_F(SingletonTest, FirstWinsDestroysTheNewcomersWholeObjectAtOnceAndSilently) {
    engine::GameObject* first = engine::GameObject::create("first");
    auto* registered = first->addComponent<FirstComer>();
    ASSERT_EQ(FirstComer::instance.get(), registered);

    // The counter is static and would otherwise carry over a count from earlier in the process.
    Bystander::awakenings = 0;
    engine::Handle<engine::GameObject> second;
    engine::Handle<engine::Transform> secondChild;
    {
        // The batch holds back waking until its scope ends, so the child and the Bystander are
        // already in place when the second FirstComer wakes and is turned away.
        engine::Runtime::Batch batch(runtime);
        engine::GameObject* go = engine::GameObject::create("second");
        engine::GameObject* child = engine::GameObject::create("child");
        child->transform()->setParent(go->transform());
        go->addComponent<FirstComer>();
        go->addComponent<Bystander>();
        second = go;
        secondChild = child->transform();
    }
    // No frame has been stepped yet, so the empty handles show that the object and its child went
    // at once, not at the end of a frame.
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondChild);
    EXPECT_EQ(Bystander::awakenings, 0);
    EXPECT_EQ(FirstComer::instance.get(), registered);

    step(2);
    EXPECT_EQ(registered->updates, 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SingletonTest, ADestroyedRegistrationCountsAsEmpty) {
    engine::GameObject* first = engine::GameObject::create("first");
    first->addComponent<FirstComer>();
    engine::destroyImmediate(first);
    // Nothing here clears the slot: it reads as empty because its holder is gone, which lets the
    // next component register and survive.
    EXPECT_FALSE(FirstComer::instance);

    engine::GameObject* next = engine::GameObject::create("next");
    auto* newcomer = next->addComponent<FirstComer>();
    EXPECT_EQ(FirstComer::instance.get(), newcomer);
    EXPECT_TRUE(next->isAlive());
}

TEST_F(SingletonTest, LastWinsAlwaysTakesThePlaceAndDestroysNothing) {
    engine::GameObject* first = engine::GameObject::create("first");
    engine::GameObject* second = engine::GameObject::create("second");
    first->addComponent<LastComer>();
    auto* newest = second->addComponent<LastComer>();
    EXPECT_EQ(LastComer::instance.get(), newest);
    EXPECT_TRUE(first->isAlive());
    EXPECT_TRUE(second->isAlive());
}

TEST(SingletonPlainObjectTest, LastWinsForPlainObjectsHeldByPointer) {
    struct Settings {};
    // Neither object belongs to the engine, so only the pointer moves from a to b.
    Settings a, b;
    Settings* instance = nullptr;
    Assets::Source::Utilities::registerLastWins(instance, &a);
    Assets::Source::Utilities::registerLastWins(instance, &b);
    EXPECT_EQ(instance, &b);
}

} // namespace

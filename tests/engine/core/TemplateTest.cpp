/*
 * Checks that templates stay inert while their copies become live, independent objects. The
 * fixture builds a two-object template with one reference inside its hierarchy and one outside,
 * then instantiates it and compares both sides. The recorder's journal shows when hooks run, and
 * the log shows which components were refused or which references are empty. A last test covers
 * handles, which must read as empty once their object has ended.
 */
#include "LifecycleRecorder.h"
#include "engine/core/References.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::LifecycleRecorder;

namespace {

// Holds a reference to another object of its hierarchy, as a traffic car holds its trigger.
class Linker : public engine::Component {
    // Has to stand in the class itself: instantiate leaves a component without its own declaration
    // out of the copy and logs an error.
    LW_COMPONENT(Linker)
  public:
    engine::Handle<engine::Transform> target;
    engine::Transform* outside = nullptr;
    int value = 0;
    // This one list serves two uses: copying redirects the references that point into the
    // template, and reportNullReferences() names the empty ones. A field left out here would be
    // neither redirected nor reported.
    void visitReferences(engine::ReferenceVisitor& v) override {
        v(target, "Target");
        v(outside, "Outside");
    }
};

class Templates : public testing_support::RuntimeTest {
  protected:
    // Gives the Linker both kinds of reference a copy must treat differently: target lies inside
    // the copied hierarchy, outside does not. The recorder is there to reveal any hook that runs.
    GameObject* makeTemplate() {
        GameObject* tpl = GameObject::createTemplate("Car");
        GameObject* zone = GameObject::createTemplate("Zone");
        zone->transform()->setParent(tpl->transform(), false);
        zone->transform()->setLocalPosition({0, 0, 2});
        auto* link = tpl->addComponent<Linker>();
        link->target = zone->transform();
        link->outside = world->transform();
        link->value = 7;
        tpl->addComponent<LifecycleRecorder>(&journal, "car");
        return tpl;
    }
    Journal journal;
    // Made in a member initializer, which works because the base fixture is constructed before
    // this class's members.
    GameObject* world = GameObject::create("world");
};

TEST_F(Templates, TemplatesRunNoHooks) {
    makeTemplate();
    step(3);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(Templates, CopyIsIndependentNamedCloneAndReferencesPointInsideIt) {
    GameObject* tpl = makeTemplate();
    GameObject* copy = engine::instantiate(*tpl, {5, 0, 0}, engine::math::euler(0, 90, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_FALSE(copy->isTemplate());
    ASSERT_EQ(copy->transform()->childCount(), 1u);
    EXPECT_EQ(copy->transform()->getChild(0)->gameObject()->name(), "Zone");

    auto* link = copy->getComponent<Linker>();
    EXPECT_EQ(link->value, 7);
    EXPECT_EQ(link->target.get(), copy->transform()->getChild(0));
    EXPECT_EQ(link->outside, world->transform()); // references outside the template stay
    // The yaw of 90 degrees turns the zone's local (0, 0, 2) into (2, 0, 0). Added to the copy's x
    // of 5, that gives 7.
    EXPECT_NEAR(link->target->position().x, 7.0f, 1e-4f);

    link->value = 9;
    EXPECT_EQ(tpl->getComponent<Linker>()->value, 7);
    // Exactly one pair of entries: the copy's hooks ran once and the template's not at all.
    EXPECT_THAT(journal.entries, ElementsAre("car.awake", "car.onEnable"));
}

TEST_F(Templates, CopyUnderAParentJoinsItsSceneAndActiveState) {
    GameObject* tpl = makeTemplate();
    GameObject* holder = GameObject::create("holder");
    holder->setActive(false);
    GameObject* copy = engine::instantiate(*tpl, holder->transform());
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    EXPECT_FALSE(copy->activeInHierarchy());
    // Under an inactive parent even awake is put off. Activating the holder then runs awake and
    // onEnable together.
    EXPECT_TRUE(journal.entries.empty());
    holder->setActive(true);
    EXPECT_THAT(journal.entries, ElementsAre("car.awake", "car.onEnable"));
}

// Derives from a copyable component but forgets its own declaration: copying it as a Linker would
// silently lose what it adds.
class ForgetfulLinker : public Linker {
  public:
    int extra = 3;
};

TEST_F(Templates, ComponentsWithoutTheirOwnCopyDeclarationAreRefusedByName) {
    struct Plain : engine::Component {};
    GameObject* tpl = GameObject::createTemplate("Odd");
    tpl->addComponent<Plain>();
    // It has only the declaration inherited from Linker, which names the wrong class, whereas
    // Plain has none at all. Both must be refused.
    tpl->addComponent<ForgetfulLinker>();
    tpl->addComponent<Linker>();
    GameObject* copy = engine::instantiate(*tpl);
    EXPECT_EQ(copy->getComponent<Plain>(), nullptr);
    EXPECT_EQ(copy->getComponent<ForgetfulLinker>(), nullptr);
    // A count of two would mean that the ForgetfulLinker had been copied as a plain Linker,
    // without its extra field.
    EXPECT_EQ(copy->getComponents<Linker>().size(), 1u); // only the true Linker was copied
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "cannot be copied"), 2u);
    EXPECT_EQ(
        log.countContaining(engine::LogLevel::ERROR, "LW_COMPONENT((anonymous namespace)::ForgetfulLinker)"),
        1u);
}

TEST_F(Templates, TheReferenceListNamesEmptyReferences) {
    auto* link = world->addComponent<Linker>();
    log.clear();
    // The empty handle and the null raw pointer both count.
    EXPECT_EQ(link->reportNullReferences(), 2);
    EXPECT_TRUE(log.has(engine::LogLevel::ERROR, "Target is null"));
    EXPECT_TRUE(log.has(engine::LogLevel::ERROR, "Outside is null"));
    link->target = world->transform();
    link->outside = world->transform();
    EXPECT_EQ(link->reportNullReferences(), 0);
}

TEST(Handles, ReadEmptyAfterDestructionEvenWhenTheSlotIsReused) {
    engine::Runtime r{engine::Runtime::Options{1.0 / 60}};
    engine::Handle<GameObject> first(GameObject::create("first"));
    engine::destroyImmediate(first.get());
    r.step();
    EXPECT_FALSE(first);
    // Many short-lived objects make it likely that the first one's slot is taken again. A handle
    // that checked only whether its slot is in use would then find a stranger.
    for (int i = 0; i < 200; ++i)
        engine::destroyImmediate(GameObject::create("churn"));
    r.step();
    EXPECT_EQ(first.get(), nullptr);
    engine::Handle<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
}

} // namespace

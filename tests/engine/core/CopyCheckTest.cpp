// The debug-build check after every copy: references of the copy that still point into the original
// are reported by class, object path and field; correct references and references to objects
// outside the copied hierarchy are not.
#include "engine/core/CopyCheck.h"
#include "engine/core/References.h"
#include "support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#if LW_COPY_CHECK

using engine::GameObject;
using engine::Handle;
using engine::Transform;

namespace {

class Counter : public engine::Component {
    LW_COMPONENT(Counter)
  public:
    // Its address lies inside the component and not at its start, which gives the "a part of"
    // wording in the report.
    int value = 0;
};

// Holds one reference of every shape: the listed ones are remapped by the copy, the others are
// copied as they are and left wherever they pointed.
class Holder : public engine::Component {
    LW_COMPONENT(Holder)
  public:
    Handle<Transform> listed;
    Transform* listedRaw = nullptr;
    std::vector<Handle<Transform>> listedList;
    Handle<engine::Component> listedComponent;

    Handle<Transform> forgotten;
    Transform* forgottenRaw = nullptr;
    std::vector<Handle<Transform>> forgottenList;
    GameObject* forgottenObject = nullptr;
    const int* forgottenInside = nullptr; // into another component's storage
    // Held by value, so the handle in it lies within the holder's own bytes and is reported with
    // an offset, unlike one in a vector's buffer.
    struct Settings {
        float speed = 1.0f;
        Handle<GameObject> target;
    } settings;

    // Passes on the four listed fields and leaves out the rest, which is what the reports depend
    // on. A label given here is the name a report uses for that reference.
    void visitReferences(engine::ReferenceVisitor& v) override {
        v(listed, "Listed");
        v(listedRaw);
        v(listedList);
        v(listedComponent, "Listed Component");
    }
};

// Lacks LW_COMPONENT: a copy goes without it.
struct Uncopyable : engine::Component {};

// The dynamic_cast to void gives the start of the most derived object, so the offset counts from
// there even if the Component base does not sit at the front. The field has to lie inside that
// same object.
std::ptrdiff_t offsetIn(const engine::Component& c, const void* field) {
    return static_cast<const char*>(field) - static_cast<const char*>(dynamic_cast<const void*>(&c));
}

// The member initialisers create the objects first, once the base fixture is built; the
// constructor body then links them and adds the components. Copying Car therefore takes Zone and
// Light along, while World and Other stay outside.
class CopyChecks : public testing_support::RuntimeTest {
  protected:
    // Car ── Zone (the holder) ── Light; a counter on the root.
    CopyChecks() {
        zone->transform()->setParent(car->transform(), false);
        light->transform()->setParent(zone->transform(), false);
        holder = zone->addComponent<Holder>();
        counter = car->addComponent<Counter>();
    }
    // Counts by the words that both kinds of report share, so unlisted fields and listed
    // references with an uncopied target are both included.
    std::size_t reports() const {
        return log.countContaining(engine::LogLevel::ERROR, "still points into the original");
    }

  public: // the cases of a table set these
    // The lambdas reach these through a CopyChecks reference, and a test class derived from the
    // fixture may not use protected members that way.
    GameObject* world = GameObject::create("World");
    GameObject* otherTemplate = GameObject::createTemplate("Other");
    GameObject* car = GameObject::createTemplate("Car");
    GameObject* zone = GameObject::createTemplate("Zone");
    GameObject* light = GameObject::createTemplate("Light");
    Holder* holder = nullptr;
    Counter* counter = nullptr;
};

TEST_F(CopyChecks, AReferenceLeftOutOfTheListIsReportedWithItsClassPathFieldAndTarget) {
    struct Case {
        const char* name;
        std::function<void(CopyChecks&)> set;
        // The field's place in the copied holder, when it sits in the holder itself.
        std::function<const void*(const Holder&)> field;
        // The start of the expected wording. Where field is set, the byte offset is appended to it
        // before the comparison.
        const char* how;
        const char* target;
    };
    const std::vector<Case> cases = {
        {"handle", [](CopyChecks& t) { t.holder->forgotten = t.light->transform(); },
         [](const Holder& h) { return &h.forgotten; }, "a handle at byte ",
         "engine::Transform on 'Car/Zone/Light'"},
        {"raw pointer", [](CopyChecks& t) { t.holder->forgottenRaw = t.car->transform(); },
         [](const Holder& h) { return &h.forgottenRaw; }, "a pointer at byte ", "engine::Transform on 'Car'"},
        {"handle in a list",
         [](CopyChecks& t) {
             // The null entry must draw no report of its own, as exactly one is expected. The
             // entries live in the vector's separate buffer, so this case has no offset in the
             // holder to check.
             t.holder->forgottenList = {nullptr, t.light->transform()};
         },
         nullptr, "a handle in a container or block it owns", "engine::Transform on 'Car/Zone/Light'"},
        {"pointer to an object", [](CopyChecks& t) { t.holder->forgottenObject = t.car; },
         [](const Holder& h) { return &h.forgottenObject; }, "a pointer at byte ", "the object 'Car'"},
        {"pointer inside a component", [](CopyChecks& t) { t.holder->forgottenInside = &t.counter->value; },
         [](const Holder& h) { return &h.forgottenInside; }, "a pointer at byte ",
         "a part of (anonymous namespace)::Counter on 'Car'"},
        {"handle in a settings struct", [](CopyChecks& t) { t.holder->settings.target = t.zone; },
         [](const Holder& h) { return &h.settings.target; }, "a handle at byte ", "the object 'Car/Zone'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one holder. A reference left from the case before would add a second
        // report and break the count of one.
        holder->forgotten = nullptr;
        holder->forgottenRaw = nullptr;
        holder->forgottenList.clear();
        holder->forgottenObject = nullptr;
        holder->forgottenInside = nullptr;
        holder->settings.target = nullptr;
        c.set(*this);
        // Cleared right before the copy, so that the first line in the log is this copy's report.
        log.clear();
        GameObject* copy = engine::instantiate(*car);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(reports(), 1u);
        const std::string& line = log.lines().front().message;
        EXPECT_NE(line.find("Copy of 'Car': (anonymous namespace)::Holder on 'Car(Clone)/Zone'"),
                  std::string::npos)
            << line;
        std::string how = c.how;
        if (c.field) {
            // Zone is the only child of Car, so child 0 of the copy is the copied holder's object.
            // The offset is measured there because the report speaks of the copy.
            const Holder& copied = *copy->transform()->getChild(0)->getComponent<Holder>();
            how += std::to_string(offsetIn(copied, c.field(copied)));
        }
        // The comma directly after the offset makes the number match whole: "at byte 4," is not
        // found in "at byte 40,".
        EXPECT_NE(line.find(how + ", which its visitReferences does not list: " + c.target),
                  std::string::npos)
            << line;
    }
}

TEST_F(CopyChecks, ListedReferencesAndReferencesOutsideTheCopyAreNotReported) {
    // Inside the template, listed: remapped into the copy.
    holder->listed = light->transform();
    holder->listedRaw = car->transform();
    holder->listedList = {zone->transform(), light->transform()};
    holder->listedComponent = counter;
    // Outside the template, not listed: they may stay as they are.
    holder->forgotten = world->transform();
    // Other is a template too, which shows that what counts is lying outside the copied hierarchy,
    // not being a live object.
    holder->forgottenRaw = otherTemplate->transform();
    holder->forgottenList = {world->transform()};
    holder->forgottenObject = world;
    holder->settings.target = otherTemplate;
    log.clear();
    GameObject* copy = engine::instantiate(*car);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(reports(), 0u);
    // Stricter than the count above: the copy may log nothing at all, at any level.
    EXPECT_TRUE(log.lines().empty());
    const Holder& copied = *copy->transform()->getChild(0)->getComponent<Holder>();
    // Child 0 of child 0 is the copy's own Light, so the handle was remapped and not merely left
    // unreported.
    EXPECT_EQ(copied.listed.get(), copy->transform()->getChild(0)->getChild(0));
    EXPECT_EQ(copied.listedComponent.get(), copy->getComponent<Counter>());
    EXPECT_EQ(copied.forgotten.get(), world->transform());
}

TEST_F(CopyChecks, AListedReferenceWhoseTargetCouldNotBeCopiedIsReportedByItsLabel) {
    // The copy has no counterpart for this component, so the listed reference cannot be remapped.
    // Two errors follow: one for the component left out and one for the reference that still
    // points at it.
    holder->listedComponent = light->addComponent<Uncopyable>();
    log.clear();
    engine::instantiate(*car);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "cannot be copied"), 1u);
    ASSERT_EQ(reports(), 1u);
    EXPECT_TRUE(log.has(engine::LogLevel::ERROR,
                        "Copy of 'Car': (anonymous namespace)::Holder on 'Car(Clone)/Zone' still points into "
                        "the original through its reference \"Listed Component\", whose target was not "
                        "copied: (anonymous namespace)::Uncopyable on 'Car/Zone/Light'"));
}

TEST_F(CopyChecks, ACopyOfALiveSubtreeReportsReferencesIntoTheSubtreeOnly) {
    // Rig ── Arm (the holder) ── Hand: copying Arm, Rig is outside the copy and Hand inside.
    GameObject* rig = GameObject::create("Rig");
    GameObject* arm = GameObject::create("Arm");
    GameObject* hand = GameObject::create("Hand");
    arm->transform()->setParent(rig->transform(), false);
    hand->transform()->setParent(arm->transform(), false);
    auto* live = arm->addComponent<Holder>();
    // Rig is the parent of the copied object and so outside the copy; this handle must not add to
    // the single report, which belongs to the raw pointer to Hand.
    live->forgotten = rig->transform();
    live->forgottenRaw = hand->transform();
    step();
    log.clear();
    // The copy is placed under Rig, which is why its path reads 'Rig/Arm(Clone)' while the target
    // keeps the path 'Rig/Arm/Hand'.
    GameObject* copy = engine::instantiate(*arm, rig->transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(reports(), 1u);
    EXPECT_NE(log.lines().front().message.find("Holder on 'Rig/Arm(Clone)' still points into the original "
                                               "through a pointer at byte "),
              std::string::npos);
    EXPECT_NE(log.lines().front().message.find("Transform on 'Rig/Arm/Hand'"), std::string::npos);
}

TEST_F(CopyChecks, EachCopyIsCheckedOnItsOwn) {
    holder->forgotten = light->transform();
    log.clear();
    GameObject* first = engine::instantiate(*car);
    // The source is now the first copy. Its handle leads to the template's Light, which is outside
    // that source, so the second copy has nothing to report.
    GameObject* second = engine::instantiate(*first); // the first copy's handle points at the template
    ASSERT_NE(second, nullptr);
    // The closing quote and colon keep the two sources apart: "'Car':" does not match a line about
    // 'Car(Clone)'.
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Copy of 'Car':"), 1u);
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Copy of 'Car(Clone)':"), 0u);
    // With the field cleared in the template, the next copy is silent, so an earlier report has no
    // effect on later checks.
    holder->forgotten = nullptr;
    log.clear();
    engine::instantiate(*car);
    EXPECT_EQ(reports(), 0u);
}

} // namespace

#endif

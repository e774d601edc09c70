/*
 * Checks how services take part in a runtime's frame and how the member lists they walk behave.
 * Recorders write their steps into a shared journal, which shows the order of phases, ranks and
 * component hooks. A small renderer then shows the usual pattern: components join its list when
 * enabled and leave when disabled, and the render step walks that list after the updates. The last
 * tests use the list directly, once with plain integers and once with members that store their own
 * place.
 */
#include "engine/core/Service.h"
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;

namespace {

// Writes each frame step it takes part in into the journal; its rank is N.
template <int N> class StepRecorder : public engine::Service {
  public:
    // The rank is part of the type, so StepRecorder<1> and StepRecorder<2> are separate services
    // with separate ranks.
    static constexpr engine::ServiceOrder order{
        {engine::Phase::POLL_INPUT, engine::Phase::INTERFACE_EVENTS, engine::Phase::CONTACTS,
         engine::Phase::TWEENS, engine::Phase::TIMERS, engine::Phase::RENDER, engine::Phase::END_OF_FRAME},
        N};
    // Not owned; while it is null the steps are not recorded.
    Journal* journal = nullptr;
    std::string label = "s" + std::to_string(N);
    void pollInput() override { note("pollInput"); }
    void interfaceEvents() override { note("interfaceEvents"); }
    void contacts() override { note("contacts"); }
    void tweens() override { note("tweens"); }
    void timers() override { note("timers"); }
    void render() override { note("render"); }
    void endOfFrame() override { note("endOfFrame"); }

  private:
    void note(const char* step) {
        if (journal) journal->add(label, step);
    }
};

class Services : public testing_support::RuntimeTest {
  protected:
    Journal journal;
};

TEST_F(Services, RunTheirStepsInFrameOrderAroundTheComponentsByRankNotByMaking) {
    // Rank 2 is made before rank 1 on purpose, so an order that followed creation would fail
    // below.
    runtime.service<StepRecorder<2>>().journal = &journal;
    runtime.service<StepRecorder<1>>().journal = &journal;
    engine::GameObject::create("c")->addComponent<testing_support::LifecycleRecorder>(&journal, "c");
    // Drops whatever was written while the objects were set up, so the list below holds one step
    // only.
    journal.entries.clear();
    step();
    EXPECT_THAT(journal.entries, ElementsAre("s1.pollInput", "s2.pollInput", "c.start", "s1.interfaceEvents",
                                             "s2.interfaceEvents", "s1.contacts", "s2.contacts", "c.update",
                                             "s1.tweens", "s2.tweens", "s1.timers", "s2.timers", "s1.render",
                                             "s2.render", "s1.endOfFrame", "s2.endOfFrame"));
}

TEST_F(Services, AreMadeOnceOnFirstUseAndCanBeReplaced) {
    // findService only looks and gives null when there is none, while service makes the instance
    // on first use.
    EXPECT_EQ(runtime.findService<StepRecorder<3>>(), nullptr);
    auto& first = runtime.service<StepRecorder<3>>();
    EXPECT_EQ(&runtime.service<StepRecorder<3>>(), &first);
    // Ownership passes to the runtime, and the new instance takes the place of the one made above
    // under the same type.
    auto& replaced = runtime.installService(std::make_unique<StepRecorder<3>>());
    EXPECT_EQ(runtime.findService<StepRecorder<3>>(), &replaced);
    replaced.journal = &journal;
    step();
    EXPECT_EQ(journal.count("s3.render"), 1u); // the replaced one is no longer called
}

// A drawing service as a renderer would be one: drawables join it while they are enabled, and at
// the render step it reads each one's world matrix, in the order they joined.
class Drawable;
class FakeRenderer : public engine::Service {
  public:
    static constexpr engine::ServiceOrder order{{engine::Phase::RENDER, engine::Phase::END_OF_FRAME}, 10};
    // Drawable is only declared at this point, so render is defined further down, where its
    // members are known.
    engine::Members<Drawable> drawables;
    std::vector<std::pair<std::string, glm::vec3>> drawn;
    void render() override;
    // Compaction waits for the end of the frame, after the render walk is over.
    void endOfFrame() override { drawables.compact(); }
};

class Drawable : public engine::Component {
    LW_COMPONENT(Drawable)
  protected:
    // Goes through the object's own runtime, which need not be the current one, and makes the
    // renderer if this is the first use.
    void onEnable() override { gameObject()->runtime()->service<FakeRenderer>().drawables.add(*this); }
    void onDisable() override { gameObject()->runtime()->service<FakeRenderer>().drawables.remove(*this); }
};

void FakeRenderer::render() {
    // Without this, drawn would pile up over frames instead of showing the latest one.
    drawn.clear();
    drawables.forEach([this](Drawable& d) {
        // Column 3 of the matrix holds the world translation.
        drawn.emplace_back(d.gameObject()->name(), glm::vec3(d.transform()->localToWorldMatrix()[3]));
    });
}

// Moves its object along x every frame.
class Slider : public engine::Component {
    LW_COMPONENT(Slider)
  protected:
    void update() override { transform()->translate({1, 0, 0}); }
};

TEST_F(Services, ARendererJoinsTheFrameWithoutTheComponentKnowingIt) {
    GameObject* parent = GameObject::create("parent");
    parent->addComponent<Slider>();
    GameObject* a = GameObject::create("a");
    a->transform()->setParent(parent->transform());
    // Set after the parent, so the offset is relative to it: with the parent at x = 1 the child is
    // drawn at (1, 1, 0).
    a->transform()->setLocalPosition({0, 1, 0});
    a->addComponent<Drawable>();
    GameObject* b = GameObject::create("b");
    b->addComponent<Drawable>();
    auto& renderer = runtime.service<FakeRenderer>();
    step();
    // The child's matrix already has the parent's move of this frame.
    EXPECT_THAT(renderer.drawn, ElementsAre(std::pair<std::string, glm::vec3>{"a", {1, 1, 0}},
                                            std::pair<std::string, glm::vec3>{"b", {0, 0, 0}}));
    a->setActive(false);
    step();
    EXPECT_THAT(renderer.drawn, ElementsAre(std::pair<std::string, glm::vec3>{"b", {0, 0, 0}}));
    a->setActive(true);
    step();
    // The parent also moved during the step in which a was inactive, so after three steps x is 3.
    EXPECT_THAT(renderer.drawn, ElementsAre(std::pair<std::string, glm::vec3>{"b", {0, 0, 0}},
                                            std::pair<std::string, glm::vec3>{"a", {3, 1, 0}}))
        << "a joined again after b";
}

TEST(ServiceMembers, KeepRegistrationOrderAndTolerateRemovalDuringAWalk) {
    int a = 1, b = 2, c = 3;
    engine::Members<int> members;
    members.add(a);
    members.add(b);
    members.add(a); // already a member
    members.add(c);
    std::vector<int> seen;
    members.forEach([&](int& m) {
        seen.push_back(m);
        // Removes b while the walk is still at a, so 2 is never visited even though the list has
        // not been compacted yet.
        if (m == 1) members.remove(b);
    });
    EXPECT_THAT(seen, ElementsAre(1, 3));
    members.compact();
    EXPECT_EQ(members.size(), 2u);
    // A member that joins again goes to the end instead of its old place, hence 1, 3, 2.
    members.add(b);
    seen.clear();
    members.forEach([&](int& m) { seen.push_back(m); });
    EXPECT_THAT(seen, ElementsAre(1, 3, 2));
}

// A member that keeps its place in the list: the same behaviour, without walks.
struct Slotted {
    explicit Slotted(int v) : value(v) {}
    int value;
    // Holds the object's place in a list. There is one slot per object, so it serves one list at a
    // time.
    engine::MemberSlot memberSlot;
};

TEST(ServiceMembers, MembersThatKeepTheirPlaceBehaveTheSame) {
    // Makes sure the two tests really cover both kinds of list.
    static_assert(engine::Members<Slotted>::keepsSlots && !engine::Members<int>::keepsSlots);
    Slotted a{1}, b{2}, c{3};
    engine::Members<Slotted> members;
    auto values = [&] {
        std::vector<int> seen;
        members.forEach([&](Slotted& m) { seen.push_back(m.value); });
        return seen;
    };
    members.add(a);
    members.add(b);
    members.add(a); // already a member
    members.add(c);
    std::vector<int> seen;
    members.forEach([&](Slotted& m) {
        seen.push_back(m.value);
        if (m.value == 1) members.remove(b);
    });
    EXPECT_THAT(seen, ElementsAre(1, 3));
    // Removing b a second time must do nothing; the size below still counts a and c.
    members.remove(b); // no longer a member
    members.compact();
    EXPECT_EQ(members.size(), 2u);
    EXPECT_FALSE(members.contains(b));
    members.add(b);
    EXPECT_THAT(values(), ElementsAre(1, 3, 2));
    // Places after a compaction are right: removing the last member leaves the others.
    members.remove(a);
    members.compact();
    // After compaction the list is 3, 2. This removal is not followed by another one, so the walk
    // itself must skip b.
    members.remove(b);
    EXPECT_THAT(values(), ElementsAre(3));
    EXPECT_TRUE(members.contains(c));

    // A place from another list, or from before a clear, is no membership.
    engine::Members<Slotted> other;
    EXPECT_FALSE(other.contains(c));
    // b left members above, so its slot is free to hold a place in this list.
    other.add(b);
    // c still carries its old place after the clear, yet must not count as a member, and b's place
    // in the other list must survive.
    members.clear();
    EXPECT_FALSE(members.contains(c));
    members.add(c);
    members.add(a);
    EXPECT_THAT(values(), ElementsAre(3, 1));
    EXPECT_TRUE(other.contains(b));
}

} // namespace

#include "engine/core/Service.h"
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing_support::Journal;

namespace {

// Writes each frame step it takes part in into the journal.
template <int N> class StepRecorder : public engine::Service {
  public:
    Journal* journal = nullptr;
    std::string label = "s" + std::to_string(N);
    void pollInput() override { note("pollInput"); }
    void contacts() override { note("contacts"); }
    void tweens() override { note("tweens"); }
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

TEST_F(Services, RunTheirStepsInFrameOrderAroundTheComponentsInTheOrderTheyWereMade) {
    runtime.service<StepRecorder<2>>().journal = &journal;
    runtime.service<StepRecorder<1>>().journal = &journal;
    engine::GameObject::create("c")->addComponent<testing_support::LifecycleRecorder>(&journal, "c");
    journal.entries.clear();
    step();
    EXPECT_THAT(journal.entries, ElementsAre("s2.pollInput", "s1.pollInput", "c.start", "s2.contacts",
                                             "s1.contacts", "c.update", "s2.tweens", "s1.tweens", "s2.render",
                                             "s1.render", "s2.endOfFrame", "s1.endOfFrame"));
}

TEST_F(Services, AreMadeOnceOnFirstUseAndCanBeReplaced) {
    EXPECT_EQ(runtime.findService<StepRecorder<3>>(), nullptr);
    auto& first = runtime.service<StepRecorder<3>>();
    EXPECT_EQ(&runtime.service<StepRecorder<3>>(), &first);
    auto& replaced = runtime.installService(std::make_unique<StepRecorder<3>>());
    EXPECT_EQ(runtime.findService<StepRecorder<3>>(), &replaced);
    replaced.journal = &journal;
    step();
    EXPECT_EQ(journal.count("s3.render"), 1u); // the replaced one is no longer called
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
        if (m == 1) members.remove(b);
    });
    EXPECT_THAT(seen, ElementsAre(1, 3));
    members.compact();
    EXPECT_EQ(members.size(), 2u);
    members.add(b);
    seen.clear();
    members.forEach([&](int& m) { seen.push_back(m); });
    EXPECT_THAT(seen, ElementsAre(1, 3, 2));
}

} // namespace

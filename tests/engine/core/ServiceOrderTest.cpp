// The services' order comes from their stated ranks, never from which one a scene touched first.
#include "LifecycleRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

using engine::Phase;
using testing::ElementsAre;
using testing_support::Journal;

namespace {

Journal* journal = nullptr;

// Writes every call it takes part in, the two outside the frame included, into `journal`.
template <int Rank> class Recorder : public engine::Service {
  public:
    static constexpr engine::ServiceOrder order{{Phase::POLL_INPUT, Phase::INTERFACE_EVENTS, Phase::CONTACTS,
                                                 Phase::TWEENS, Phase::TIMERS, Phase::RENDER,
                                                 Phase::END_OF_FRAME, Phase::SCENE_UNLOADED, Phase::SHUTDOWN},
                                                Rank};
    void pollInput() override { note("pollInput"); }
    void interfaceEvents() override { note("interfaceEvents"); }
    void contacts() override { note("contacts"); }
    void tweens() override { note("tweens"); }
    void timers() override { note("timers"); }
    void render() override { note("render"); }
    void endOfFrame() override { note("endOfFrame"); }
    void sceneUnloaded() override { note("sceneUnloaded"); }
    void shutdown() override { note("shutdown"); }

  private:
    void note(const char* call) {
        if (journal) journal->add("r" + std::to_string(Rank), call);
    }
};

// Touches the services of ranks 10, 20 and 30 from low to high or from high to low.
void touchLowFirst() {
    auto& r = engine::Runtime::current();
    r.service<Recorder<10>>();
    r.service<Recorder<20>>();
    r.service<Recorder<30>>();
}
void touchHighFirst() {
    auto& r = engine::Runtime::current();
    r.service<Recorder<30>>();
    r.service<Recorder<20>>();
    r.service<Recorder<10>>();
}

// A runtime that starts `first`, plays a frame, switches to "service-order-empty" at that frame's
// end, and ends: every call its services got.
std::vector<std::string> callsOf(const std::string& first) {
    Journal calls;
    journal = &calls;
    {
        engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
        runtime.startScene(first);
        engine::SceneManager::loadScene("service-order-empty");
        runtime.step();
    }
    journal = nullptr;
    return calls.entries;
}

class ServiceOrder : public testing::Test {
  protected:
    ServiceOrder() {
        engine::Log::setConsoleEnabled(false);
        engine::SceneManager::registerScene("service-order-low-first", touchLowFirst);
        engine::SceneManager::registerScene("service-order-high-first", touchHighFirst);
        engine::SceneManager::registerScene("service-order-empty", [] {});
    }
    engine::LogCapture log;
};

TEST_F(ServiceOrder, IsTheSameInScenesThatTouchTheServicesInOppositeOrders) {
    const std::vector<std::string> lowFirst = callsOf("service-order-low-first");
    const std::vector<std::string> highFirst = callsOf("service-order-high-first");
    EXPECT_EQ(lowFirst, highFirst);
    EXPECT_THAT(lowFirst,
                ElementsAre("r10.pollInput", "r20.pollInput", "r30.pollInput", "r10.interfaceEvents",
                            "r20.interfaceEvents", "r30.interfaceEvents", "r10.contacts", "r20.contacts",
                            "r30.contacts", "r10.tweens", "r20.tweens", "r30.tweens", "r10.timers",
                            "r20.timers", "r30.timers", "r10.render", "r20.render", "r30.render",
                            "r10.sceneUnloaded", "r20.sceneUnloaded", "r30.sceneUnloaded", "r10.endOfFrame",
                            "r20.endOfFrame", "r30.endOfFrame", "r10.shutdown", "r20.shutdown",
                            "r30.shutdown"));
    EXPECT_TRUE(log.lines().empty());
}

// Rank 50: at its tweens it makes the service `Made` (which also tweens), once.
template <class Made> class Maker : public engine::Service {
  public:
    static constexpr engine::ServiceOrder order{{Phase::TWEENS}, 50};
    void tweens() override {
        journal->add("maker", "tweens");
        engine::Runtime::current().service<Made>();
    }
};
template <int Rank> class LateTweener : public engine::Service {
  public:
    static constexpr engine::ServiceOrder order{{Phase::TWEENS}, Rank};
    void tweens() override { journal->add("late" + std::to_string(Rank), "tweens"); }
};

TEST_F(ServiceOrder, AServiceMadeDuringAPhaseIsCalledInItOnlyIfItsRankComesLater) {
    Journal calls;
    journal = &calls;
    {
        engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0}};
        runtime.service<LateTweener<10>>();
        runtime.service<Maker<LateTweener<90>>>();
        runtime.service<Maker<LateTweener<20>>>(); // a second maker: same rank as the first
        runtime.step();
        runtime.step();
    }
    journal = nullptr;
    // The earlier-ranked newcomer waits for the next frame; nobody is called twice in a walk.
    EXPECT_THAT(calls.entries,
                ElementsAre("late10.tweens", "maker.tweens", "maker.tweens", "late90.tweens", "late10.tweens",
                            "late20.tweens", "maker.tweens", "maker.tweens", "late90.tweens"));
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Two services share rank 50"), 1u)
        << "two makers share a rank in the tweens phase";
}

} // namespace

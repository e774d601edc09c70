/*
 * Checks the life of coroutine routines started on a component: when they resume, what stops them,
 * and how their memory is reused. A test starts a routine on the Ticker, advances the runtime with
 * step(), and compares the marks the routine left, many tagged with the frame number. A routine
 * runs at once up to its first wait; after that, progress depends on frames being stepped.
 */
#include "support/TestRuntime.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

using engine::GameObject;
using testing::ElementsAre;

namespace {

class Ticker : public engine::Component {
    LW_COMPONENT(Ticker)
  public:
    std::vector<std::string> marks;

    // The string is taken by value so that it lives in the coroutine frame. A reference to the
    // temporary passed by the tests would dangle once the routine had suspended.
    engine::Routine waitThenMark(float seconds, std::string mark) {
        co_await engine::seconds(seconds);
        marks.push_back(mark + "@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine everyFrame() {
        for (;;) {
            marks.push_back("tick@" + std::to_string(engine::Time::frameCount()));
            // This wait hands control back; without it the endless loop would block startRoutine
            // forever.
            co_await engine::nextFrame();
        }
    }
    engine::Routine atEndOfFrame() {
        co_await engine::endOfFrame();
        marks.push_back("end@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine stopsItself() {
        marks.push_back("before");
        co_await engine::nextFrame();
        stopAllRoutines();
        marks.push_back("after-stop"); // still runs to its next wait, then is dropped
        co_await engine::nextFrame();
        marks.push_back("never");
    }
};

class Routines : public testing_support::RuntimeTest {
  protected:
    Ticker* ticker = GameObject::create("ticker")->addComponent<Ticker>();
};

TEST_F(Routines, WaitsGameSecondsAndRunsToFirstWaitAtStart) {
    ticker->startRoutine("wait", ticker->everyFrame());
    EXPECT_THAT(ticker->marks, ElementsAre("tick@0")); // ran at once, before any frame
    ticker->stopRoutine("wait");
    ticker->marks.clear();
    ticker->startRoutine(ticker->waitThenMark(0.5f, "half")); // 30 frames of 1/60 s
    step(29);
    EXPECT_TRUE(ticker->marks.empty());
    step(1);
    EXPECT_THAT(ticker->marks, ElementsAre("half@30"));
}

TEST_F(Routines, TimeScaleZeroHoldsThemAndOneReleases) {
    ticker->startRoutine(ticker->waitThenMark(0.1f, "done"));
    // Game time stands still at scale 0, so 100 frames add nothing to the wait.
    engine::Time::setTimeScale(0.0f);
    step(100);
    EXPECT_TRUE(ticker->marks.empty());
    engine::Time::setTimeScale(1.0f);
    // 0.1 s is six frames of 1/60 s; the seventh leaves room for float rounding.
    step(7);
    EXPECT_EQ(ticker->marks.size(), 1u);
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndEndOfFrameInTheSameFrame) {
    ticker->startRoutine(ticker->everyFrame());
    step(2);
    EXPECT_THAT(ticker->marks, ElementsAre("tick@0", "tick@1", "tick@2"));
    ticker->stopAllRoutines();
    ticker->marks.clear();
    step();
    ticker->startRoutine(ticker->atEndOfFrame());
    step();
    // Three frames had passed when the routine was started, and it resumes at the end of the very
    // next one.
    EXPECT_THAT(ticker->marks, ElementsAre("end@4"));
}

TEST_F(Routines, DeactivationAndDestructionStopThem) {
    ticker->startRoutine("a", ticker->everyFrame());
    EXPECT_EQ(runtime.routines().runningFor(*ticker), 1u);
    ticker->gameObject()->setActive(false);
    EXPECT_EQ(runtime.routines().runningFor(*ticker), 0u);
    ticker->gameObject()->setActive(true);
    step(3);
    // The one mark comes from the immediate run inside startRoutine.
    EXPECT_EQ(ticker->marks.size(), 1u); // not resumed by reactivation

    ticker->startRoutine("b", ticker->everyFrame());
    engine::destroyImmediate(ticker->gameObject());
    // Counts routines across the runtime, because ticker no longer points to a live component
    // after the destruction.
    EXPECT_EQ(runtime.routines().running(), 0u);
    step(2);
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedWithAWarning) {
    ticker->gameObject()->setActive(false);
    // Returns 0 as the id of a refused start. The empty marks show that calling everyFrame()
    // merely builds the coroutine; its body has not run.
    EXPECT_EQ(ticker->startRoutine("x", ticker->everyFrame()), 0u);
    EXPECT_EQ(log.countContaining(engine::LogLevel::WARNING, "is inactive"), 1u);
    EXPECT_TRUE(ticker->marks.empty());
}

TEST_F(Routines, StopByNameStopsOnlyThatName) {
    ticker->startRoutine("keep", ticker->waitThenMark(0.05f, "keep"));
    ticker->startRoutine("drop", ticker->waitThenMark(0.05f, "drop"));
    ticker->stopRoutine("drop");
    step(10);
    // 0.05 s is three frames of 1/60 s.
    EXPECT_THAT(ticker->marks, ElementsAre("keep@3"));
}

TEST_F(Routines, ARoutineMayStopItselfSafely) {
    ticker->startRoutine(ticker->stopsItself());
    step(3);
    EXPECT_THAT(ticker->marks, ElementsAre("before", "after-stop"));
    EXPECT_EQ(runtime.routines().running(), 0u);
}

TEST_F(Routines, FramesComeFromThePoolOnceWarm) {
    // Four routines at once set the peak demand, so the pool holds enough blocks before the count
    // is taken. Later rounds use the same coroutine and the same number at a time.
    for (int i = 0; i < 4; ++i)
        ticker->startRoutine(ticker->waitThenMark(0.0f, "w"));
    step(2);
    auto before = engine::routinePoolStats().blocksFromSystem;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 4; ++i)
            ticker->startRoutine(ticker->waitThenMark(0.0f, "w"));
        step(2);
    }
    EXPECT_EQ(engine::routinePoolStats().blocksFromSystem, before);
    // Four from the warm-up plus ten rounds of four: each routine finished, so its frame could be
    // reused.
    EXPECT_EQ(ticker->marks.size(), 44u);
}

} // namespace

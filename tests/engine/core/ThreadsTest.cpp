/*
 * Checks what other threads may do with the engine: post work to the main thread and write to the
 * log. Posted work is queued and runs in order at the start of the next frame, before components
 * start or update, and work still queued when its runtime ends is discarded. Scene graph calls
 * from a worker are reported in the log instead.
 */
#include "LifecycleRecorder.h"
#include "support/TestRuntime.h"

#include "engine/core/Threads.h"

#include <gmock/gmock.h>
#include <thread>

using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::LifecycleRecorder;

namespace {

class Threads : public testing_support::RuntimeTest {
  protected:
    Journal journal;
};

TEST_F(Threads, WorkFromAWorkerRunsOnTheMainThreadAtTheStartOfTheNextFrame) {
    GameObject::create("a")->addComponent<LifecycleRecorder>(&journal, "a");
    journal.entries.clear();
    std::thread worker([this] {
        for (int i = 0; i < 3; ++i)
            runtime.postToMainThread([this, i] {
                journal.entries.push_back("posted" + std::to_string(i) +
                                          (engine::isMainThread() ? "@main" : "@worker"));
            });
    });
    // Joining before the step ensures that all three pieces are queued, and that the unlocked
    // journal is read only after the worker has finished.
    worker.join();
    EXPECT_TRUE(journal.entries.empty()) << "nothing runs before the frame";
    step();
    EXPECT_THAT(journal.entries,
                ElementsAre("posted0@main", "posted1@main", "posted2@main", "a.start", "a.update"));

    // Work posted by posted work waits for the frame after.
    journal.entries.clear();
    runtime.postToMainThread([this] {
        journal.entries.push_back("first");
        runtime.postToMainThread([this] { journal.entries.push_back("second"); });
    });
    step();
    step();
    // "second" is queued while "first" is running, so it comes after that frame's update instead
    // of extending the same round of posted work.
    EXPECT_THAT(journal.entries, ElementsAre("first", "a.update", "second", "a.update"));
}

TEST_F(Threads, WorkLeftInTheQueueEndsWithItsRuntime) {
    // Declared outside the block so that it outlives the runtime whose queued work refers to it.
    bool ran = false;
    {
        engine::Runtime inner{engine::Runtime::Options{1.0 / 60}};
        inner.postToMainThread([&ran] { ran = true; });
    }
    EXPECT_FALSE(ran);
}

TEST_F(Threads, LinesLoggedFromManyThreadsArriveWhole) {
    constexpr int threads = 4, lines = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            // lines can be read here without being captured because it is a constexpr constant.
            for (int i = 0; i < lines; ++i)
                engine::Log::info("worker " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& w : workers)
        w.join();
    // 4 threads times 200 lines must give 800 entries, so a lost line shows up in the count.
    EXPECT_EQ(log.countContaining(engine::LogLevel::INFO, "worker "), std::size_t(threads * lines));
    for (int t = 0; t < threads; ++t)
        EXPECT_TRUE(log.has(engine::LogLevel::INFO,
                            "worker " + std::to_string(t) + " line " + std::to_string(lines - 1)));
}

#ifndef NDEBUG
// Built only without NDEBUG, so release builds do not test this report.
TEST_F(Threads, SceneGraphCallsFromAnotherThreadAreReportedByName) {
    GameObject* g = GameObject::create("g");
    std::thread worker([g] { g->setActive(false); });
    worker.join();
    EXPECT_EQ(
        log.countContaining(engine::LogLevel::ERROR,
                            "GameObject::setActive was called from a thread other than the main thread"),
        1u);
    // The report also names the call that hands work over to the main thread.
    EXPECT_EQ(log.countContaining(engine::LogLevel::ERROR, "Runtime::postToMainThread"), 1u);
    log.clear();
    g->setActive(true);
    EXPECT_TRUE(log.lines().empty());
}
#endif

} // namespace

/*
 * Exercises the clip library through its static calls: a generator is defined under a name, runs
 * at the first load or resolve or earlier on a worker after prepare, and its samples are then
 * shared. The library is reached without an object, but its clips belong to the live
 * engine::Runtime, so a runtime has to exist before the first define. The threaded cases hold
 * generators open with atomics and end them by a release flag, a stop request or the end of the
 * runtime.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Runtime.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using engine::ClipLibrary;
using engine::ClipSamples;

// The library belongs to the test's runtime, so each test starts with no clip defined.
class ClipLibraryTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;

    // Copies the samples out of a temporary clip, so a generator can return them by value. The
    // name "t" is lost on the way; the clip takes the name it was defined under.
    static ClipSamples tone(double seconds) { return *testing_support::sineClip("t", 440.0, seconds).data(); }
};

TEST_F(ClipLibraryTest, MakesAClipOnceWhenFirstAskedFor) {
    int made = 0;
    ClipLibrary::define("beep", [&] {
        ++made;
        return tone(0.1);
    });
    EXPECT_TRUE(ClipLibrary::has("beep"));
    EXPECT_FALSE(ClipLibrary::isMade("beep"));
    EXPECT_EQ(made, 0);
    auto first = ClipLibrary::load("beep");
    // This clip carries a name and no samples, so resolve has to look it up. It finds what load
    // made, and the count stays at 1.
    auto second = ClipLibrary::resolve(engine::AudioClip("beep"));
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->name, "beep");
    EXPECT_FLOAT_EQ(first->length(), 0.1f);
    EXPECT_EQ(*first, *second); // the same shared samples
    // Redefining drops what was made.
    ClipLibrary::define("beep", [] { return tone(0.2); });
    EXPECT_FLOAT_EQ(ClipLibrary::load("beep")->length(), 0.2f);
}

TEST_F(ClipLibraryTest, FaultsNameTheClip) {
    ClipLibrary::define("empty", [] { return ClipSamples{}; });
    // 600 values over 6 channels are 100 frames, so this clip is not empty and fails on its
    // channel count alone.
    ClipLibrary::define("surround", [] { return ClipSamples{6, 44100, std::vector<std::int16_t>(600)}; });
    struct Case {
        engine::AudioClip clip;
        std::string error;
    };
    const Case cases[] = {
        {engine::AudioClip("nowhere"),
         "Sound clip 'nowhere' is not defined: no sound of that name exists in the game"},
        {engine::AudioClip("empty"), "Sound clip 'empty' could not be made: it has no samples"},
        {engine::AudioClip("surround"),
         "Sound clip 'surround' has 6 channels; only mono and stereo clips can be played"},
        {engine::AudioClip(), "No sound clip was given (the clip has no name)"},
    };
    for (const Case& c : cases) {
        auto r = ClipLibrary::resolve(c.clip);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error(), c.error);
    }
    // A clip that carries its samples needs no definition.
    EXPECT_TRUE(ClipLibrary::resolve(testing_support::sineClip("own", 440.0, 0.1)).ok());
}

TEST_F(ClipLibraryTest, PreparesClipsOnAWorkerAndWaitsForOneAskedForEarly) {
    std::atomic<bool> release{false};
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> madeElsewhere{false};
    ClipLibrary::define("slow", [&] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Would be false if load had run the generator on the calling thread instead of waiting
        // for the worker.
        madeElsewhere = std::this_thread::get_id() != mainThread;
        return tone(0.1);
    });
    ClipLibrary::define("quick", [] { return tone(0.05); });
    const std::vector<std::string> names{"slow", "quick", "unknown"};
    ClipLibrary::prepare(names);
    // Holds whatever the worker's timing, because the generator cannot return while release is
    // false.
    EXPECT_FALSE(ClipLibrary::isMade("slow"));
    // Has to come before the load, which blocks until the generator returns; the other way round
    // the test would hang.
    release = true;
    auto slow = ClipLibrary::load("slow"); // waits for the worker
    ASSERT_TRUE(slow.ok());
    EXPECT_TRUE(madeElsewhere);
    // The load waited for "slow" only, so "quick" may still be queued or under way until this
    // returns.
    ClipLibrary::finishPreparing();
    EXPECT_TRUE(ClipLibrary::isMade("quick"));
    EXPECT_FALSE(ClipLibrary::isMade("unknown"));
}

TEST_F(ClipLibraryTest, AStopEndsAWaitForAClipUnderWayAndSkipsTheRest) {
    std::atomic<bool> release{false};
    std::atomic<int> made{0};
    // A generator that looks at the stop, as the music does, and one queued behind it.
    ClipLibrary::define("long", [&] {
        // Nothing sets release until the last line of the test, so here it is the stop that ends
        // the loop.
        while (!release.load() && !ClipLibrary::stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++made;
        return ClipSamples{};
    });
    ClipLibrary::define("next", [&] {
        ++made;
        return tone(0.05);
    });
    const std::vector<std::string> names{"long", "next"};
    ClipLibrary::prepare(names);
    // The delay gives the main thread time to be waiting inside load when the stop arrives.
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ClipLibrary::requestStop();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto waited = ClipLibrary::load("long"); // held until the stop
    // Joined before any ASSERT can leave the test, since destroying a joinable std::thread
    // terminates the program.
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    ASSERT_FALSE(waited.ok());
    EXPECT_EQ(waited.error(), "Sound clip 'long' was not made: the game is ending");
    ClipLibrary::finishPreparing();
    EXPECT_EQ(made.load(), 1) << "the clip behind the stopped one is not made";
    // "next" has a sound definition, yet it is refused while the stop is in force.
    EXPECT_FALSE(ClipLibrary::load("next").ok());
    ClipLibrary::resumeForTests();
    release = true;
}

// Uses no fixture, because the runtime has to end in the middle of the test. The atomics stand
// outside the block so that they outlive the worker that writes to them.
TEST(ClipLibraryRun, TheEndOfARunStopsItsWorkersAndTheNextRunMakesClipsAgain) {
    std::atomic<bool> started{false};
    std::atomic<bool> stopSeen{false};
    std::atomic<int> made{0};
    {
        engine::Runtime run;
        // A generator that runs until it is told to stop, as long music does, and one behind it.
        ClipLibrary::define("long", [&] {
            started = true;
            // There is no release flag here: unless the runtime's end requests the stop, this loop
            // never finishes.
            while (!ClipLibrary::stopRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopSeen = true;
            ++made;
            return ClipSamples{};
        });
        ClipLibrary::define("next", [&] {
            ++made;
            return ClipSamples{};
        });
        const std::vector<std::string> names{"long", "next"};
        ClipLibrary::prepare(names);
        // Makes sure the stop meets a generator under way. If the run ended earlier, "long" might
        // never start and stopSeen would stay false.
        while (!started.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } // the run ends here, and waits for its worker
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(made.load(), 1) << "the clip behind the stopped one is not made";
    EXPECT_FALSE(ClipLibrary::stopRequested()) << "the end of a run is not the end of the program";

    engine::Runtime next;
    EXPECT_FALSE(ClipLibrary::has("long"));
    ClipLibrary::define("beep", [] { return *testing_support::sineClip("t", 440.0, 0.1).data(); });
    // Shows that the stop of the first run does not carry over into the second.
    EXPECT_TRUE(ClipLibrary::load("beep").ok());
}

} // namespace

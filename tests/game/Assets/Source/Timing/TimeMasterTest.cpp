/*
 * Checks that a time flow written through the master reaches the engine's time scale when it lies
 * in 0 to 1, is ignored otherwise, and scales the frame time.
 */
#include "game/Assets/Source/Timing/TimeMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Assets::Source::Timing::TimeMaster;

class TimeMasterTest : public testing_support::RuntimeTest {
  protected:
    // Made after the base fixture, so the runtime already exists.
    TimeMaster* master = engine::GameObject::create("Time")->addComponent<TimeMaster>();
};

TEST_F(TimeMasterTest, AcceptsOnlyFlowsFromZeroToOne) {
    struct Case {
        float written;
        float expected;
    };
    const Case cases[] = {{1.5f, 0.75f}, {-0.1f, 0.75f}, {1.0001f, 0.75f},
                          {0.0f, 0.0f},  {1.0f, 1.0f},   {0.25f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Reset before each case: a refused value such as 1.5 must leave 0.75 in place, and 0.75
        // is not among the written values.
        engine::Time::setTimeScale(0.75f);
        master->TimeFlow(c.written);
        EXPECT_EQ(master->TimeFlow(), c.expected);
        EXPECT_EQ(engine::Time::timeScale(), c.expected);
    }
}

TEST_F(TimeMasterTest, ZeroStopsGameTime) {
    // Lets some game time pass, so the frozen clock is compared with a running value.
    step(3);
    master->TimeFlow(0.0f);
    const double before = engine::Time::timeAsDouble();
    step(5);
    EXPECT_EQ(engine::Time::timeAsDouble(), before);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
}

TEST_F(TimeMasterTest, HalfHalvesTheFrameTime) {
    master->TimeFlow(0.5f);
    step();
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), static_cast<float>(frameTime / 2));
}

} // namespace

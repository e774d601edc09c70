/*
 * Checks how a curve turns a time into a value: the keys are put in time order, the two keys
 * around the time are blended by a cubic that uses the left key's outgoing and the right key's
 * incoming tangent, and times outside the keys get the nearest end value. A keyframe is written as
 * time, value, incoming tangent, outgoing tangent.
 */
#include "engine/animation/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, LinearCurveAtKeysBetweenAndOutside) {
    const AnimationCurve curve = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 30.0f);
    struct Case {
        float t, expected;
    };
    const Case cases[] = {{1.0f, 10.0f}, {3.0f, 30.0f},  {2.0f, 20.0f}, {1.5f, 15.0f},
                          {0.0f, 10.0f}, {-5.0f, 10.0f}, {4.0f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(curve.evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, ConstantCurveIsFlatEverywhere) {
    const AnimationCurve curve = AnimationCurve::constant(0.0f, 1.0f, 2.5f);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 7.0f})
        EXPECT_EQ(curve.evaluate(t), 2.5f);
}

TEST(AnimationCurveTest, HermiteBetweenKeysUsesTheTangents) {
    // Flat tangents: the smoothstep 3s² - 2s³ scaled to the values.
    const AnimationCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(flat.evaluate(1.0f), 2.0f);
    // 0.5 of a span of 2 is s = 0.25, so s² = 0.0625 and s³ = 0.015625, which gives 4 x 0.15625 =
    // 0.625.
    EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 4.0f * (3 * 0.0625f - 2 * 0.015625f));

    // Same values, steep start: the tangent lifts the first half.
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 8.0f}, {2.0f, 4.0f, 0.0f, 0.0f}});
    // h10(0.5) = 0.125, times span 2 and tangent 8.
    EXPECT_FLOAT_EQ(steep.evaluate(1.0f), 2.0f + 0.125f * 2.0f * 8.0f);
}

TEST(AnimationCurveTest, KeysAreSortedAndEachStretchIsItsOwn) {
    const AnimationCurve curve(
        {{2.0f, 0.0f, -1.0f, -1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    EXPECT_EQ(curve.evaluate(1.0f), 1.0f);
    // Both sides come to 0.625: half of the peak value 1, plus 0.125 from the slope at the outer
    // key.
    EXPECT_FLOAT_EQ(curve.evaluate(0.5f), curve.evaluate(1.5f)); // mirror images
}

// An infinite tangent cannot go through the cubic, so the stretch becomes a step: the left value
// holds right up to the next key, whose own time already gives the new value.
TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(stepped.evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
    const AnimationCurve single({{1.0f, 7.0f, 3.0f, 3.0f}});
    for (float t : {0.0f, 1.0f, 9.0f})
        EXPECT_EQ(single.evaluate(t), 7.0f);
}

TEST(AnimationCurveTest, AddedKeysGoInTimeOrder) {
    AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 2.0f);
    // addKey returns the index the key ends up at: 1 between times 0 and 2, then 3 at the end,
    // where it also takes over the value for later times.
    EXPECT_EQ(curve.addKey({1.0f, 5.0f, 0.0f, 0.0f}), 1u);
    EXPECT_EQ(curve.evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.addKey({3.0f, 1.0f, 0.0f, 0.0f}), 3u);
    EXPECT_EQ(curve.evaluate(10.0f), 1.0f);
}

} // namespace

/*
 * Checks a spring-like damper one frame at a time, at 60 frames a second. A call returns the next
 * value, and it both reads and rewrites the velocity passed by reference, so a caller keeps one
 * velocity for each moving value. The cases cover the whole way to the target, the arithmetic of
 * one step, the stop at the target, the lower bound of the smoothing time and the vector form.
 */
#include "game/KestrowUtility/SmoothDamp.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using KestrowUtility::smoothDamp;
constexpr float dt = 1.0f / 60.0f;

TEST(SmoothDampTest, ConvergesWithoutPassingTheTarget) {
    struct Case {
        float from, to, smoothTime;
    };
    const Case cases[] = {{0, 10, 0.3f}, {10, -4, 0.1f}, {-3, -2, 1.0f}, {5, 5.5f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        float value = c.from, velocity = 0;
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        float previous = value;
        for (int i = 0; i < 600; ++i) {
            value = smoothDamp(value, c.to, velocity, c.smoothTime, dt);
            // Multiplying by the direction lets one check serve rising and falling values: from 10
            // to -4, a value of -3 gives (-3 + 4) * -1 = -1, still short of the target.
            ASSERT_LE((value - c.to) * direction, 0.0f) << "passed the target at frame " << i;
            ASSERT_GE((value - previous) * direction, 0.0f) << "went back at frame " << i;
            previous = value;
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(SmoothDampTest, OneStepFollowsTheDampingFormula) {
    float velocity = 2.0f;
    const float smoothTime = 0.5f;
    const float omega = 2.0f / smoothTime, x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = 0.0f - 10.0f;
    // temp is (2 - 40) / 60 = -0.633, so the value moves from 0 to about 0.052 and the velocity
    // rises from 2 to about 4.24.
    const float temp = (2.0f + omega * change) * dt;
    const float result = smoothDamp(0.0f, 10.0f, velocity, smoothTime, dt);
    EXPECT_FLOAT_EQ(result, 10.0f + (change + temp) * e);
    EXPECT_FLOAT_EQ(velocity, (2.0f - omega * temp) * e);
}

TEST(SmoothDampTest, KeepsTheVelocityBetweenFrames) {
    // The same two frames with and without the velocity carried over differ.
    float carried = 0.0f;
    float value = smoothDamp(0.0f, 10.0f, carried, 0.5f, dt);
    EXPECT_GT(carried, 0.0f);
    float fresh = 0.0f;
    const float withVelocity = smoothDamp(value, 10.0f, carried, 0.5f, dt);
    const float withoutVelocity = smoothDamp(value, 10.0f, fresh, 0.5f, dt);
    EXPECT_GT(withVelocity, withoutVelocity);
}

TEST(SmoothDampTest, AStepThatWouldPassLandsOnTheTargetAndStops) {
    float velocity = 500.0f; // far too fast: the spring would fly past
    const float result = smoothDamp(9.0f, 10.0f, velocity, 0.3f, dt);
    EXPECT_EQ(result, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, SmoothTimeIsAtLeastOneTenThousandth) {
    for (float tiny : {0.0f, -1.0f, 0.00001f}) {
        SCOPED_TRACE(tiny);
        float a = 0.0f, b = 0.0f;
        // The frame is a tenth of the shortest smoothing time, so omega * dt is 0.2 and the result
        // is a partial step of about 0.017, not yet the target.
        EXPECT_EQ(smoothDamp(0.0f, 1.0f, a, tiny, 0.00001f), smoothDamp(0.0f, 1.0f, b, 0.0001f, 0.00001f));
        EXPECT_EQ(a, b);
        EXPECT_TRUE(std::isfinite(a));
    }
}

TEST(SmoothDampTest, Vector3DampsEachAxisOnItsOwn) {
    glm::vec3 velocity{0.0f, 0.0f, 50.0f};
    const glm::vec3 result = smoothDamp(glm::vec3{0, 5, 9.9f}, glm::vec3{10, 5, 10}, velocity, 0.3f, dt);
    float vx = 0.0f;
    EXPECT_EQ(result.x, smoothDamp(0.0f, 10.0f, vx, 0.3f, dt));
    EXPECT_EQ(velocity.x, vx);
    EXPECT_EQ(result.y, 5.0f);
    EXPECT_EQ(result.z, 10.0f); // z would pass: it lands and stops alone
    EXPECT_EQ(velocity.z, 0.0f);
}

} // namespace

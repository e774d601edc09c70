/*
 * Checks small helpers: a random sign, an approximate comparison of vectors and the reading of a
 * curve. The sign draws from the engine's seeded generator, which belongs to the runtime each test
 * owns, so seeding makes its results repeatable.
 */
#include "game/KestrowUtility/HelperMethods.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <set>

#include <gtest/gtest.h>

namespace {

using KestrowUtility::HelperMethods;

// The random numbers belong to a runtime: each test has one of its own.
class HelperMethodsTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
};

TEST_F(HelperMethodsTest, RandomSignIsPlusOrMinusOneAndBothAppear) {
    engine::Random::setSeed(20240611);
    std::set<int> seen;
    // With a fair sign, the chance that 200 draws miss one of the two values is negligible, and
    // the fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 200; ++i) {
        const int sign = HelperMethods::getRandomSign();
        ASSERT_TRUE(sign == 1 || sign == -1) << sign;
        seen.insert(sign);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 1}));
}

TEST_F(HelperMethodsTest, RandomSignFollowsTheSeed) {
    std::vector<int> first, second;
    engine::Random::setSeed(7);
    for (int i = 0; i < 32; ++i)
        first.push_back(HelperMethods::getRandomSign());
    engine::Random::setSeed(7);
    for (int i = 0; i < 32; ++i)
        second.push_back(HelperMethods::getRandomSign());
    EXPECT_EQ(first, second);
}

TEST_F(HelperMethodsTest, VectorsWithinOneHundredthAreEqual) {
    struct Case {
        glm::vec3 a, b;
        bool equal;
    };
    // What counts is the squared distance against 0.01 squared, or 0.0001: 0.009 gives 0.000081
    // and passes, 0.011 gives 0.000121 and fails. The last pair differs by 0.005 on two axes,
    // which sums to 0.00005 and passes.
    const Case cases[] = {
        {{0, 0, 0}, {0.009f, 0, 0}, true},
        {{0, 0, 0}, {0.011f, 0, 0}, false},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{0, 0, 0}, {0.006f, 0.006f, 0.006f}, false}, // 0.000108: each axis is close, the sum is not
        {{-5, 0, 5}, {-5.005f, 0, 5.005f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b.x);
        EXPECT_EQ(HelperMethods::Vector3Equal(c.a, c.b), c.equal);
        // The order of the two vectors must not matter.
        EXPECT_EQ(HelperMethods::Vector3Equal(c.b, c.a), c.equal);
    }
}

TEST_F(HelperMethodsTest, ReadsTheCurve) {
    // The curve holds 4 from time 0 to 1, so the value halfway does not depend on how keys are
    // interpolated.
    const auto curve = engine::AnimationCurve::constant(0.0f, 1.0f, 4.0f);
    EXPECT_EQ(HelperMethods::getCurveValue(curve, 0.5f), 4.0f);
}

} // namespace

/*
 * Checks the random generator: repeatable sequences, exact reference bits, range bounds and rough
 * uniformity. The draws are static calls that work on the generator of the running engine, so the
 * fixture keeps a runtime alive, while one plain test shows what happens without it. Tests set a
 * fixed seed before drawing, which makes even the statistical checks give the same result on each
 * run. The last test separates ambience draws from game draws.
 */
#include "engine/core/Random.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

// The generator belongs to a runtime: each test has one of its own.
class RandomTest : public ::testing::Test {
  protected:
    engine::Runtime runtime;
};

namespace engine {
namespace {

// A run of mixed draws, as game code would make them.
std::vector<double> drawMix(std::uint64_t seed) {
    // Seeding first makes the result depend on the seed alone, whatever was drawn before.
    Random::setSeed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        // The argument types pick the overload: integers here, floats on the next line.
        out.push_back(Random::range(0, 1000));
        out.push_back(Random::range(-3.0f, 7.5f));
        out.push_back(Random::value());
    }
    return out;
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    const std::vector<double> first = drawMix(2024);
    const std::vector<double> second = drawMix(2024);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, drawMix(2025));
    // The last drawMix call used 2025, so that is the seed reported now.
    EXPECT_EQ(Random::seed(), 2025u);
}

TEST_F(RandomTest, GeneratorMatchesReferenceXoshiro256StarStar) {
    // From an independent implementation of SplitMix64 seeding + xoshiro256** (seed 12345), so the
    // sequences a seed gives stay the same across builds and refactors.
    Random::setSeed(12345);
    EXPECT_EQ(Random::nextBits(), 0xbe6a36374160d49bull);
    EXPECT_EQ(Random::nextBits(), 0x214aaa0637a688c6ull);
    EXPECT_EQ(Random::nextBits(), 0xf69d16de9954d388ull);
    EXPECT_EQ(Random::nextBits(), 0x0c60048c4e96e033ull);
}

TEST_F(RandomTest, IntRangeStaysWithinBoundsAndExcludesMax) {
    Random::setSeed(7);
    // The last two cases sit at the limits of int32, where arithmetic on the bounds can overflow:
    // the widest span is 4294967295, which needs 64 bits.
    const struct {
        std::int32_t min, max;
    } cases[] = {
        {0, 2},
        {-5, 5},
        {10, 11},
        {-100, -90},
        {0, 3},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t v = Random::range(c.min, c.max);
            ASSERT_GE(v, c.min) << "range(" << c.min << ", " << c.max << ")";
            ASSERT_LT(v, c.max) << "range(" << c.min << ", " << c.max << ")";
            seen.insert(v);
        }
        // Small ranges are covered completely.
        if (static_cast<std::int64_t>(c.max) - c.min <= 10) {
            // At most ten values are possible here, so 2000 draws should hit each one; {-100, -90}
            // must give ten distinct values, -100 to -91.
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), static_cast<std::int64_t>(c.max) - c.min)
                << "range(" << c.min << ", " << c.max << ")";
        }
    }
}

TEST_F(RandomTest, EmptyOrReversedIntRangeGivesMin) {
    Random::setSeed(1);
    EXPECT_EQ(Random::range(5, 5), 5);
    // A reversed range gives its first argument, not the smaller one: 5 here, not 3.
    EXPECT_EQ(Random::range(5, 3), 5);
    EXPECT_EQ(Random::range(-1, -9), -1);
}

TEST_F(RandomTest, FloatRangeIncludesBothBounds) {
    Random::setSeed(99);
    // One step wide: every draw rounds to one end or the other, so both ends must show up.
    const float lo = 1.0f;
    // The next float after 1.0 has no float between it and lo, so a draw can only be one of the
    // two.
    const float hi = std::nextafter(1.0f, 2.0f);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::range(lo, hi);
        ASSERT_TRUE(v == lo || v == hi) << v;
        sawLo |= v == lo;
        sawHi |= v == hi;
    }
    EXPECT_TRUE(sawLo);
    EXPECT_TRUE(sawHi);

    // The list includes an equal pair, a reversed pair and the full float range, whose width of
    // about 6.8e38 is more than a float can hold.
    const struct {
        float min, max;
    } cases[] = {{0.0f, 1.0f},
                 {-1e-6f, 1e-6f},
                 {10.0f, 10.0f},
                 {5.0f, -5.0f},
                 {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
    for (const auto& c : cases) {
        for (int i = 0; i < 1000; ++i) {
            const float v = Random::range(c.min, c.max);
            // fmin and fmax put the bounds in order, since {5, -5} may give anything from -5 to 5.
            ASSERT_GE(v, std::fmin(c.min, c.max));
            ASSERT_LE(v, std::fmax(c.min, c.max));
        }
    }
}

TEST_F(RandomTest, ValueStaysInUnitInterval) {
    Random::setSeed(3);
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 100000 uniform draws has a standard deviation near 0.0009, so 0.01 leaves a wide
    // margin.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

// Pearson's chi-square over `buckets` equally likely outcomes.
double chiSquare(const std::vector<int>& counts, int draws) {
    // With 60000 draws in 3 buckets 20000 are expected in each; counts of 20100, 19900 and 20000
    // add 0.5, 0.5 and 0, giving 1.
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double chi = 0;
    for (int c : counts)
        chi += (c - expected) * (c - expected) / expected;
    return chi;
}

TEST_F(RandomTest, IntRangeIsRoughlyUniform) {
    Random::setSeed(424242);
    const struct {
        std::int32_t buckets;
        double limit; // chi-square at p = 0.001 for buckets - 1 degrees of freedom
    } cases[] = {{3, 13.82}, {10, 27.88}, {7, 22.46}};
    for (const auto& c : cases) {
        const int draws = 60000;
        std::vector<int> counts(static_cast<std::size_t>(c.buckets));
        for (int i = 0; i < draws; ++i)
            ++counts[static_cast<std::size_t>(Random::range(0, c.buckets))];
        EXPECT_LT(chiSquare(counts, draws), c.limit) << c.buckets << " buckets";
    }
}

TEST_F(RandomTest, FloatRangeIsRoughlyUniform) {
    Random::setSeed(5150);
    const int draws = 60000;
    std::vector<int> counts(10);
    for (int i = 0; i < draws; ++i) {
        const float v = Random::range(-10.0f, 10.0f);
        // Buckets are 2 wide: v = 3 gives 13 / 2 = 6.5, so bucket 6. The upper bound can be drawn,
        // and 10 would give bucket 10, so fmin puts it in bucket 9.
        ++counts[static_cast<std::size_t>(std::fmin(9.0f, std::floor((v + 10.0f) / 2.0f)))];
    }
    EXPECT_LT(chiSquare(counts, draws), 27.88);
}

TEST(RandomWithoutRuntime, DrawsGiveTheLowestValueWithAnErrorAndASeedIsRefused) {
    Log::setConsoleEnabled(false);
    LogCapture log;
    // The checks below hold only while no runtime is alive, which is why this test does not use
    // the fixture.
    ASSERT_FALSE(Runtime::exists());
    Random::setSeed(9);
    EXPECT_EQ(Random::seed(), 0u);
    EXPECT_EQ(Random::range(3, 10), 3);
    EXPECT_EQ(Random::range(-2.0f, 5.0f), -2.0f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(log.countContaining(LogLevel::ERROR, "needs a running engine"), 4u);
    Runtime runtime;
    Random::setSeed(9);
    EXPECT_EQ(Random::seed(), 9u) << "a runtime has a generator of its own";
}

} // namespace
} // namespace engine

TEST_F(RandomTest, AmbienceDrawsRepeatWithTheSeedAndLeaveTheGamesDrawsAlone) {
    auto gameDraws = [](bool withAmbience) {
        engine::Random::setSeed(42);
        std::vector<std::int32_t> out;
        for (int i = 0; i < 20; ++i) {
            // Adds seven ambience draws, at i = 0, 3, up to 18. If they used the game's generator,
            // the numbers after them would shift and the comparison below would fail.
            if (withAmbience && i % 3 == 0) engine::Random::ambienceRange(0, 5);
            out.push_back(engine::Random::range(0, 1000));
        }
        return out;
    };
    EXPECT_EQ(gameDraws(false), gameDraws(true));

    auto ambienceDraws = [](std::uint64_t seed) {
        // The same setSeed also restarts the ambience sequence, so one seed fixes both streams.
        engine::Random::setSeed(seed);
        std::vector<std::int32_t> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(engine::Random::ambienceRange(0, 1000));
        return out;
    };
    EXPECT_EQ(ambienceDraws(7), ambienceDraws(7));
    EXPECT_NE(ambienceDraws(7), ambienceDraws(8));
}
